/*
 * Runs the click handlers against a recording fake of the services and compares the recorded calls
 * with calls worked out from the control, bird and feature tables. The handlers take no arguments,
 * so a FakeServices object has to exist before one is called, and its calls list is what the tests
 * read. The wiring tests pair controls with handlers, and the later tests call some handlers by
 * name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "birdinfo/birds.h"
#include "birdinfo/handlers.h"
#include "description/description.h"
#include "fake_services.h"
#include "featuresearch/features.h"
#include "featuresearch/handlers.h"
#include "mainwindow/wiring.h"

namespace {

// Only the length of the prefix is used: "Image10" with "Image" leaves "10" and gives 10.
// std::stoi throws when no digits follow.
int number_in(std::string_view name, std::string_view prefix) {
    return std::stoi(std::string(name.substr(prefix.size())));
}

// The calls a click on the control must make, worked out from its kind and
// the tables.
std::vector<Call> expected_calls(const fenmo::Control& c) {
    // The order of the pushes matters, because the result is compared with the recorded calls as a
    // sequence. For an icon the message comes first and its photo panels follow.
    std::vector<Call> out;
    if (c.kind == fenmo::Kind::Image) {
        const auto& b = birdinfo::bird(number_in(c.name, "Image"));
        out.push_back(message_call(std::string(b.message)));
        for (auto p : b.photo_list()) out.push_back(set_visible_call(std::string(p), true));
    } else if (c.kind == fenmo::Kind::Picture) {
        out.push_back(set_visible_call(std::string(c.name), false));
    } else if (c.name == "end") {
        out.push_back(end_call());
    } else {
        // A null result stands for "reset" here and shows all 77 icons. A feature also makes 77
        // calls, since the icons outside it are hidden explicitly.
        const auto* f = featuresearch::find_feature(c.name);
        for (int n = 1; n <= 77; ++n)
            out.push_back(set_visible_call("Image" + std::to_string(n), f == nullptr || f->has(n)));
    }
    return out;
}

}  // namespace

TEST(Wiring, EveryClickableControlAndNothingElseHasItsOwnHandler) {
    std::set<std::string_view> wired;
    std::set<windowing::Handler> handlers;
    for (const auto& w : fenmo::wiring()) {
        EXPECT_TRUE(wired.insert(w.control).second) << w.control;
        // The insert fails if two controls share one function, so a handler copied to a second
        // control is caught.
        EXPECT_TRUE(handlers.insert(w.handler).second) << w.control;
        EXPECT_EQ(std::string(w.handler_name), std::string(w.control) + "_Click");
        ASSERT_NE(fenmo::find_control(w.control), nullptr) << w.control;
    }
    // 77 icons, 41 pictures and 18 menu entries without a drop-down make 136.
    EXPECT_EQ(wired.size(), 136u);
    for (const auto& c : fenmo::controls()) {
        const bool takes_clicks = c.kind == fenmo::Kind::Picture || c.kind == fenmo::Kind::Image ||
                                  (c.kind == fenmo::Kind::Menu && !fenmo::menu_of(c).drop_down);
        EXPECT_EQ(wired.count(c.name), takes_clicks ? 1u : 0u) << c.name;
    }
}

TEST(Wiring, EachHandlerMakesItsOwnControlsCallsInOrder) {
    for (const auto& w : fenmo::wiring()) {
        // A new fake for each handler starts with an empty call list, so one handler's calls can't
        // leak into the next comparison.
        FakeServices fake;
        w.handler();
        EXPECT_EQ(fake.calls, expected_calls(*fenmo::find_control(w.control))) << w.handler_name;
    }
}

TEST(Handlers, KingfisherRoad) {
    FakeServices fake;
    water_Click();
    ASSERT_EQ(fake.calls.size(), 77u);
    std::vector<std::string> shown;
    for (const Call& c : fake.calls)
        if (c.visible) shown.push_back(c.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"Image10", "Image11", "Image12", "Image55"}));
    // Cleared so that the next comparison sees the calls of one click only.
    fake.calls.clear();
    Image10_Click();
    EXPECT_EQ(fake.calls, (std::vector<Call>{
                              message_call("ｶﾜｾﾐ(翡翠)：１７ｃｍ"),
                              set_visible_call("Picture28", true),
                              set_visible_call("Picture29", true),
                              set_visible_call("Picture30", true),
                          }));
    fake.calls.clear();
    Picture29_Click();
    EXPECT_EQ(fake.calls, (std::vector<Call>{set_visible_call("Picture29", false)}));
}

TEST(Handlers, FeatureChoicesAndResetTouchOnlyBirdIcons) {
    for (auto h : {ll_Click, l_Click, m_Click, S_Click, ss_Click, red_Click, blue_Click, green_Click, yellow_Click,
                   onaga_Click, huku_Click, water_Click, wat_Click, kiji_Click, turu_Click, ki_Click, reset_Click}) {
        FakeServices fake;
        h();
        ASSERT_EQ(fake.calls.size(), 77u);
        for (std::size_t i = 0; i < fake.calls.size(); ++i) {
            EXPECT_EQ(fake.calls[i].kind, Call::SetVisible);
            // Calls follow icon order without gaps: call 0 is for Image1 and call 76 for Image77.
            EXPECT_EQ(fake.calls[i].text, "Image" + std::to_string(i + 1));
        }
    }
    FakeServices fake;
    reset_Click();
    for (const Call& c : fake.calls) EXPECT_TRUE(c.visible) << c.text;
}
