/*
 * Holds one fixed table of icon numbers per menu entry and turns an entry into a set of visible
 * bird icons. An entry name leads to its table row, and the row's membership test then decides the
 * visibility of each icon in one pass. No current choice is stored here; the icons' visibility
 * flags are the sole result.
 */
#include "featuresearch/features.h"

#include <algorithm>

#include "description/description.h"
#include "windowing/services.h"

namespace featuresearch {
namespace {

using enum FeatureKind;

// Membership is table data; it is not derived from the birds' lengths.
constexpr Feature kFeatures[] = {
    {.entry = "ll",
     .kind = SizeClass,
     .members = {2, 4, 36, 41, 60, 61, 62, 63, 64, 65, 67, 68, 72, 73, 74, 75, 76, 77}},
    {.entry = "l", .kind = SizeClass, .members = {1, 7, 8, 11, 12, 15, 22, 37, 38, 39, 40, 46, 50, 58, 59, 66, 71}},
    {.entry = "m",
     .kind = SizeClass,
     .members = {3, 10, 14, 19, 20, 21, 23, 29, 30, 34, 35, 42, 44, 45, 51, 53, 55, 56, 70}},
    {.entry = "S", .kind = SizeClass, .members = {5, 6, 9, 13, 16, 17, 24, 25, 26, 28, 32, 33, 47, 48, 49, 52, 54}},
    {.entry = "ss", .kind = SizeClass, .members = {18, 27, 31}},
    {.entry = "red", .kind = Colour, .members = {10, 12, 14, 25, 29, 32, 34, 48, 52, 56}},
    {.entry = "blue", .kind = Colour, .members = {7, 10, 16, 33, 50, 51}},
    {.entry = "green", .kind = Colour, .members = {15, 27}},
    {.entry = "yellow", .kind = Colour, .members = {17, 26, 35, 45}},
    {.entry = "onaga", .kind = BirdType, .members = {7, 9, 44, 45, 50}},
    {.entry = "huku", .kind = BirdType, .members = {1, 2, 3, 58}},
    {.entry = "water", .kind = BirdType, .members = {10, 11, 12, 55}},
    {.entry = "wat", .kind = BirdType, .members = {37, 59, 60, 61, 62, 63, 64, 65, 68, 71, 72, 73}},
    {.entry = "kiji", .kind = BirdType, .members = {36, 41}},
    {.entry = "turu", .kind = BirdType, .members = {67, 76, 77}},
    {.entry = "ki", .kind = BirdType, .members = {6, 14, 15}},
};

static_assert(std::size(kFeatures) == 16);

// Checks at compile time what the list readers rely on: numbers rise without duplicates and stay
// within 1..77. The entry "m" fills all 19 places, so its list has no closing 0.
consteval bool members_ascend() {
    for (const Feature& f : kFeatures) {
        int previous = 0;
        for (int n : f.members) {
            if (n == 0) break;
            if (n <= previous || n > fenmo::kIconCount) return false;
            previous = n;
        }
    }
    return true;
}
static_assert(members_ascend());

// Writes all 77 flags, hidden ones too, so choices replace each other: green after red leaves just
// 15 and 27 visible.
void set_all(auto visible) {
    for (int n = 1; n <= fenmo::kIconCount; ++n) windowing::set_visible(fenmo::icon_name(n), visible(n));
}

}  // namespace

// Without the test for 0, the padding of a shorter list would count as a member.
bool Feature::has(int icon) const {
    return icon != 0 && std::find(members.begin(), members.end(), icon) != members.end();
}

int Feature::count() const {
    return static_cast<int>(std::count_if(members.begin(), members.end(), [](int n) { return n != 0; }));
}

std::span<const Feature> features() { return kFeatures; }

// Matches the whole name, case included; an unknown name gives null.
const Feature* find_feature(std::string_view entry) {
    for (const Feature& f : kFeatures)
        if (f.entry == entry) return &f;
    return nullptr;
}

void choose(const Feature& f) {
    set_all([&f](int n) { return f.has(n); });
}

void reset() {
    set_all([](int) { return true; });
}

}  // namespace featuresearch
