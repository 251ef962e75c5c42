/*
 * Pins the static description of the form, its controls, geometry, colours, start visibility and
 * menus, to values written out by hand. The tests reach the same table by several routes: by
 * number through control(), by name through find_control(), and through per-kind lists such as
 * icons() and panels(). Accessors such as panel_of() and icon_of() turn a general control into its
 * typed row, so a mismatch between routes shows up as well as a wrong value. No test changes the
 * data, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "description/description.h"
#include "text_util.h"

using namespace fenmo;

namespace {

// Splits on any run of whitespace, so no empty entries arise, and an empty string gives an empty
// list. The long name tables rely on this: adjacent literals are joined by the language, and the
// blank at the end of each keeps the last name of one row apart from the first of the next.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Both ends are inclusive, and numbers count from 1: names_from(111, 117) gives seven names.
std::vector<std::string> names_from(int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.emplace_back(control(n).name);
    return out;
}

}  // namespace

// The digits in a name do not give the control number: Picture13 is control 5 and Picture1 is
// control 41. The order matters because a lower number lies above a higher one where controls
// overlap.
TEST(Description, ControlNumberOrderFollowsTheLayout) {
    struct Range {
        int first, last;
        Kind kind;
        const char* names;
    };
    // The ranges must stay contiguous from 1 to 153, each starting one past the end of the one
    // before, or some controls would go unchecked. Images fall into three blocks of 21, 47 and 9,
    // which add up to 77.
    const Range ranges[] = {
        {1, 41, Kind::Picture,
         "Picture41 Picture40 Picture39 Picture38 Picture13 Picture37 Picture36 Picture35 Picture34 Picture33 "
         "Picture32 Picture31 Picture30 Picture29 Picture28 Picture27 Picture26 Picture25 Picture24 Picture23 "
         "Picture22 Picture21 Picture20 Picture19 Picture18 Picture17 Picture16 Picture15 Picture14 Picture12 "
         "Picture11 Picture10 Picture9 Picture8 Picture7 Picture6 Picture5 Picture4 Picture3 Picture2 Picture1"},
        {42, 62, Kind::Image,
         "Image77 Image76 Image75 Image74 Image73 Image72 Image71 Image70 Image69 Image23 Image68 Image67 Image66 "
         "Image65 Image64 Image63 Image62 Image61 Image60 Image59 Image37"},
        {63, 63, Kind::Shape, "Shape8"},
        {64, 110, Kind::Image,
         "Image58 Image57 Image56 Image55 Image54 Image53 Image52 Image51 Image50 Image49 Image48 Image47 Image46 "
         "Image45 Image44 Image43 Image42 Image41 Image40 Image39 Image38 Image36 Image35 Image34 Image33 Image32 "
         "Image31 Image30 Image29 Image28 Image27 Image26 Image25 Image24 Image22 Image21 Image20 Image19 Image18 "
         "Image17 Image16 Image15 Image14 Image13 Image12 Image11 Image10"},
        {111, 117, Kind::Line, "Line7 Line6 Line5 Line2 Line4 Line3 Line1"},
        {118, 126, Kind::Image, "Image9 Image8 Image7 Image6 Image5 Image4 Image3 Image2 Image1"},
        {127, 133, Kind::Shape, "Shape2 Shape1 Shape6 Shape5 Shape4 Shape9 Shape7"},
        {134, 153, Kind::Menu,
         "size ll l m S ss col red blue green yellow onaga huku water wat kiji turu ki reset end"},
    };
    // The trace adds the first number of the range to each failure, which tells the three image
    // blocks apart.
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.first);
        EXPECT_EQ(names_from(r.first, r.last), split(r.names));
        for (int n = r.first; n <= r.last; ++n) EXPECT_EQ(control(n).kind, r.kind) << n;
    }
    // The ranges prove that 1 to 153 are right; the size proves that nothing follows them.
    ASSERT_EQ(controls().size(), 153u);
}

// A duplicate name would make one of the two controls unreachable by name, so uniqueness is
// checked along with the look-up.
TEST(Description, LookUpByNameAndNumberAgree) {
    std::set<std::string_view> names;
    for (const Control& c : controls()) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        const Control* found = find_control(c.name);
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->number, c.number);
        // Compares addresses, not contents: both look-ups must lead to the same object, so a copy
        // with equal fields would fail.
        EXPECT_EQ(&control(c.number), found);
    }
    // Three misses that must give null: a number left out of the shape names, the window's own
    // name, which is not a control, and a name that differs only in case.
    EXPECT_EQ(find_control("Shape3"), nullptr);
    EXPECT_EQ(find_control("Form1"), nullptr);
    EXPECT_EQ(find_control("image1"), nullptr);
}

// Compares whole sets for each kind, so a missing name and a surplus one both fail, whatever the
// order of the rows. Menu entries are left out because their names carry no kind and number.
TEST(Description, NamesFollowKindAndNumber) {
    std::map<Kind, std::set<std::string>> expected;
    for (int n = 1; n <= 41; ++n) expected[Kind::Picture].insert("Picture" + std::to_string(n));
    for (int n = 1; n <= 77; ++n) expected[Kind::Image].insert("Image" + std::to_string(n));
    for (int n : {1, 2, 4, 5, 6, 7, 8, 9}) expected[Kind::Shape].insert("Shape" + std::to_string(n));
    for (int n = 1; n <= 7; ++n) expected[Kind::Line].insert("Line" + std::to_string(n));
    std::map<Kind, std::set<std::string>> actual;
    for (const Control& c : controls())
        if (c.kind != Kind::Menu) actual[c.kind].insert(std::string(c.name));
    EXPECT_EQ(actual, expected);
    // The argument is the number within the name, not the control number: icon_name(1) is Image1,
    // which is control 126.
    for (int n = 1; n <= kIconCount; ++n) EXPECT_EQ(icon_name(n), "Image" + std::to_string(n));
}

TEST(Description, SampleRowsOfEachKind) {
    struct PanelCase {
        const char* name;
        int number;
        TwipRect rect;
        const char* picture;
        int tab;
    };
    // Rectangles are left, top, width and height in twips, 15 to a pixel, so Picture1 is 273 by
    // 201 pixels at (88, 312). The tab index runs against the control number: Picture13 is control
    // 5 and has tab 41 - 5 = 36.
    const PanelCase panel_cases[] = {
        {"Picture1", 41, {1320, 4680, 4095, 3015}, "photos/photo01.jpg", 0},
        {"Picture13", 5, {960, 4560, 4575, 3375}, "photos/photo13.jpg", 36},
        {"Picture21", 22, {7320, 1440, 2415, 1575}, "icons/panel21.ico", 19},
        {"Picture3", 39, {7320, 0, 2775, 4335}, "photos/photo03.jpg", 2},
        {"Picture41", 1, {240, 120, 6015, 4695}, "photos/photo41.jpg", 40},
    };
    for (const PanelCase& t : panel_cases) {
        const PictureControl& p = panel_of(*find_control(t.name));
        EXPECT_EQ(p.number, t.number) << t.name;
        EXPECT_EQ(p.rect, t.rect) << t.name;
        EXPECT_EQ(p.picture, t.picture) << t.name;
        EXPECT_EQ(p.tab, t.tab) << t.name;
    }

    struct IconCase {
        const char* name;
        int number;
        TwipRect rect;
        bool stretch;
        Colour background;
    };
    // Covers both values of the stretch flag. Image10 has it set even at 480 by 480 twips, so the
    // flag cannot be derived from the size.
    const IconCase icon_cases[] = {
        {"Image1", 126, {1560, 2160, 480, 480}, false, kGreen}, {"Image10", 110, {2880, 4080, 480, 480}, true, kOlive},
        {"Image23", 51, {8640, 4800, 480, 480}, false, kOlive}, {"Image37", 62, {6120, 7200, 495, 495}, true, kCyan},
        {"Image41", 81, {9720, 4320, 840, 720}, true, kOlive},  {"Image67", 53, {9120, 5760, 615, 735}, true, kOlive},
        {"Image71", 48, {9480, 7680, 480, 480}, false, kCyan},  {"Image77", 42, {9720, 5880, 615, 615}, true, kOlive},
    };
    for (const IconCase& t : icon_cases) {
        const ImageControl& i = icon_of(*find_control(t.name));
        EXPECT_EQ(i.number, t.number) << t.name;
        EXPECT_EQ(i.rect, t.rect) << t.name;
        EXPECT_EQ(i.stretch, t.stretch) << t.name;
        EXPECT_EQ(i.background, t.background) << t.name;
    }

    // An absent fill is distinct from any colour, black included, which is why the optional itself
    // is tested here.
    const ShapeControl& lake = shape_of(*find_control("Shape8"));
    EXPECT_EQ(lake.shape, ShapeKind::Oval);
    EXPECT_EQ(lake.rect, (TwipRect{4920, 6600, 9015, 3015}));
    EXPECT_EQ(lake.back, kCyan);
    EXPECT_EQ(lake.border, kCyan);
    EXPECT_FALSE(lake.fill.has_value());
    EXPECT_TRUE(lake.opaque);
    EXPECT_EQ(lake.fill_style, FillStyle::None);

    // The ground gives no shape kind and no background: the defaults hold.
    const ShapeControl& ground = shape_of(*find_control("Shape6"));
    EXPECT_EQ(ground.shape, ShapeKind::Rectangle);
    // The ground starts left of the client area and ends at -120 + 12360 = 12240, past the client
    // width of 11970. Negative and overhanging coordinates are therefore valid for shapes.
    EXPECT_EQ(ground.rect, (TwipRect{-120, 3960, 12360, 4455}));
    EXPECT_FALSE(ground.back.has_value());
    EXPECT_FALSE(ground.opaque);
    EXPECT_EQ(ground.border, kSilver);
    // Comparing an optional with a plain colour is false when it is empty, so this also proves
    // that a fill is present.
    EXPECT_EQ(ground.fill, kOlive);
    EXPECT_EQ(ground.fill_style, FillStyle::Solid);

    const ShapeControl& tree = shape_of(*find_control("Shape7"));
    EXPECT_EQ(tree.shape, ShapeKind::Circle);
    EXPECT_TRUE(tree.opaque);
    EXPECT_EQ(tree.fill_style, FillStyle::None);

    // The end points are in twips but the line width is in pixels. This line rises to the right:
    // 24 pixels across and 16 up.
    const LineControl& line3 = line_of(*find_control("Line3"));
    EXPECT_EQ(line3.start, (TwipPoint{2280, 3960}));
    EXPECT_EQ(line3.end, (TwipPoint{2640, 3720}));
    EXPECT_EQ(line3.width_px, 3);
    EXPECT_EQ(line3.border, kCyan);

    const WindowValues& w = window();
    EXPECT_EQ(w.name, "Form1");
    EXPECT_EQ(w.caption, "fenmo");
    EXPECT_EQ(w.client, (TwipRect{-60, 1245, 11970, 8475}));
    // Red is the lowest byte, then green, then blue. 0x00C0C000 thus has red 0, green 0xC0 = 192
    // and blue 192; reading it in the opposite order would swap red and blue.
    EXPECT_EQ(w.back, Colour{0x00C0C000});
    EXPECT_EQ(w.back.red(), 0);
    EXPECT_EQ(w.back.green(), 192);
    EXPECT_EQ(w.back.blue(), 192);
    EXPECT_EQ(w.icon, "icons/window.ico");
    EXPECT_EQ(w.second_icon, "icons/camera.ico");
}

// Counts over whole lists catch a wrong flag in a row that the samples do not touch. Adding a bool
// to an int adds 0 or 1.
TEST(Description, KindTotals) {
    int stretched = 0, stretched_at_own_size = 0, shapes_with_back = 0, shapes_with_fill = 0, solid = 0;
    for (const ImageControl& i : icons()) {
        stretched += i.stretch;
        stretched_at_own_size += i.stretch && i.rect.width == 480 && i.rect.height == 480;
        // Without the flag the picture is drawn at 32 x 32 and fills the box.
        if (!i.stretch) {
            EXPECT_TRUE(i.rect.width == 480 && i.rect.height == 480) << i.name;
        }
    }
    EXPECT_EQ(stretched, 42);
    EXPECT_EQ(stretched_at_own_size, 3);  // Image8, Image10, Image25
    for (const ShapeControl& s : shapes()) {
        shapes_with_back += s.back.has_value();
        shapes_with_fill += s.fill.has_value();
        solid += s.fill_style == FillStyle::Solid;
        // An opaque shape needs a background colour and a solid one needs a fill colour; otherwise
        // there would be no colour to paint with.
        if (s.opaque) {
            EXPECT_TRUE(s.back.has_value()) << s.name;
        }
        if (s.fill_style == FillStyle::Solid) {
            EXPECT_TRUE(s.fill.has_value()) << s.name;
        }
    }
    EXPECT_EQ(shapes_with_back, 4);
    // One more than the solid shapes: a shape may carry a fill colour without being filled solid,
    // so the rule above holds in one direction only.
    EXPECT_EQ(shapes_with_fill, 7);
    EXPECT_EQ(solid, 6);
}

TEST(Description, GeometryIsWholePixelsAndPanelsFitTheClientArea) {
    // Controls are placed relative to the client area, so the window's own left and top are
    // replaced by zero and only its size is kept.
    const TwipRect client{0, 0, window().client.width, window().client.height};
    for (const Control& c : controls()) {
        // Menu entries have no place on the form, and lines are checked by their end points below.
        if (c.kind == Kind::Menu || c.kind == Kind::Line) continue;
        const TwipRect r = bounds(c);
        // Conversion to pixels must leave no remainder. The test also holds for negative values,
        // since -120 % 15 is 0.
        for (int v : {r.left, r.top, r.width, r.height}) EXPECT_EQ(v % kTwipsPerPixel, 0) << c.name;
    }
    for (const LineControl& l : lines())
        for (int v : {l.start.x, l.start.y, l.end.x, l.end.y}) EXPECT_EQ(v % kTwipsPerPixel, 0) << l.name;
    for (const PictureControl& p : panels()) {
        // Panels sit on a grid of 120 twips, or 8 pixels, and their sizes are a multiple of it
        // plus one pixel: 4095 = 34 * 120 + 15.
        EXPECT_EQ(p.rect.left % 120, 0) << p.name;
        EXPECT_EQ(p.rect.top % 120, 0) << p.name;
        EXPECT_EQ(p.rect.width % 120, 15) << p.name;
        EXPECT_EQ(p.rect.height % 120, 15) << p.name;
        EXPECT_EQ(p.tab, 41 - p.number) << p.name;
        EXPECT_LE(p.rect.right(), client.width - 915) << p.name;
        EXPECT_LE(p.rect.bottom(), client.height - 300) << p.name;
    }
    // Icons need only stay inside the client area; unlike panels they have no margin and no grid.
    for (const ImageControl& i : icons()) {
        EXPECT_GT(i.rect.left, 0) << i.name;
        EXPECT_LE(i.rect.right(), client.width) << i.name;
        EXPECT_LE(i.rect.bottom(), client.height) << i.name;
    }
}

// Where two icons overlap, the upper one takes the click, so a moved icon that creates or removes
// an overlap changes behaviour and must be noticed here.
TEST(Description, ExactlySixPairsOfIconsOverlap) {
    // Turns a pair and its common rectangle into text, so that sets can be compared and a failure
    // prints readably.
    auto key = [](std::string_view upper, std::string_view lower, TwipRect r) {
        std::ostringstream out;
        out << upper << " over " << lower << " at " << r.left << "," << r.top << " " << r.width << "x" << r.height;
        return out.str();
    };
    const std::set<std::string> expected = {
        key("Image18", "Image12", {2760, 3360, 75, 75}),   key("Image42", "Image26", {4320, 4320, 345, 135}),
        key("Image35", "Image34", {7920, 4320, 120, 240}), key("Image62", "Image37", {6600, 7680, 15, 15}),
        key("Image77", "Image67", {9720, 5880, 15, 615}),  key("Image77", "Image76", {10320, 6000, 15, 495}),
    };
    std::set<std::string> actual;
    const auto all = icons();
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t b = a + 1; b < all.size(); ++b) {
            // The common rectangle runs from the larger left and top to the smaller right and
            // bottom. For Image77 and Image67 that is left 9720, right min(10335, 9735) = 9735,
            // top 5880 and bottom 6495, which gives 15 by 615.
            const TwipRect& ra = all[a].rect;
            const TwipRect& rb = all[b].rect;
            const int left = std::max(ra.left, rb.left), top = std::max(ra.top, rb.top);
            const int right = std::min(ra.right(), rb.right()), bottom = std::min(ra.bottom(), rb.bottom());
            // Icons that merely touch share no area and do not count as overlapping.
            if (right <= left || bottom <= top) continue;
            // Rows are in control-number order, so a lies above b.
            actual.insert(key(all[a].name, all[b].name, {left, top, right - left, bottom - top}));
        }
    EXPECT_EQ(actual, expected);
}

TEST(Description, OnlyPanelsStartHidden) {
    int hidden = 0;
    for (const Control& c : controls()) {
        // Comparing the two booleans checks both directions: panels start hidden and everything
        // else starts visible.
        EXPECT_EQ(initially_visible(c), c.kind != Kind::Picture) << c.name;
        hidden += !initially_visible(c);
    }
    EXPECT_EQ(hidden, 41);
}

// The order of the titles and of their entries is part of the check, as the lists are compared
// element by element.
TEST(Description, MenuTree) {
    std::vector<std::string> bar;
    for (const MenuEntry* e : menu_bar()) bar.emplace_back(e->name);
    EXPECT_EQ(bar, split("size col reset end"));
    auto entries = [](const MenuEntry& title) {
        std::vector<std::string> out;
        for (const MenuEntry& e : drop_down(title)) {
            EXPECT_FALSE(e.drop_down) << e.name;  // two levels only
            out.emplace_back(e.name);
        }
        return out;
    };
    EXPECT_EQ(entries(*menu_bar()[0]), split("ll l m S ss"));
    EXPECT_EQ(entries(*menu_bar()[1]), split("red blue green yellow onaga huku water wat kiji turu ki"));
    // These two titles act on their own: no entries below them.
    EXPECT_TRUE(drop_down(*menu_bar()[2]).empty());
    EXPECT_TRUE(drop_down(*menu_bar()[3]).empty());
    EXPECT_TRUE(menu_bar()[0]->drop_down);
    EXPECT_TRUE(menu_bar()[1]->drop_down);
    EXPECT_FALSE(menu_bar()[2]->drop_down);
}

// Captions are compared as code points because the trailing blanks and the half-width forms are
// part of the text. Trimming or normalising a caption would fail here.
TEST(Description, MenuCaptionsKeepTheirBlanksAndWidths) {
    struct Case {
        const char* entry;
        std::u32string caption;
    };
    const Case cases[] = {
        {"size", U"\uFF7B\uFF72\uFF7D\uFF9E        "},
        {"col", U"\uFF72\uFF92\uFF70\uFF7C\uFF9E       \u3000\u3000\u3000\u3000"},
        {"reset", U"\u30EA\u30BB\u30C3\u30C8      "},
        {"end", U"END"},
        {"ll", U"\u7279\u5927"},
        {"turu", U"\u3064\u308B\uFF80\uFF72\uFF8C\uFF9F"},
        {"water", U"\u6C34\u306B\u98DB\u3073\u8FBC\u3093\u3060"},
        {"huku", U"\u30D5\u30AF\u30ED\u30A6\u30BF\u30A4\u30D7"},
    };
    for (const Case& t : cases) {
        const Control* c = find_control(t.entry);
        // Stops the test before a null result is dereferenced below.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(code_points(menu_of(*c).caption), t.caption) << t.entry;
    }
    // Four half-width code points, the voicing mark counting as one of its own, plus eight blanks
    // make 12.
    EXPECT_EQ(code_points(menu_of(*find_control("size")).caption).size(), 12u);
    // Five code points, seven ordinary blanks and four ideographic spaces make 16.
    EXPECT_EQ(code_points(menu_of(*find_control("col")).caption).size(), 16u);
    EXPECT_EQ(code_points(menu_of(*find_control("reset")).caption).size(), 10u);
}
