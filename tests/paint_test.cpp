/*
 * Renders the window's scene to an image and compares its pixels with fixed colours, or with
 * pictures loaded straight from the resources. Positions and picture names are looked up in the
 * fenmo tables by control name and converted to pixels, so expected and drawn areas come from the
 * same rows. Tests switch controls on and off with show and take a fresh image with render, both
 * supplied by the fixture. The last tests turn to repainting itself: which regions are painted,
 * scaling at ratio two, and whether drawing through the landscape layer matches drawing in order.
 */
#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QTest>
#include <string>
#include <vector>

#include "description/description.h"
#include "window_fixture.h"
#include "windowing/qt/convert.h"

namespace {

const QColor kSkyColour(0, 192, 192);
const QColor kCyanColour(0, 255, 255);
const QColor kGreenColour(0, 128, 0);
const QColor kOliveColour(128, 128, 0);
const QColor kSilverColour(192, 192, 192);
// The same value as kSilverColour under its own name: that one is the landscape's outlines, this
// one the part of a panel its photograph leaves uncovered.
const QColor kPanelColour(192, 192, 192);

struct Probe {
    QPoint at;
    QColor expected;
    const char* why;
};

QColor at(const QImage& image, QPoint p) { return image.pixelColor(p); }

// The name must exist in the tables, since the result of find_control is dereferenced unchecked.
// Any kind other than Image is read as a panel. RGB32 makes each pixel opaque, so its values
// compare directly with those of a rendered image.
QImage picture(std::string_view name) {
    const fenmo::Control& c = *fenmo::find_control(name);
    const std::string_view file = c.kind == fenmo::Kind::Image ? fenmo::icon_of(c).picture : fenmo::panel_of(c).picture;
    return QImage(windowing::resource_path(file)).convertToFormat(QImage::Format_RGB32);
}

QRect pixels(std::string_view name) { return windowing::to_pixels(fenmo::bounds(*fenmo::find_control(name))); }

// The icon as drawn in its box, stretched by repeating pixels.
QImage drawn_icon(std::string_view name) {
    const auto& row = fenmo::icon_of(*fenmo::find_control(name));
    const QImage icon = picture(name);
    // FastTransformation picks existing pixels and blends none, and ignoring the aspect ratio
    // fills the box exactly in both directions.
    return row.stretch ? icon.scaled(pixels(name).size(), Qt::IgnoreAspectRatio, Qt::FastTransformation) : icon;
}

// Counts the pixels of box in scene that differ from expected at the same
// offset.
int mismatches(const QImage& scene, QRect box, const QImage& expected) {
    // Both images must cover the whole box. An empty box yields 0 and so would pass as a match,
    // which is why a caller with a computed overlap checks that it is not empty first.
    int bad = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) bad += scene.pixel(box.x() + x, box.y() + y) != expected.pixel(x, y);
    return bad;
}

}  // namespace

TEST_F(WindowTest, LandscapeAtStart) {
    // Neighbouring points pin the edges: at x = 400 row 263 is green, 264 silver and 265 olive, so
    // the outline is one pixel high. Column 797 and row 564 are the last ones of the 798 x 565
    // scene.
    const Probe probes[] = {
        {{32, 2}, kSkyColour, "sky right of the second icon"},
        {{2, 32}, kSkyColour, "sky below the second icon"},
        {{560, 60}, kSkyColour, "sky between the hills above the tree"},
        {{210, 60}, kSkyColour, "sky between a tree and a hill"},
        {{100, 563}, kSkyColour, "the strip of sky along the bottom left"},
        {{300, 561}, kSkyColour, "the strip's top row"},
        {{100, 560}, kSilverColour, "the ground's bottom outline"},
        {{400, 264}, kSilverColour, "the ground's top outline"},
        {{700, 264}, kSilverColour, "the top outline far right"},
        {{400, 265}, kOliveColour, "the ground just below its outline"},
        {{797, 300}, kOliveColour, "the ground reaches the right edge"},
        {{700, 220}, kGreenColour, "the green band"},
        {{400, 263}, kGreenColour, "the band just above the ground"},
        {{0, 130}, kGreenColour, "the tree cut by the left edge"},
        {{584, 200}, kGreenColour, "the tree between the hills"},
        {{360, 500}, kCyanColour, "the lake"},
        {{797, 564}, kCyanColour, "the lake cut by the bottom-right corner"},
        {{161, 210}, kCyanColour, "the river over the tree at its source"},
        {{152, 264}, kCyanColour, "the river breaks the ground's top outline"},
        {{266, 325}, kCyanColour, "the river across the ground"},
    };
    const QImage image = render();
    for (const Probe& p : probes) EXPECT_EQ(at(image, p.at), p.expected) << p.why;
}

TEST_F(WindowTest, SecondIconInTheTopLeftCornerAndTheDesktopsPointer) {
    const QImage camera =
        QImage(windowing::resource_path(fenmo::window().second_icon)).convertToFormat(QImage::Format_RGB32);
    // Stops here on another size, because the comparisons below read a full 32 x 32 pixels from
    // this image.
    ASSERT_EQ(camera.size(), QSize(32, 32));
    const QRect corner(0, 0, 32, 32);
    EXPECT_EQ(mismatches(render(), corner, camera), 0);
    // The pointer is the desktop's own arrow, not a picture over the birds.
    EXPECT_EQ(scene().cursor().shape(), Qt::ArrowCursor);
    // A cursor made from a picture would carry a pixmap, so the shape and the missing pixmap are
    // checked together.
    EXPECT_TRUE(scene().cursor().pixmap().isNull());

    // Only a shown photo panel covers it; a feature choice leaves it.
    for (const auto& row : fenmo::icons()) show(std::string(row.name).c_str(), false);
    EXPECT_EQ(mismatches(render(), corner, camera), 0);
    show("Picture41", true);
    const QImage covered = render();
    const QRect panel = pixels("Picture41");
    // The overlap is moved into the panel's own coordinates to find the matching part of the
    // photograph. With a panel at (10, 20) the overlap would be 22 x 12 pixels, taken from (0, 0)
    // of the photograph.
    EXPECT_EQ(
        mismatches(covered, corner & panel, picture("Picture41").copy((corner & panel).translated(-panel.topLeft()))),
        0);
    // Above the panel, and to its left in the next check, the icon must still show.
    EXPECT_EQ(mismatches(covered, QRect(0, 0, 32, panel.top()), camera), 0);
    EXPECT_EQ(mismatches(covered, QRect(0, 0, panel.left(), 32), camera), 0);
}

TEST_F(WindowTest, HiddenIconsRevealTheirBackgroundColour) {
    for (const auto& row : fenmo::icons()) show(std::string(row.name).c_str(), false);
    const QImage image = render();
    for (const auto& row : fenmo::icons()) {
        const QRect box = windowing::to_pixels(row.rect);
        // With the icon gone its centre shows the landscape, so this ties the background stored in
        // the icon's row to the colour really drawn there.
        EXPECT_EQ(at(image, box.center()), windowing::to_qcolor(row.background)) << row.name;
    }
}

TEST_F(WindowTest, IconsShowTheirPicturesAtTheirDrawnSize) {
    const QImage image = render();
    for (const auto& row : fenmo::icons()) {
        // Skip the lower icons of the six overlaps; they are covered in part.
        if (row.name == "Image12" || row.name == "Image26" || row.name == "Image34" || row.name == "Image37" ||
            row.name == "Image67" || row.name == "Image76")
            continue;
        // An icon without the stretch flag keeps its own size, so its box must not be larger than
        // the picture for the comparison to stay inside it.
        const QRect box = windowing::to_pixels(row.rect);
        EXPECT_EQ(mismatches(image, box, drawn_icon(row.name)), 0) << row.name;
    }
}

TEST_F(WindowTest, StretchedIconsFillTheirBoxByRepeatingPixels) {
    const QImage image = render();
    for (const char* name : {"Image41", "Image67", "Image36", "Image18"}) {
        const QImage icon = picture(name);
        const QRect box = pixels(name);
        // The corners of the box show the corners of the picture.
        EXPECT_EQ(image.pixel(box.topLeft()), icon.pixel(0, 0)) << name;
        // 31 is the last row and column of a 32 x 32 picture, and bottomRight is the last pixel
        // inside the box, not one past it.
        EXPECT_EQ(image.pixel(box.bottomRight()), icon.pixel(31, 31)) << name;
        EXPECT_EQ(image.pixel(box.topRight()), icon.pixel(31, 0)) << name;
        EXPECT_EQ(image.pixel(box.bottomLeft()), icon.pixel(0, 31)) << name;
        // Every drawn pixel is one of the picture's.
        QSet<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) colours.insert(icon.pixel(x, y));
        // bottom and right are inclusive, hence <=. Smooth scaling would blend neighbours into
        // colours outside the set and fail here.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) EXPECT_TRUE(colours.contains(image.pixel(x, y))) << name;
    }
    // A box of 32 x 32 with the stretch flag shows the picture unscaled.
    EXPECT_EQ(mismatches(image, pixels("Image10"), picture("Image10")), 0);
}

TEST_F(WindowTest, UpperIconOfEachOverlapWinsAndHidingItRevealsTheLower) {
    // The upper icon comes first in each pair. Image77 appears twice because it lies over two
    // icons.
    const std::pair<const char*, const char*> pairs[] = {
        {"Image18", "Image12"}, {"Image42", "Image26"}, {"Image35", "Image34"},
        {"Image62", "Image37"}, {"Image77", "Image67"}, {"Image77", "Image76"},
    };
    for (const auto& [upper, lower] : pairs) {
        const QRect shared = pixels(upper) & pixels(lower);
        ASSERT_FALSE(shared.isEmpty()) << upper << " " << lower;
        const QImage top = drawn_icon(upper), bottom = drawn_icon(lower);
        QImage scene_image = render();
        // The shared area is shifted by the upper icon's corner to cut the matching piece from its
        // drawn picture.
        EXPECT_EQ(mismatches(scene_image, shared, top.copy(shared.translated(-pixels(upper).topLeft()))), 0)
            << upper << " over " << lower;
        // With the upper icon hidden the whole box of the lower one is compared, so nothing else
        // may cover it at this moment.
        show(upper, false);
        scene_image = render();
        EXPECT_EQ(mismatches(scene_image, pixels(lower), bottom), 0) << lower << " whole";
        // Shown again so that the next pair starts with its upper icon in place; the last two
        // pairs both need Image77.
        show(upper, true);
    }
}

TEST_F(WindowTest, PanelShowsItsPhotographUnscaledAndClipped) {
    struct Case {
        const char* panel;
        QSize seen;  // the part of the photograph inside the panel
        int right;   // uncovered columns on the right
        int bottom;  // uncovered rows at the bottom
    };
    // Picture28 is 297 x 201: its 300 x 200 photograph loses three columns on the right and leaves
    // one row uncovered. Picture31 is 305 x 225 and shows its 300 x 220 photograph whole, with
    // five pixels free on both sides.
    const Case cases[] = {
        {"Picture28", {297, 200}, 0, 1}, {"Picture2", {273, 201}, 0, 0}, {"Picture31", {300, 220}, 5, 5},
        {"Picture7", {297, 217}, 0, 0},  {"Picture3", {184, 287}, 1, 2}, {"Picture41", {400, 313}, 1, 0},
    };
    for (const Case& t : cases) {
        show(t.panel, true);
        const QImage image = render();
        const QRect panel = pixels(t.panel);
        ASSERT_EQ(panel.size(), t.seen + QSize(t.right, t.bottom)) << t.panel;
        const QImage photo = picture(t.panel);
        EXPECT_EQ(mismatches(image, QRect(panel.topLeft(), t.seen), photo.copy(QRect(QPoint(0, 0), t.seen))), 0)
            << t.panel;
        const QImage strip(panel.size(), QImage::Format_RGB32);
        // Only the size matters here, as the fill below sets every pixel before any comparison.
        QImage background = strip;
        background.fill(kPanelColour);
        if (t.right > 0) {
            // This strip runs the full height and the bottom one the full width, so where a panel
            // has both, their common corner is checked twice.
            const QRect r(panel.left() + t.seen.width(), panel.top(), t.right, panel.height());
            EXPECT_EQ(mismatches(image, r, background), 0) << t.panel << " right strip";
        }
        if (t.bottom > 0) {
            const QRect b(panel.left(), panel.top() + t.seen.height(), panel.width(), t.bottom);
            EXPECT_EQ(mismatches(image, b, background), 0) << t.panel << " bottom strip";
        }
        // Hidden before the next case, so that it cannot cover a later panel.
        show(t.panel, false);
    }
}

TEST_F(WindowTest, LowerControlNumberCoversWhateverTheOrderOfShowing) {
    // Picture22 (21) and Picture5 (37) share one rectangle.
    const QRect box = pixels("Picture22");
    ASSERT_EQ(box, pixels("Picture5"));
    // Only 200 rows are compared, the height of both photographs; the same picture is expected for
    // either order of showing.
    const QImage expected = picture("Picture22").copy(0, 0, box.width(), 200);
    for (const auto& order : {std::vector<const char*>{"Picture22", "Picture5"}, {"Picture5", "Picture22"}}) {
        for (const char* p : order) show(p, true);
        EXPECT_EQ(mismatches(render(), QRect(box.topLeft(), QSize(box.width(), 200)), expected), 0) << order[0];
        for (const char* p : order) show(p, false);
    }
    // Hiding the upper one shows the lower one whole.
    show("Picture22", true);
    show("Picture5", true);
    show("Picture22", false);
    EXPECT_EQ(mismatches(render(), QRect(box.topLeft(), QSize(box.width(), 200)),
                         picture("Picture5").copy(0, 0, box.width(), 200)),
              0);
}

TEST_F(WindowTest, HidingAPanelRestoresWhatLayBeneath) {
    const QImage before = render();
    show("Picture28", true);
    show("Picture41", true);
    // Proves that the panels did change the image; without it the final comparison would also pass
    // if show had no effect.
    EXPECT_NE(render(), before);
    show("Picture41", false);
    show("Picture28", false);
    EXPECT_EQ(render(), before);
}

namespace {

// Collects the regions of the paint events that reach the scene.
struct PaintSpy : QObject {
    QRegion painted;
    int events = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            // The cast is valid only after the type check above. Regions add up over events, so
            // several small paints count as one area.
            painted += static_cast<QPaintEvent*>(e)->region();
            ++events;
        }
        // Returning false lets the event go on to the scene, which still paints itself.
        return false;
    }
};

}  // namespace

TEST_F(WindowTest, RepaintsOnlyWhatChanged) {
    PaintSpy spy;
    // Handles paints that are already waiting before the filter goes in, so they are not counted.
    QApplication::processEvents();
    scene().installEventFilter(&spy);

    // The filter is already active, so the zero expected below also requires that render sends the
    // scene no paint event.
    const QImage before = render();
    show("Image1", true);      // already visible
    show("Picture28", false);  // already hidden
    QApplication::processEvents();
    EXPECT_EQ(spy.events, 0);
    EXPECT_EQ(render(), before);

    show("Image1", false);
    QApplication::processEvents();
    // Regions must be equal, so painting more than the icon's box fails just as painting less
    // does.
    EXPECT_EQ(spy.painted, QRegion(pixels("Image1")));
}

TEST_F(WindowTest, SceneScalesWithTheLayoutAtRatioTwo) {
    show("Picture30", true);
    const QImage one = render(1.0);
    const QImage two = render(2.0);
    // Twice 798 x 565.
    ASSERT_EQ(two.size(), QSize(1596, 1130));
    // Icons, photographs and shape insides are whole pixels doubled.
    for (const char* name : {"Image1", "Image41", "Image64", "Picture30"}) {
        // Drawn in by one pixel on each side, so the outermost pixels are not compared.
        const QRect box = pixels(name).adjusted(1, 1, -1, -1);
        int bad = 0;
        // Samples every third pixel and checks two diagonal pixels of its doubled block: (10, 20)
        // is compared with (20, 40) and (21, 41).
        for (int y = box.top(); y <= box.bottom(); y += 3)
            for (int x = box.left(); x <= box.right(); x += 3)
                for (int d : {0, 1}) bad += two.pixel(2 * x + d, 2 * y + d) != one.pixel(x, y);
        EXPECT_EQ(bad, 0) << name;
    }
    for (QPoint p : {QPoint(2, 2), QPoint(400, 265), QPoint(360, 500), QPoint(700, 220)})
        EXPECT_EQ(two.pixelColor(2 * p), one.pixelColor(p));
}

TEST_F(WindowTest, LandscapeLayerGivesTheSamePictureAsDrawingInOrder) {
    ASSERT_TRUE(windowing::Scene::landscape_is_a_layer());
    auto both_ways = [this](qreal ratio) {
        QImage layered(scene().size() * ratio, QImage::Format_RGB32), ordered = layered;
        // With the ratio set, both painters work in the scene's own coordinates while the image
        // holds ratio times as many pixels each way.
        layered.setDevicePixelRatio(ratio);
        ordered.setDevicePixelRatio(ratio);
        QPainter a(&layered), b(&ordered);
        scene().paint_layered(a, QRegion(scene().rect()));
        scene().paint_in_order(b, QRegion(scene().rect()));
        return std::pair(layered, ordered);
    };
    const std::vector<std::vector<const char*>> states = {
        {}, {"Picture28", "Picture30", "Picture29"}, {"Picture41", "Picture23", "Picture13"}};
    for (const auto& shown : states) {
        for (const char* p : shown) show(p, true);
        // True only for the first state, which has no panels; in the other states these three
        // icons are hidden, so the landscape behind them is compared too.
        for (const char* hidden : {"Image18", "Image10", "Image59"}) show(hidden, shown.empty());
        for (qreal ratio : {1.0, 2.0}) {
            const auto [layered, ordered] = both_ways(ratio);
            EXPECT_TRUE(layered == ordered) << shown.size() << " panels at ratio " << ratio;
        }
        for (const char* p : shown) show(p, false);
    }
}

TEST_F(WindowTest, FirstFrameWithoutTheLandscapeLayerThatPartialRepaintsThenUse) {
    // Until the window is exposed there may be no first frame to examine.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
    const QImage first = scene().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(scene().has_landscape_layer()) << "the first frame drew the layer";
    EXPECT_EQ(first, render());

    // Hiding one icon asks for a repaint of its box only, and after that repaint the layer must
    // exist.
    show("Image1", false);
    QApplication::processEvents();
    EXPECT_TRUE(scene().has_landscape_layer()) << "a partial repaint drew without the layer";
    show("Image1", true);
    QApplication::processEvents();
    // This frame is taken with the layer present and must equal the first, which was drawn without
    // it.
    EXPECT_EQ(scene().grab().toImage().convertToFormat(QImage::Format_RGB32), first);
}
