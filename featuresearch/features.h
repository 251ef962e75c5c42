// The sixteen features of the menu and the birds that have each, and the
// reset that brings every bird icon back.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace featuresearch {

enum class FeatureKind { SizeClass, Colour, BirdType };

struct Feature {
    std::string_view entry;  // the menu entry's name
    FeatureKind kind;
    std::array<int, 19> members{};  // icon numbers, ascending; 0 ends the list

    bool has(int icon) const;
    int count() const;
};

std::span<const Feature> features();  // in menu order
const Feature* find_feature(std::string_view entry);

// Sets every bird icon visible exactly when the bird has the feature.
void choose(const Feature& f);
// Sets every bird icon visible.
void reset();

}  // namespace featuresearch
