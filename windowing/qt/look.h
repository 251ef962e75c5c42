// How the window draws what its description leaves open. One choice for
// all controls of a kind; the README lists the same choices.
#pragma once

#include <QColor>
#include <QPoint>

namespace windowing::look {

// Menus and the message box: half-width katakana and the kanji need a
// Japanese font.
inline constexpr const char* kFontFamily = "Noto Sans CJK JP";
inline constexpr int kFontPointSize = 10;

// Shapes: a solid outline one layout pixel wide, inside the shape's box.
inline constexpr double kOutlineWidth = 1.0;
// Curved shapes and lines are antialiased; rectangles and pictures are not.
inline constexpr bool kSmoothCurves = true;
// A circle in a box that is not square takes the shorter side as its
// diameter and sits in the middle of the box.
inline constexpr bool kCircleCentredInBox = true;
// Lines keep their width in device pixels at any scale, with round ends
// and joins so the river's pieces meet without gaps.
inline constexpr bool kLineWidthInDevicePixels = true;
// Photo panels have no frame; a picture smaller than its panel leaves
// strips of this colour along the right and bottom edges.
inline const QColor kPanelBackground{0xC0, 0xC0, 0xC0};
// Stretched icons and pictures at a device pixel ratio above 1 are scaled
// by repeating pixels, so icons stay crisp.
inline constexpr bool kSmoothPictureScaling = false;
// The window's second icon is a picture of the client area: at its own
// size in the top-left corner, above the back colour and beneath every
// control. The pointer stays the desktop's own, so nothing hides what it
// points at.
inline constexpr QPoint kSecondIconAt{0, 0};

}  // namespace windowing::look
