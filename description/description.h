// The built-in description of the main window: the window's own values, its
// 153 controls in control-number order and the menu tree. Everything here is
// constant; only the visibility flags of the created controls ever change.
// Everything else of the program reads it, so it includes nothing of the
// program's own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace fenmo {

// Every position and size is in twips; the layout was made at 15 per pixel.
inline constexpr int kTwipsPerPixel = 15;

struct TwipPoint {
    int x;
    int y;
    friend constexpr bool operator==(TwipPoint, TwipPoint) = default;
};

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool contains(TwipPoint p) const { return p.x >= left && p.x < right() && p.y >= top && p.y < bottom(); }
    friend constexpr bool operator==(TwipRect, TwipRect) = default;
};

// A colour as the description stores it: 0x00BBGGRR.
struct Colour {
    std::uint32_t bgr;
    constexpr int red() const { return static_cast<int>(bgr & 0xFF); }
    constexpr int green() const { return static_cast<int>((bgr >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>((bgr >> 16) & 0xFF); }
    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kSky{0x00C0C000};
inline constexpr Colour kCyan{0x00FFFF00};
inline constexpr Colour kGreen{0x00008000};
inline constexpr Colour kDarkGreen{0x00004000};
inline constexpr Colour kOlive{0x00008080};
inline constexpr Colour kSilver{0x00C0C0C0};

enum class Kind { Picture, Image, Shape, Line, Menu };

// A photo panel. Pictures are named by their built-in picture file.
struct PictureControl {
    std::string_view name;
    int number;
    TwipRect rect;
    std::string_view picture;
    int tab;
    bool visible = false;
};

// A bird icon. The background is the landscape colour under the icon, which
// the icon's picture repeats around the bird.
struct ImageControl {
    std::string_view name;
    int number;
    TwipRect rect;
    bool stretch = false;
    std::string_view picture;
    Colour background;
};

enum class ShapeKind { Rectangle, Oval, Circle };
enum class FillStyle { None, Solid };

struct ShapeControl {
    std::string_view name;
    int number;
    ShapeKind shape = ShapeKind::Rectangle;
    TwipRect rect;
    std::optional<Colour> back = std::nullopt;
    Colour border;
    std::optional<Colour> fill = std::nullopt;
    bool opaque = false;
    FillStyle fill_style = FillStyle::None;
};

// A line's width is in screen pixels, not twips.
struct LineControl {
    std::string_view name;
    int number;
    TwipPoint start;
    TwipPoint end;
    Colour border;
    int width_px;
};

// Level 0 entries make up the menu bar; level 1 entries belong to the
// drop-down title before them.
struct MenuEntry {
    std::string_view name;
    int number;
    std::string_view caption;
    int level = 0;
    bool drop_down = false;
};

struct WindowValues {
    std::string_view name;
    std::string_view caption;
    TwipRect client;  // left and top place the client area on the screen
    Colour back;
    std::string_view icon;
    std::uint8_t setting;
    std::string_view text;
    std::string_view tag;
    Colour second_colour;
    std::string_view second_icon;
};

// One row per control, in control-number order; index points into the
// table of its kind.
struct Control {
    std::string_view name;
    int number;
    Kind kind;
    int index;
};

inline constexpr int kControlCount = 153;
// Controls 1..133 stack in the client area, number 1 on top.
inline constexpr int kStackedCount = 133;

const WindowValues& window();

std::span<const PictureControl> panels();   // control numbers 1..41
std::span<const ImageControl> icons();      // in control-number order
std::span<const ShapeControl> shapes();     // in control-number order
std::span<const LineControl> lines();       // in control-number order
std::span<const MenuEntry> menu_entries();  // control numbers 134..153

// All 153 controls, element i holding control number i + 1.
std::span<const Control> controls();
const Control& control(int number);
const Control* find_control(std::string_view name);

const PictureControl& panel_of(const Control& c);
const ImageControl& icon_of(const Control& c);
const ShapeControl& shape_of(const Control& c);
const LineControl& line_of(const Control& c);
const MenuEntry& menu_of(const Control& c);

bool initially_visible(const Control& c);

// Bird icons by icon number, the number in the name: 36 gives "Image36".
inline constexpr int kIconCount = 77;
std::string_view icon_name(int icon_number);

// The bounds of what a control covers in the client area, in twips. A
// line's bounds include its width.
TwipRect bounds(const Control& c);

// A picture file that holds, byte for byte, the picture of a control: the
// window icon is Image64's picture, and Picture21 holds Image65's.
struct RepeatedPicture {
    std::string_view picture;
    std::string_view control;
};
std::span<const RepeatedPicture> repeated_pictures();

// Every picture file that the description names, once each, sorted: the
// program's built-in pictures.
inline constexpr int kPictureFileCount = 120;
std::span<const std::string_view> picture_files();

// The menu tree: the menu bar's entries in order, and each drop-down
// title's entries in order (empty for a command entry).
std::span<const MenuEntry* const> menu_bar();
std::span<const MenuEntry> drop_down(const MenuEntry& title);

}  // namespace fenmo
