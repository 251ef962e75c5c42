#pragma once
#include <QColor>
#include <array>

// The standard 16-colour Windows palette, in palette-index order.
namespace pal {
enum Index : int {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
    Auto = -1,  // pick the nearest palette colour
};

extern const std::array<QRgb, 16> colours;

// Nearest palette index to rgb, never returning `avoid` (pass -1 to allow all).
int nearest(QRgb rgb, int avoid = -1);
}  // namespace pal
