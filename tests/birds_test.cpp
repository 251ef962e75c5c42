/*
 * Checks the bird table against the window description and against the expected message texts. The
 * photo tests resolve each listed panel name to a control and compare the panels' bounds. The
 * message tests turn each text into code points first, so that lengths and positions count
 * characters, not bytes. A pattern check covers the bulk of the messages, and exact texts cover
 * the exceptions and a few samples.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "birdinfo/birds.h"
#include "description/description.h"
#include "text_util.h"

using birdinfo::birds;

namespace {

// The range includes the voicing marks U+FF9E and U+FF9F, which count as characters of their own:
// the name of bird 1 is 7 long, two of them marks.
bool half_width_katakana(char32_t c) { return c >= 0xFF61 && c <= 0xFF9F; }
bool full_width_digit(char32_t c) { return c >= 0xFF10 && c <= 0xFF19; }
bool kanji(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

// The usual message: katakana name, kanji in half-width brackets, the
// full-width colon, a full-width length without leading zero, and "ｃｍ".
bool regular(const std::u32string& m) {
    // For bird 1 the brackets are at 7 and 12, which leaves four kanji between them and a
    // five-character rest whose digits are 29.
    const auto open = m.find(U'(');
    const auto close = m.find(U')');
    if (open == std::u32string::npos || close == std::u32string::npos || open < 1 || open > 8) return false;
    for (std::size_t i = 0; i < open; ++i)
        if (!half_width_katakana(m[i])) return false;
    // Empty brackets, as in bird 40, give 0 here and are rejected.
    if (close - open - 1 < 1 || close - open - 1 > 4) return false;
    for (std::size_t i = open + 1; i < close; ++i)
        if (!kanji(m[i])) return false;
    const std::u32string rest = m.substr(close + 1);
    // The size test must come first: on a shorter rest, front() or the subtraction of 2 could go
    // out of range.
    if (rest.size() < 5 || rest.front() != U'\uFF1A' || rest.substr(rest.size() - 2) != U"\uFF43\uFF4D") return false;
    // Dropping 3 takes off the colon and the two unit characters.
    const std::u32string digits = rest.substr(1, rest.size() - 3);
    if (digits.size() < 2 || digits.size() > 3 || digits.front() == U'\uFF10') return false;
    for (char32_t c : digits)
        if (!full_width_digit(c)) return false;
    return true;
}

}  // namespace

TEST(Birds, PhotoListsCoverEveryPanelButPicture21Once) {
    std::map<int, int> list_sizes;
    std::map<std::string, int> uses;
    for (const auto& b : birds()) {
        const auto list = b.photo_list();
        ++list_sizes[static_cast<int>(list.size())];
        for (std::string_view p : list) {
            ++uses[std::string(p)];
            const fenmo::Control* c = fenmo::find_control(p);
            // Stops the test on an unknown name, before the pointer is used here and in the
            // overlap check.
            ASSERT_NE(c, nullptr) << p;
            EXPECT_EQ(c->kind, fenmo::Kind::Picture) << p;
        }
        // The panels of one list never overlap.
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const auto a = fenmo::bounds(*fenmo::find_control(list[i]));
                const auto z = fenmo::bounds(*fenmo::find_control(list[j]));
                // Panels that merely touch count as apart, since right() and bottom() lie just
                // outside the rectangle.
                const bool apart =
                    a.right() <= z.left || z.right() <= a.left || a.bottom() <= z.top || z.bottom() <= a.top;
                EXPECT_TRUE(apart) << list[i] << " " << list[j];
            }
    }
    // 43 + 31 + 3 makes the 77 birds, and 31 + 3 * 3 makes the 40 photographs.
    EXPECT_EQ(list_sizes, (std::map<int, int>{{0, 43}, {1, 31}, {3, 3}}));
    EXPECT_EQ(uses.size(), 40u);
    for (int n = 1; n <= 41; ++n) {
        const std::string name = "Picture" + std::to_string(n);
        EXPECT_EQ(uses.count(name) ? uses[name] : 0, n == 21 ? 0 : 1) << name;
    }
}

TEST(Birds, ThreePhotographBirds) {
    using L = std::vector<std::string_view>;
    // Copies the list into a vector, so the comparisons below check order as well as content.
    auto list = [](int icon) {
        const auto l = birdinfo::bird(icon).photo_list();
        return L(l.begin(), l.end());
    };
    EXPECT_EQ(list(10), (L{"Picture28", "Picture29", "Picture30"}));
    EXPECT_EQ(list(11), (L{"Picture31", "Picture32", "Picture33"}));
    EXPECT_EQ(list(27), (L{"Picture34", "Picture35", "Picture36"}));
    EXPECT_EQ(list(24), (L{"Picture40"}));
    EXPECT_EQ(list(59), (L{"Picture41"}));
    EXPECT_TRUE(list(4).empty());
}

TEST(Birds, MessagesAreRegularButForFive) {
    const std::map<int, std::u32string> irregular = {
        {40, U"\uFF94\uFF82\uFF76\uFF9E\uFF7C\uFF97()\uFF1A\uFF12\uFF18\uFF43\uFF4D"},
        {41, U"\uFF94\uFF8F\uFF84\uFF9E\uFF98(?)\uFF1A\uFF15\uFF15\uFF43\uFF4D"},
        {43, U"\uFF7C\uFF92(?)\uFF1A\uFF11\uFF18\uFF43\uFF4D"},
        {71, U"\uFF8A\uFF9E\uFF9D(\uFF1F)\uFF1A\uFF13\uFF12\uFF43\uFF4D"},
        {74, U"\uFF9C\uFF7C\uFF80\uFF76(\uFF1F)\uFF1A"},
    };
    ASSERT_EQ(birds().size(), 77u);
    for (const auto& b : birds()) {
        const std::u32string m = code_points(b.message);
        // Bird 74 sets the lower limit: four katakana, three characters for the brackets and their
        // mark, and the colon.
        EXPECT_GE(m.size(), 8u) << b.icon;
        EXPECT_LE(m.size(), 19u) << b.icon;
        EXPECT_EQ(m.find(U' '), std::u32string::npos) << b.icon;
        if (irregular.count(b.icon)) {
            EXPECT_EQ(m, irregular.at(b.icon)) << b.icon;
            // Also tests the pattern check itself, which has to reject each exception.
            EXPECT_FALSE(regular(m)) << b.icon;
        } else {
            EXPECT_TRUE(regular(m)) << b.icon << " " << b.message;
        }
    }
}

TEST(Birds, SampleMessagesExactly) {
    // The samples reach the pattern's limits: four kanji in bird 1, one katakana and one kanji in
    // bird 60, three digits in bird 67.
    const std::map<int, std::u32string> samples = {
        {1, U"\uFF71\uFF75\uFF8A\uFF9E\uFF7D\uFF9E\uFF78(\u7DD1\u8449\u6728\u83DF)\uFF1A\uFF12\uFF19\uFF43\uFF4D"},
        {10, U"\uFF76\uFF9C\uFF7E\uFF90(\u7FE1\u7FE0)\uFF1A\uFF11\uFF17\uFF43\uFF4D"},
        {34, U"\uFF8B\uFF9A\uFF9D\uFF7C\uFF9E\uFF6C\uFF78(\u7DCB\u9023\u96C0)\uFF1A\uFF11\uFF19\uFF43\uFF4D"},
        {39, U"\uFF76\uFF6F\uFF7A\uFF73(\u90ED\u516C)\uFF1A\uFF13\uFF15\uFF43\uFF4D"},
        {60, U"\uFF73(\u9D5C)\uFF1A\uFF18\uFF11\uFF43\uFF4D"},
        {67, U"\uFF80\uFF9D\uFF81\uFF6E\uFF73(\u4E39\u9802)\uFF1A\uFF11\uFF14\uFF10\uFF43\uFF4D"},
    };
    for (const auto& [icon, text] : samples) EXPECT_EQ(code_points(birdinfo::bird(icon).message), text) << icon;
}
