/*
 * Checks which control takes a click at a given pixel by running a table of points through the hit
 * test. A case starts from the initial visibility of the controls, applies its own changes and
 * compares the name of the control found. Several cases come in pairs at one point, with the upper
 * control shown and then hidden, which tests both the stacking order and that hidden controls let
 * clicks through.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "description/description.h"
#include "windowing/hittest.h"

namespace {

struct Case {
    const char* why;
    int x, y;                                         // pixels in the client area
    std::vector<std::pair<const char*, bool>> state;  // changes from the start
    const char* expected;                             // "" for no control
};

std::string hit(const Case& t) {
    // Slots are indexed by control number minus one. Control numbers start at 1, which leaves 0
    // free as the answer for no control.
    std::array<bool, fenmo::kControlCount> visible{};
    for (const auto& c : fenmo::controls())
        visible[static_cast<std::size_t>(c.number - 1)] = fenmo::initially_visible(c);
    // Applied after the initial values so that they win. The names must exist, since the lookup
    // result is dereferenced directly.
    for (const auto& [name, flag] : t.state)
        visible[static_cast<std::size_t>(fenmo::find_control(name)->number - 1)] = flag;
    const int n = windowing::hit_test(t.x, t.y, visible);
    return n == 0 ? "" : std::string(fenmo::control(n).name);
}

}  // namespace

TEST(HitTest, TopmostVisiblePictureOrImageControl) {
    // The points sit close to edges on purpose. For Image1, x = 135 hits and x = 136 misses, so
    // the right edge, left plus width, is already outside.
    const Case cases[] = {
        {"Image18 lies over Image12", 185, 225, {}, "Image18"},
        {"hidden Image18 lets Image12 take it", 185, 225, {{"Image18", false}}, "Image12"},
        {"Image42 lies over Image26", 290, 290, {}, "Image42"},
        {"hidden Image42 uncovers Image26", 290, 290, {{"Image42", false}}, "Image26"},
        {"Image35 lies over Image34", 530, 290, {}, "Image35"},
        {"hidden Image35 uncovers Image34", 530, 290, {{"Image35", false}}, "Image34"},
        {"Image62 over Image37, one pixel", 440, 512, {}, "Image62"},
        {"that pixel with Image62 hidden", 440, 512, {{"Image62", false}}, "Image37"},
        {"Image77 over Image67", 648, 400, {}, "Image77"},
        {"Image67 under hidden Image77", 648, 400, {{"Image77", false}}, "Image67"},
        {"Image77 over Image76", 688, 410, {}, "Image77"},
        {"Image76 under hidden Image77", 688, 410, {{"Image77", false}}, "Image76"},
        {"Image1 alone", 110, 150, {}, "Image1"},
        {"Image1's last column", 135, 150, {}, "Image1"},
        {"just right of Image1", 136, 150, {}, ""},
        {"a shown panel covers the icon", 110, 150, {{"Picture28", true}}, "Picture28"},
        {"Picture23 covers Image37's corner", 435, 485, {{"Picture23", true}}, "Picture23"},
        {"the rest of Image37 stays clickable", 420, 500, {{"Picture23", true}}, "Image37"},
        {"Picture41 over Picture40", 20, 20, {{"Picture40", true}, {"Picture41", true}}, "Picture41"},
        {"Picture40 once Picture41 is hidden", 20, 20, {{"Picture40", true}}, "Picture40"},
        {"a panel's uncovered strip still takes clicks", 416, 100, {{"Picture40", true}}, "Picture40"},
        {"hidden panels take nothing", 20, 20, {}, ""},
        {"a hidden icon over the band", 240, 220, {{"Image4", false}}, ""},
        {"the sky", 5, 5, {}, ""},
        {"the lake", 360, 500, {}, ""},
        {"the river", 266, 324, {}, ""},
        {"outside the client area", -1, -1, {}, ""},
    };
    // A wrong answer prints the case's reason and the loop goes on, so one run shows all the cases
    // that fail.
    for (const Case& t : cases) EXPECT_EQ(hit(t), t.expected) << t.why;
}
