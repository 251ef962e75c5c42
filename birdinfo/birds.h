// Per bird icon: the message its click shows and the photo panels that
// come up once the message is closed.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace birdinfo {

struct Bird {
    int icon;  // the number in the icon's name
    std::string_view message;
    std::array<std::string_view, 3> photos{};  // unused places are empty

    std::span<const std::string_view> photo_list() const;
};

inline constexpr int kBirdCount = 77;

std::span<const Bird> birds();  // in icon-number order
const Bird& bird(int icon);

// What every bird icon's click does with its own row.
void show_bird(int icon);
// What every photo panel's click does.
void hide_panel(std::string_view panel);

}  // namespace birdinfo
