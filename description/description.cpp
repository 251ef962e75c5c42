/*
 * Holds the main window's fixed description in constexpr tables, one per kind of control, and
 * answers lookups by control number, name or icon number. During compilation merge() lays the five
 * tables into kControls, whose entries keep a name, number, kind and row index; panel_of(),
 * icon_of() and their like follow that index back to the full row. The menu bar, icon names and
 * picture file list are derived from the same tables, so they cannot drift apart. A throw reached
 * in a consteval function stops the build. The tables are constant, and the spans and references
 * handed out stay valid for the whole run.
 */
#include "description/description.h"

#include <algorithm>
#include <cstdlib>

namespace fenmo {
namespace {

// Rectangles are left, top, width and height in twips, 15 to a pixel: this client area is 11970 /
// 15 = 798 by 8475 / 15 = 565 pixels, at (-4, 83). Both icon files also go into
// all_picture_files(), so neither may share its name with a panel's or a bird icon's file.
constexpr WindowValues kWindow{
    .name = "Form1",
    .caption = "fenmo",
    .client = {-60, 1245, 11970, 8475},
    .back = kSky,
    .icon = "icons/window.ico",
    .setting = 0,
    .text = "b",
    .tag = "Form1",
    .second_colour = kDarkGreen,
    .second_icon = "icons/camera.ico",
};

// Panel numbers do not follow control numbers; every panel starts hidden.
// clang-format off
constexpr PictureControl kPanels[] = {
    {.name = "Picture41", .number = 1, .rect = {240, 120, 6015, 4695}, .picture = "photos/photo41.jpg", .tab = 40},
    {.name = "Picture40", .number = 2, .rect = {240, 120, 6015, 4335}, .picture = "photos/photo40.jpg", .tab = 39},
    {.name = "Picture39", .number = 3, .rect = {960, 4320, 4455, 3495}, .picture = "photos/photo39.jpg", .tab = 38},
    {.name = "Picture38", .number = 4, .rect = {1080, 4920, 4455, 3015}, .picture = "photos/photo38.jpg", .tab = 37},
    {.name = "Picture13", .number = 5, .rect = {960, 4560, 4575, 3375}, .picture = "photos/photo13.jpg", .tab = 36},
    {.name = "Picture37", .number = 6, .rect = {6120, 360, 4575, 3135}, .picture = "photos/photo37.jpg", .tab = 35},
    {.name = "Picture36", .number = 7, .rect = {6000, 120, 4575, 3615}, .picture = "photos/photo36.jpg", .tab = 34},
    {.name = "Picture35", .number = 8, .rect = {840, 4440, 4455, 3375}, .picture = "photos/photo35.jpg", .tab = 33},
    {.name = "Picture34", .number = 9, .rect = {600, 240, 4455, 3495}, .picture = "photos/photo34.jpg", .tab = 32},
    {.name = "Picture33", .number = 10, .rect = {6480, 4800, 4455, 3375}, .picture = "photos/photo33.jpg", .tab = 31},
    {.name = "Picture32", .number = 11, .rect = {6360, 480, 4455, 3015}, .picture = "photos/photo32.jpg", .tab = 30},
    {.name = "Picture31", .number = 12, .rect = {480, 360, 4575, 3375}, .picture = "photos/photo31.jpg", .tab = 29},
    {.name = "Picture30", .number = 13, .rect = {5880, 360, 4455, 3015}, .picture = "photos/photo30.jpg", .tab = 28},
    {.name = "Picture29", .number = 14, .rect = {6360, 4560, 4575, 3015}, .picture = "photos/photo29.jpg", .tab = 27},
    {.name = "Picture28", .number = 15, .rect = {480, 360, 4455, 3015}, .picture = "photos/photo28.jpg", .tab = 26},
    {.name = "Picture27", .number = 16, .rect = {5760, 120, 4575, 3255}, .picture = "photos/photo27.jpg", .tab = 25},
    {.name = "Picture26", .number = 17, .rect = {840, 360, 4455, 3135}, .picture = "photos/photo26.jpg", .tab = 24},
    {.name = "Picture25", .number = 18, .rect = {720, 4680, 4455, 3375}, .picture = "photos/photo25.jpg", .tab = 23},
    {.name = "Picture24", .number = 19, .rect = {6600, 120, 4455, 3015}, .picture = "photos/photo24.jpg", .tab = 22},
    {.name = "Picture23", .number = 20, .rect = {6480, 4440, 4575, 3015}, .picture = "photos/photo23.jpg", .tab = 21},
    {.name = "Picture22", .number = 21, .rect = {480, 480, 4455, 3015}, .picture = "photos/photo22.jpg", .tab = 20},
    {.name = "Picture21", .number = 22, .rect = {7320, 1440, 2415, 1575}, .picture = "icons/panel21.ico", .tab = 19},
    {.name = "Picture20", .number = 23, .rect = {480, 240, 4455, 3375}, .picture = "photos/photo20.jpg", .tab = 18},
    {.name = "Picture19", .number = 24, .rect = {480, 360, 4455, 3135}, .picture = "photos/photo19.jpg", .tab = 17},
    {.name = "Picture18", .number = 25, .rect = {6480, 4560, 4455, 3375}, .picture = "photos/photo18.jpg", .tab = 16},
    {.name = "Picture17", .number = 26, .rect = {960, 4800, 4335, 3015}, .picture = "photos/photo17.jpg", .tab = 15},
    {.name = "Picture16", .number = 27, .rect = {6480, 240, 4455, 3135}, .picture = "photos/photo16.jpg", .tab = 14},
    {.name = "Picture15", .number = 28, .rect = {360, 120, 4455, 3375}, .picture = "photos/photo15.jpg", .tab = 13},
    {.name = "Picture14", .number = 29, .rect = {6240, 240, 4455, 3375}, .picture = "photos/photo14.jpg", .tab = 12},
    {.name = "Picture12", .number = 30, .rect = {600, 240, 4455, 3135}, .picture = "photos/photo12.jpg", .tab = 11},
    {.name = "Picture11", .number = 31, .rect = {840, 600, 4455, 3015}, .picture = "photos/photo11.jpg", .tab = 10},
    {.name = "Picture10", .number = 32, .rect = {240, 360, 4455, 3015}, .picture = "photos/photo10.jpg", .tab = 9},
    {.name = "Picture9", .number = 33, .rect = {480, 360, 4455, 3135}, .picture = "photos/photo09.jpg", .tab = 8},
    {.name = "Picture8", .number = 34, .rect = {600, 480, 4455, 3015}, .picture = "photos/photo08.jpg", .tab = 7},
    {.name = "Picture7", .number = 35, .rect = {240, 240, 4455, 3255}, .picture = "photos/photo07.jpg", .tab = 6},
    {.name = "Picture6", .number = 36, .rect = {360, 240, 4575, 3615}, .picture = "photos/photo06.jpg", .tab = 5},
    {.name = "Picture5", .number = 37, .rect = {480, 480, 4455, 3015}, .picture = "photos/photo05.jpg", .tab = 4},
    {.name = "Picture4", .number = 38, .rect = {6480, 4920, 4455, 3015}, .picture = "photos/photo04.jpg", .tab = 3},
    {.name = "Picture3", .number = 39, .rect = {7320, 0, 2775, 4335}, .picture = "photos/photo03.jpg", .tab = 2},
    {.name = "Picture2", .number = 40, .rect = {6720, 4680, 4095, 3015}, .picture = "photos/photo02.jpg", .tab = 1},
    {.name = "Picture1", .number = 41, .rect = {1320, 4680, 4095, 3015}, .picture = "photos/photo01.jpg", .tab = 0},
};
// clang-format on

// 42..62 sit on or above the lake, 64..110 below it, 118..126 below the river.
// clang-format off
constexpr ImageControl kIcons[] = {
    {.name = "Image77", .number = 42, .rect = {9720, 5880, 615, 615}, .stretch = true, .picture = "icons/bird77.ico", .background = kOlive},
    {.name = "Image76", .number = 43, .rect = {10320, 6000, 495, 495}, .stretch = true, .picture = "icons/bird76.ico", .background = kOlive},
    {.name = "Image75", .number = 44, .rect = {6240, 1200, 615, 615}, .stretch = true, .picture = "icons/bird75.ico", .background = kGreen},
    {.name = "Image74", .number = 45, .rect = {5520, 1080, 600, 615}, .stretch = true, .picture = "icons/bird74.ico", .background = kGreen},
    {.name = "Image73", .number = 46, .rect = {10200, 7080, 480, 480}, .picture = "icons/bird73.ico", .background = kCyan},
    {.name = "Image72", .number = 47, .rect = {9600, 7080, 480, 480}, .picture = "icons/bird72.ico", .background = kCyan},
    {.name = "Image71", .number = 48, .rect = {9480, 7680, 480, 480}, .picture = "icons/bird71.ico", .background = kCyan},
    {.name = "Image70", .number = 49, .rect = {9240, 4800, 480, 480}, .picture = "icons/bird70.ico", .background = kOlive},
    {.name = "Image69", .number = 50, .rect = {5160, 6240, 480, 480}, .picture = "icons/bird69.ico", .background = kOlive},
    {.name = "Image23", .number = 51, .rect = {8640, 4800, 480, 480}, .picture = "icons/bird23.ico", .background = kOlive},
    {.name = "Image68", .number = 52, .rect = {5520, 7680, 600, 600}, .stretch = true, .picture = "icons/bird68.ico", .background = kCyan},
    {.name = "Image67", .number = 53, .rect = {9120, 5760, 615, 735}, .stretch = true, .picture = "icons/bird67.ico", .background = kOlive},
    {.name = "Image66", .number = 54, .rect = {6480, 6120, 480, 480}, .picture = "icons/bird66.ico", .background = kOlive},
    {.name = "Image65", .number = 55, .rect = {10800, 6840, 735, 735}, .stretch = true, .picture = "icons/bird65.ico", .background = kCyan},
    {.name = "Image64", .number = 56, .rect = {8520, 7680, 600, 600}, .stretch = true, .picture = "icons/bird64.ico", .background = kCyan},
    {.name = "Image63", .number = 57, .rect = {7560, 7680, 600, 600}, .stretch = true, .picture = "icons/bird63.ico", .background = kCyan},
    {.name = "Image62", .number = 58, .rect = {6600, 7680, 600, 600}, .stretch = true, .picture = "icons/bird62.ico", .background = kCyan},
    {.name = "Image61", .number = 59, .rect = {7080, 6840, 615, 615}, .stretch = true, .picture = "icons/bird61.ico", .background = kCyan},
    {.name = "Image60", .number = 60, .rect = {7920, 6840, 735, 735}, .stretch = true, .picture = "icons/bird60.ico", .background = kCyan},
    {.name = "Image59", .number = 61, .rect = {9000, 6720, 495, 495}, .stretch = true, .picture = "icons/bird59.ico", .background = kCyan},
    {.name = "Image37", .number = 62, .rect = {6120, 7200, 495, 495}, .stretch = true, .picture = "icons/bird37.ico", .background = kCyan},
    {.name = "Image58", .number = 64, .rect = {6240, 4920, 480, 480}, .picture = "icons/bird58.ico", .background = kOlive},
    {.name = "Image57", .number = 65, .rect = {5760, 2760, 480, 480}, .picture = "icons/bird57.ico", .background = kGreen},
    {.name = "Image56", .number = 66, .rect = {6480, 2760, 480, 480}, .picture = "icons/bird56.ico", .background = kGreen},
    {.name = "Image55", .number = 67, .rect = {1680, 3360, 480, 480}, .picture = "icons/bird55.ico", .background = kGreen},
    {.name = "Image54", .number = 68, .rect = {8040, 1920, 435, 435}, .stretch = true, .picture = "icons/bird54.ico", .background = kGreen},
    {.name = "Image53", .number = 69, .rect = {7680, 5520, 480, 480}, .picture = "icons/bird53.ico", .background = kOlive},
    {.name = "Image52", .number = 70, .rect = {1080, 5640, 480, 480}, .picture = "icons/bird52.ico", .background = kOlive},
    {.name = "Image51", .number = 71, .rect = {1920, 3000, 315, 315}, .stretch = true, .picture = "icons/bird51.ico", .background = kGreen},
    {.name = "Image50", .number = 72, .rect = {360, 2880, 600, 600}, .stretch = true, .picture = "icons/bird50.ico", .background = kGreen},
    {.name = "Image49", .number = 73, .rect = {6600, 1920, 480, 480}, .picture = "icons/bird49.ico", .background = kGreen},
    {.name = "Image48", .number = 74, .rect = {1320, 4080, 480, 480}, .picture = "icons/bird48.ico", .background = kOlive},
    {.name = "Image47", .number = 75, .rect = {8760, 4080, 480, 480}, .picture = "icons/bird47.ico", .background = kOlive},
    {.name = "Image46", .number = 76, .rect = {3840, 4080, 480, 480}, .picture = "icons/bird46.ico", .background = kOlive},
    {.name = "Image45", .number = 77, .rect = {6000, 5640, 480, 480}, .picture = "icons/bird45.ico", .background = kOlive},
    {.name = "Image44", .number = 78, .rect = {5280, 5400, 480, 480}, .picture = "icons/bird44.ico", .background = kOlive},
    {.name = "Image43", .number = 79, .rect = {4440, 5280, 480, 480}, .picture = "icons/bird43.ico", .background = kOlive},
    {.name = "Image42", .number = 80, .rect = {4320, 4080, 345, 375}, .stretch = true, .picture = "icons/bird42.ico", .background = kOlive},
    {.name = "Image41", .number = 81, .rect = {9720, 4320, 840, 720}, .stretch = true, .picture = "icons/bird41.ico", .background = kOlive},
    {.name = "Image40", .number = 82, .rect = {6000, 3360, 480, 480}, .picture = "icons/bird40.ico", .background = kGreen},
    {.name = "Image39", .number = 83, .rect = {8400, 3240, 465, 465}, .stretch = true, .picture = "icons/bird39.ico", .background = kGreen},
    {.name = "Image38", .number = 84, .rect = {7800, 3360, 360, 360}, .stretch = true, .picture = "icons/bird38.ico", .background = kGreen},
    {.name = "Image36", .number = 85, .rect = {10680, 4440, 855, 855}, .stretch = true, .picture = "icons/bird36.ico", .background = kOlive},
    {.name = "Image35", .number = 86, .rect = {7920, 4080, 480, 480}, .picture = "icons/bird35.ico", .background = kOlive},
    {.name = "Image34", .number = 87, .rect = {7560, 4320, 480, 480}, .picture = "icons/bird34.ico", .background = kOlive},
    {.name = "Image33", .number = 88, .rect = {6120, 1920, 480, 480}, .picture = "icons/bird33.ico", .background = kGreen},
    {.name = "Image32", .number = 89, .rect = {4560, 1920, 480, 480}, .picture = "icons/bird32.ico", .background = kGreen},
    {.name = "Image31", .number = 90, .rect = {4080, 1920, 480, 480}, .picture = "icons/bird31.ico", .background = kGreen},
    {.name = "Image30", .number = 91, .rect = {2760, 5760, 480, 480}, .picture = "icons/bird30.ico", .background = kOlive},
    {.name = "Image29", .number = 92, .rect = {1440, 4800, 480, 480}, .picture = "icons/bird29.ico", .background = kOlive},
    {.name = "Image28", .number = 93, .rect = {6840, 3480, 360, 360}, .stretch = true, .picture = "icons/bird28.ico", .background = kGreen},
    {.name = "Image27", .number = 94, .rect = {7560, 4920, 585, 465}, .stretch = true, .picture = "icons/bird27.ico", .background = kOlive},
    {.name = "Image26", .number = 95, .rect = {4320, 4320, 480, 465}, .stretch = true, .picture = "icons/bird26.ico", .background = kOlive},
    {.name = "Image25", .number = 96, .rect = {2520, 2400, 480, 480}, .stretch = true, .picture = "icons/bird25.ico", .background = kGreen},
    {.name = "Image24", .number = 97, .rect = {4200, 6240, 480, 480}, .picture = "icons/bird24.ico", .background = kOlive},
    {.name = "Image22", .number = 98, .rect = {5760, 4080, 480, 480}, .picture = "icons/bird22.ico", .background = kOlive},
    {.name = "Image21", .number = 99, .rect = {840, 4800, 480, 480}, .picture = "icons/bird21.ico", .background = kOlive},
    {.name = "Image20", .number = 100, .rect = {5160, 4200, 480, 480}, .picture = "icons/bird20.ico", .background = kOlive},
    {.name = "Image19", .number = 101, .rect = {6600, 4080, 435, 435}, .stretch = true, .picture = "icons/bird19.ico", .background = kOlive},
    {.name = "Image18", .number = 102, .rect = {2520, 3120, 315, 315}, .stretch = true, .picture = "icons/bird18.ico", .background = kGreen},
    {.name = "Image17", .number = 103, .rect = {720, 4080, 465, 465}, .stretch = true, .picture = "icons/bird17.ico", .background = kOlive},
    {.name = "Image16", .number = 104, .rect = {1440, 2880, 360, 360}, .stretch = true, .picture = "icons/bird16.ico", .background = kGreen},
    {.name = "Image15", .number = 105, .rect = {9000, 1800, 435, 435}, .stretch = true, .picture = "icons/bird15.ico", .background = kGreen},
    {.name = "Image14", .number = 106, .rect = {9600, 1800, 480, 480}, .picture = "icons/bird14.ico", .background = kGreen},
    {.name = "Image13", .number = 107, .rect = {7080, 4440, 360, 360}, .stretch = true, .picture = "icons/bird13.ico", .background = kOlive},
    {.name = "Image12", .number = 108, .rect = {2760, 3360, 495, 495}, .stretch = true, .picture = "icons/bird12.ico", .background = kGreen},
    {.name = "Image11", .number = 109, .rect = {2040, 4440, 585, 585}, .stretch = true, .picture = "icons/bird11.ico", .background = kOlive},
    {.name = "Image10", .number = 110, .rect = {2880, 4080, 480, 480}, .stretch = true, .picture = "icons/bird10.ico", .background = kOlive},
    {.name = "Image9", .number = 118, .rect = {5400, 1920, 345, 345}, .stretch = true, .picture = "icons/bird09.ico", .background = kGreen},
    {.name = "Image8", .number = 119, .rect = {4440, 3000, 480, 480}, .stretch = true, .picture = "icons/bird08.ico", .background = kGreen},
    {.name = "Image7", .number = 120, .rect = {5280, 3240, 600, 600}, .stretch = true, .picture = "icons/bird07.ico", .background = kGreen},
    {.name = "Image6", .number = 121, .rect = {10320, 1920, 360, 360}, .stretch = true, .picture = "icons/bird06.ico", .background = kGreen},
    {.name = "Image5", .number = 122, .rect = {3600, 1920, 465, 435}, .stretch = true, .picture = "icons/bird05.ico", .background = kGreen},
    {.name = "Image4", .number = 123, .rect = {3480, 3240, 600, 600}, .stretch = true, .picture = "icons/bird04.ico", .background = kGreen},
    {.name = "Image3", .number = 124, .rect = {720, 2040, 480, 480}, .picture = "icons/bird03.ico", .background = kGreen},
    {.name = "Image2", .number = 125, .rect = {360, 1320, 600, 600}, .stretch = true, .picture = "icons/bird02.ico", .background = kGreen},
    {.name = "Image1", .number = 126, .rect = {1560, 2160, 480, 480}, .picture = "icons/bird01.ico", .background = kGreen},
};
// clang-format on

// clang-format off
constexpr ShapeControl kShapes[] = {
    // The lake: not filled, its opaque background paints it cyan.
    {.name = "Shape8", .number = 63, .shape = ShapeKind::Oval, .rect = {4920, 6600, 9015, 3015}, .back = kCyan, .border = kCyan, .opaque = true},
    {.name = "Shape2", .number = 127, .shape = ShapeKind::Circle, .rect = {1200, 720, 2415, 2535}, .back = kDarkGreen, .border = kGreen, .fill = kGreen, .fill_style = FillStyle::Solid},
    {.name = "Shape1", .number = 128, .shape = ShapeKind::Circle, .rect = {-600, 720, 2775, 2415}, .back = kDarkGreen, .border = kGreen, .fill = kGreen, .fill_style = FillStyle::Solid},
    // The ground, the only shape whose outline differs from its inside.
    {.name = "Shape6", .number = 129, .rect = {-120, 3960, 12360, 4455}, .border = kSilver, .fill = kOlive, .fill_style = FillStyle::Solid},
    {.name = "Shape5", .number = 130, .rect = {0, 2760, 12015, 2055}, .border = kGreen, .fill = kGreen, .fill_style = FillStyle::Solid},
    {.name = "Shape4", .number = 131, .shape = ShapeKind::Oval, .rect = {8880, 840, 3255, 3015}, .border = kGreen, .fill = kGreen, .fill_style = FillStyle::Solid},
    {.name = "Shape9", .number = 132, .shape = ShapeKind::Oval, .rect = {3240, 840, 4695, 3015}, .border = kGreen, .fill = kGreen, .fill_style = FillStyle::Solid},
    // Not filled: the opaque background paints it green.
    {.name = "Shape7", .number = 133, .shape = ShapeKind::Circle, .rect = {7440, 1200, 2655, 2775}, .back = kGreen, .border = kGreen, .fill = kGreen, .opaque = true},
};
// clang-format on

// The river, from its mouth up to its source; Line4 and Line3 are held
// from their lower end back.
// clang-format off
constexpr LineControl kLines[] = {
    {.name = "Line7", .number = 111, .start = {5400, 5160}, .end = {9960, 6960}, .border = kCyan, .width_px = 7},
    {.name = "Line6", .number = 112, .start = {2760, 4560}, .end = {5400, 5160}, .border = kCyan, .width_px = 7},
    {.name = "Line5", .number = 113, .start = {2400, 3120}, .end = {2520, 3360}, .border = kCyan, .width_px = 2},
    {.name = "Line2", .number = 114, .start = {2520, 3360}, .end = {2280, 3600}, .border = kCyan, .width_px = 2},
    {.name = "Line4", .number = 115, .start = {2640, 3720}, .end = {2280, 3600}, .border = kCyan, .width_px = 2},
    {.name = "Line3", .number = 116, .start = {2280, 3960}, .end = {2640, 3720}, .border = kCyan, .width_px = 3},
    {.name = "Line1", .number = 117, .start = {2280, 3960}, .end = {2760, 4560}, .border = kCyan, .width_px = 5},
};
// clang-format on

// Captions keep their trailing blanks: half-width U+0020 and, on col,
// four full-width U+3000 after them.
// clang-format off
constexpr MenuEntry kMenu[] = {
    {.name = "size", .number = 134, .caption = "ｻｲｽﾞ        ", .drop_down = true},
    {.name = "ll", .number = 135, .caption = "特大", .level = 1},
    {.name = "l", .number = 136, .caption = "大", .level = 1},
    {.name = "m", .number = 137, .caption = "中", .level = 1},
    {.name = "S", .number = 138, .caption = "小", .level = 1},
    {.name = "ss", .number = 139, .caption = "極小", .level = 1},
    {.name = "col", .number = 140, .caption = "ｲﾒｰｼﾞ       　　　　", .drop_down = true},
    {.name = "red", .number = 141, .caption = "赤", .level = 1},
    {.name = "blue", .number = 142, .caption = "青", .level = 1},
    {.name = "green", .number = 143, .caption = "緑", .level = 1},
    {.name = "yellow", .number = 144, .caption = "黄", .level = 1},
    {.name = "onaga", .number = 145, .caption = "尾が長い", .level = 1},
    {.name = "huku", .number = 146, .caption = "フクロウタイプ", .level = 1},
    {.name = "water", .number = 147, .caption = "水に飛び込んだ", .level = 1},
    {.name = "wat", .number = 148, .caption = "水鳥", .level = 1},
    {.name = "kiji", .number = 149, .caption = "キジタイプ", .level = 1},
    {.name = "turu", .number = 150, .caption = "つるﾀｲﾌﾟ", .level = 1},
    {.name = "ki", .number = 151, .caption = "キツツキタイプ", .level = 1},
    {.name = "reset", .number = 152, .caption = "リセット      "},
    {.name = "end", .number = 153, .caption = "END"},
};
// clang-format on

static_assert(std::size(kPanels) == 41);
// Control numbers run without gaps, so adding or removing a row also means changing the count
// here, kControlCount and the numbers of the controls that follow it in whichever table they
// stand.
static_assert(std::size(kIcons) == 77);
static_assert(std::size(kShapes) == 8);
static_assert(std::size(kLines) == 7);
// Four entries on the menu bar and 16 below them: five under size and eleven under col.
static_assert(std::size(kMenu) == 20);
// 41 + 77 + 8 + 7 + 20 = 153, the number of the last menu entry, end.
static_assert(std::size(kPanels) + std::size(kIcons) + std::size(kShapes) + std::size(kLines) + std::size(kMenu) ==
              kControlCount);

// Merges the kinds' tables into one row per control number; fails to
// compile if a number is missing, repeated or out of range.
template <typename Row, std::size_t N>
consteval void place(std::array<Control, kControlCount>& out, const Row (&rows)[N], Kind kind) {
    // One below the lowest legal number, so that the first row passes the ascending check.
    int previous = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const int n = rows[i].number;
        // Must come before the lookups in out, which use n - 1 as an index.
        if (n < 1 || n > kControlCount) throw "control number out of range";
        // Gaps within a kind are allowed, since another kind may hold the numbers between: kIcons
        // goes from 62 to 64 because the lake is 63, and from 110 to 118 because the river's lines
        // are 111 to 117.
        if (n <= previous) throw "rows of a kind must ascend by control number";
        // An empty name marks a free place. A row therefore needs a name; without one its place
        // would still look free, and merge() would report the number as missing.
        if (!out[n - 1].name.empty()) throw "control number used twice";
        // The last value is the row's position in its own table, which row_of() uses later.
        // Image58 has number 64 and is the 22nd icon row, so out[63] becomes {"Image58", 64,
        // Kind::Image, 21}.
        out[n - 1] = {rows[i].name, n, kind, static_cast<int>(i)};
        previous = n;
    }
}

// The order of the place() calls does not affect the result, as a row's position comes from its
// number alone. The checks after them need all five tables to be in.
consteval std::array<Control, kControlCount> merge() {
    std::array<Control, kControlCount> out{};
    place(out, kPanels, Kind::Picture);
    place(out, kIcons, Kind::Image);
    place(out, kShapes, Kind::Shape);
    place(out, kLines, Kind::Line);
    place(out, kMenu, Kind::Menu);
    // place() sees one row at a time and cannot notice a number that no table uses; such a place
    // still has its empty name here.
    for (const Control& c : out)
        if (c.name.empty()) throw "control number missing";
    // Names must be unique across kinds, not just within one, because find_control() searches them
    // together and returns the first match. Case counts, so "S" would not clash with an "s". The
    // 153 names make 11628 comparisons, spent while compiling.
    for (std::size_t i = 0; i < out.size(); ++i)
        for (std::size_t j = i + 1; j < out.size(); ++j)
            if (out[i].name == out[j].name) throw "control name used twice";
    return out;
}

// A control's position is its number less one: Picture41, number 1, is at index 0 and end, number
// 153, at index 152. control() relies on this.
constexpr std::array<Control, kControlCount> kControls = merge();

// The menu entries are the last controls, and the ones that stack come first.
static_assert(kControls[kStackedCount].kind == Kind::Menu);
// Together with the line above, this pins kStackedCount to 133: kControls[132] is Shape7, the last
// control that stacks, and kControls[133] is size, the first menu entry. A new stacked control
// must therefore be numbered before the menu entries and raise the constant.
static_assert(kControls[kStackedCount - 1].kind != Kind::Menu);

// Collects the entries of level 0 in table order: size, col, reset and end, which are rows 0, 6,
// 18 and 19 of kMenu. It keeps pointers to the rows rather than copies, because drop_down() works
// out a title's position from its address.
consteval std::array<const MenuEntry*, 4> top_level() {
    std::array<const MenuEntry*, 4> out{};
    std::size_t k = 0;
    for (const MenuEntry& e : kMenu) {
        if (e.level != 0) continue;
        // Tested before the write, so a fifth entry stops the build with this message instead of
        // running past the array.
        if (k == out.size()) throw "more than four menu bar entries";
        out[k++] = &e;
    }
    // With too few entries the rest of the array would stay null, and users of menu_bar() follow
    // the pointers without a test.
    if (k != out.size()) throw "fewer than four menu bar entries";
    return out;
}

constexpr std::array<const MenuEntry*, 4> kMenuBar = top_level();

// Reorders the icon names by the number inside the name, which differs from both the control
// number and the row order: Image77 is the first row of kIcons and lands in out[76], while Image1
// is the last row and lands in out[0].
consteval std::array<std::string_view, kIconCount> names_by_icon_number() {
    std::array<std::string_view, kIconCount> out{};
    for (const ImageControl& row : kIcons) {
        const std::string_view prefix = "Image";
        // The loop below takes what follows the prefix for digits, so another prefix has to be
        // refused first.
        if (row.name.substr(0, prefix.size()) != prefix) throw "an image control's name starts with Image";
        int n = 0;
        // Builds the number digit by digit: for "Image36" n goes 0, 3, 36. A name with nothing
        // after the prefix leaves 0, which the next check refuses.
        for (char ch : row.name.substr(prefix.size())) n = n * 10 + (ch - '0');
        // The range is tested first, so out[n - 1] is read for a legal n alone. With 77 rows for
        // 77 numbers, refusing repeats also means that no number is left without a name.
        if (n < 1 || n > kIconCount || !out[n - 1].empty()) throw "icon numbers are 1..77, once each";
        out[n - 1] = row.name;
    }
    return out;
}

constexpr std::array<std::string_view, kIconCount> kIconNames = names_by_icon_number();

// Looks up a panel's file by the panel's name, so that kRepeatedPictures need not spell the file
// again: "Picture21" gives "icons/panel21.ico".
consteval std::string_view panel_picture(std::string_view name) {
    for (const PictureControl& row : kPanels)
        if (row.name == name) return row.picture;
    // As the function runs during compilation, a misspelt panel name stops the build here and
    // cannot turn into an empty file name.
    throw "no such panel";
}

// Each row names a picture file and the icon control whose picture it repeats: the window's icon
// goes with Image64, the picture of panel Picture21 with Image65. The file names are read from the
// tables above, so a renamed file needs no change here.
constexpr RepeatedPicture kRepeatedPictures[] = {
    {.picture = kWindow.icon, .control = "Image64"},
    {.picture = panel_picture("Picture21"), .control = "Image65"},
};

// Gathers the file names used by the tables into one sorted list: 41 for panels, 77 for icons and
// 2 for the window make 120, which kPictureFileCount has to equal. Too many names and too few are
// both refused.
consteval std::array<std::string_view, kPictureFileCount> all_picture_files() {
    std::array<std::string_view, kPictureFileCount> out{};
    std::size_t k = 0;
    auto add = [&](std::string_view file) {
        // The test comes before the write, so the array is not overrun when a table has grown and
        // the constant has not.
        if (k == out.size()) throw "more picture files than kPictureFileCount";
        out[k++] = file;
    };
    for (const PictureControl& row : kPanels) add(row.picture);
    for (const ImageControl& row : kIcons) add(row.picture);
    add(kWindow.icon);
    add(kWindow.second_icon);
    // Must precede the sort: unused places hold empty names, which would move to the front and mix
    // with the real ones.
    if (k != out.size()) throw "fewer picture files than kPictureFileCount";
    // adjacent_find() compares neighbours alone, so equal names have to be brought together first.
    // The order also reaches the callers of picture_files(): names under icons/ come before those
    // under photos/.
    std::sort(out.begin(), out.end());
    // Two rows may not share a file, even where they show the same picture. That is why a repeated
    // picture has its own file name and is listed in kRepeatedPictures.
    if (std::adjacent_find(out.begin(), out.end()) != out.end()) throw "a picture file named twice";
    return out;
}

constexpr std::array<std::string_view, kPictureFileCount> kPictureFiles = all_picture_files();

// Each repeated picture is a file of its own and repeats an icon's.
consteval bool repeats_are_of_icons() {
    for (const RepeatedPicture& r : kRepeatedPictures) {
        // Both must hold for each row: the file appears in kPictureFiles, and the control is an
        // image control whose own file has a different name. A panel's or a shape's name leaves
        // icon false.
        bool file = false, icon = false;
        for (std::string_view f : kPictureFiles) file = file || f == r.picture;
        // Compares names and not contents; whether the two files really hold the same picture is
        // not tested here.
        for (const ImageControl& row : kIcons) icon = icon || (row.name == r.control && row.picture != r.picture);
        if (!file || !icon) return false;
    }
    return true;
}
// The function reports failure by returning false rather than by a throw, so this line is what
// stops the build.
static_assert(repeats_are_of_icons());

}  // namespace

const WindowValues& window() { return kWindow; }
// Rows come in control-number order, which is not the order of the numbers in the names: the first
// is Picture41 and the last Picture1.
std::span<const PictureControl> panels() { return kPanels; }
// The first row is Image77. To go by the number in the name, use icon_name() instead of an index
// into this span.
std::span<const ImageControl> icons() { return kIcons; }
std::span<const ShapeControl> shapes() { return kShapes; }
std::span<const LineControl> lines() { return kLines; }
// Both levels in one flat list, where a title is followed directly by its entries. menu_bar() and
// drop_down() give the two levels apart.
std::span<const MenuEntry> menu_entries() { return kMenu; }
std::span<const Control> controls() { return kControls; }

const Control& control(int number) {
    if (number < 1 || number > kControlCount) std::abort();
    return kControls[static_cast<std::size_t>(number - 1)];
}

// An unknown name is not fatal here, unlike an unknown number in control(): the result is null and
// the caller has to test it. The match is exact, so "S" finds entry 138 and "s" finds nothing.
const Control* find_control(std::string_view name) {
    const auto it =
        std::find_if(kControls.begin(), kControls.end(), [name](const Control& c) { return c.name == name; });
    return it == kControls.end() ? nullptr : &*it;
}

namespace {
// Goes from a merged entry back to its full row. The index counts within one kind's table and
// means nothing in another: 21 is Image58 in kIcons but Picture21 in kPanels.
template <typename Row, std::size_t N>
const Row& row_of(const Control& c, Kind kind, const Row (&rows)[N]) {
    // Without this test a control of the wrong kind would quietly yield an unrelated row, or one
    // past the end of a shorter table.
    if (c.kind != kind) std::abort();
    // The index is not tested again; it is in range for entries made by place(), so a Control
    // should come from control(), controls() or find_control().
    return rows[c.index];
}
}  // namespace

const PictureControl& panel_of(const Control& c) { return row_of(c, Kind::Picture, kPanels); }
const ImageControl& icon_of(const Control& c) { return row_of(c, Kind::Image, kIcons); }
const ShapeControl& shape_of(const Control& c) { return row_of(c, Kind::Shape, kShapes); }
const LineControl& line_of(const Control& c) { return row_of(c, Kind::Line, kLines); }
// Returns the row inside kMenu itself, so the result can be passed on to drop_down().
const MenuEntry& menu_of(const Control& c) { return row_of(c, Kind::Menu, kMenu); }

// The kind has to be tested before panel_of() is called, because that ends the program for any
// other kind.
bool initially_visible(const Control& c) {
    // Only picture controls store a flag; a control without one is visible.
    return c.kind == Kind::Picture ? panel_of(c).visible : true;
}

// Gives the area a control covers, in twips. Panels, icons and shapes store theirs; a line stores
// two ends and a width, from which its area is worked out.
TwipRect bounds(const Control& c) {
    switch (c.kind) {
        case Kind::Picture:
            return panel_of(c).rect;
        case Kind::Image:
            return icon_of(c).rect;
        case Kind::Shape:
            return shape_of(c).rect;
        case Kind::Line: {
            // Line5 runs from (2400, 3120) to (2520, 3360) and is 2 pixels wide: pad is (2 / 2 +
            // 1) * 15 = 30, so the result is {2370, 3090, 180, 300}. For an odd width the division
            // rounds down: 7 pixels give 3 + 1 = 4, or 60 twips.
            const LineControl& l = line_of(c);
            // Half the width on every side, plus a pixel for rounding.
            const int pad = (l.width_px / 2 + 1) * kTwipsPerPixel;
            // Taking the smaller end keeps the result independent of the line's direction. Line4
            // starts at x 2640 and ends at 2280, so its left is 2280 - 30 = 2250.
            const int left = std::min(l.start.x, l.end.x) - pad;
            const int top = std::min(l.start.y, l.end.y) - pad;
            // The last two values are sizes, not corners. Left and top already include one pad, so
            // subtracting them from the padded far end puts the margin on both sides.
            return {left, top, std::max(l.start.x, l.end.x) + pad - left, std::max(l.start.y, l.end.y) + pad - top};
        }
        // Menu entries belong to the menu bar and take up no part of the client area, so they get
        // an empty rectangle.
        case Kind::Menu:
            return {0, 0, 0, 0};
    }
    // Not reached for the five kinds above. As the switch has no default, a compiler that warns
    // about unhandled enum values can point out a new kind.
    std::abort();
}

// Takes the number in the icon's name, not a control number. icon_name(64) is "Image64", which is
// control 56, while control(64) is Image58. Pass the result to find_control() to reach the
// control. Numbers outside the range end the program.
std::string_view icon_name(int icon_number) {
    if (icon_number < 1 || icon_number > kIconCount) std::abort();
    return kIconNames[static_cast<std::size_t>(icon_number - 1)];
}

std::span<const RepeatedPicture> repeated_pictures() { return kRepeatedPictures; }
// Sorted and free of repeats, as all_picture_files() has checked.
std::span<const std::string_view> picture_files() { return kPictureFiles; }

// The pointers lead into kMenu, so a dereferenced one is a valid argument for drop_down().
std::span<const MenuEntry* const> menu_bar() { return kMenuBar; }

// Returns the entries below a title as a part of kMenu, without copying. It relies on the table's
// order: a title's entries follow it directly and have a higher level.
std::span<const MenuEntry> drop_down(const MenuEntry& title) {
    // A plain entry such as reset or end has nothing below it and gives an empty span.
    if (!title.drop_down) return {};
    const std::span<const MenuEntry> all = kMenu;
    // The position comes from the address, so title must be a row of kMenu itself, as menu_bar(),
    // menu_entries() and menu_of() return it. A copy lies outside the table and the subtraction
    // would be meaningless.
    const auto first = static_cast<std::size_t>(&title - all.data()) + 1;
    // Moves on until an entry is no deeper than the title, or the table ends. For size, first is 1
    // and last stops at 6, where col has level 0, so five entries result; for col they are 7 and
    // 18, which makes eleven.
    std::size_t last = first;
    while (last < all.size() && all[last].level > title.level) ++last;
    return all.subspan(first, last - first);
}

}  // namespace fenmo
