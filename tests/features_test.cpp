/*
 * Checks the feature table against the menu description, against fixed sets of icon numbers and
 * against the window layout. The tests turn a table row into the set of icon numbers it accepts,
 * through members(), and then compare sizes, overlaps or whole sets. The lake test works out its
 * set from control rectangles alone, so the table and the layout have to agree.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "description/description.h"
#include "featuresearch/features.h"

using featuresearch::FeatureKind;
using featuresearch::features;
using featuresearch::find_feature;

namespace {

// Probes the numbers from 1 to kIconCount one by one. The entry must name a table row, because the
// pointer from find_feature is dereferenced as it comes.
std::set<int> members(std::string_view entry) {
    std::set<int> out;
    for (int n = 1; n <= fenmo::kIconCount; ++n)
        if (find_feature(entry)->has(n)) out.insert(n);
    return out;
}

}  // namespace

TEST(Features, OneRowPerFeatureEntryInMenuOrder) {
    std::vector<std::string_view> entries;
    for (const auto& title : fenmo::menu_bar())
        for (const auto& e : fenmo::drop_down(*title)) entries.push_back(e.name);
    // The sizes must match before the loop, which indexes features() by positions in entries.
    ASSERT_EQ(features().size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(features()[i].entry, entries[i]);
    // Both names occur in the menus but have no row, so the lookup gives null for them.
    EXPECT_EQ(find_feature("reset"), nullptr);
    EXPECT_EQ(find_feature("size"), nullptr);
}

TEST(Features, SizeClassesAreDisjointAndMissThreeBirds) {
    std::map<int, int> classes_of;
    std::vector<int> counts;
    for (const auto& f : features()) {
        if (f.kind != FeatureKind::SizeClass) continue;
        counts.push_back(f.count());
        for (int n : members(f.entry)) ++classes_of[n];
    }
    EXPECT_EQ(counts, (std::vector<int>{18, 17, 19, 17, 3}));
    // The five counts add up to 74, which is 77 icons less the three named below. With 74 distinct
    // icons, no icon can be in two classes.
    EXPECT_EQ(classes_of.size(), 74u);
    for (const auto& [icon, k] : classes_of) EXPECT_EQ(k, 1) << icon;
    for (int n : {43, 57, 69}) EXPECT_EQ(classes_of.count(n), 0u) << n;
}

TEST(Features, ColoursAndTypesOverlapAsTabled) {
    std::map<int, int> in;
    for (const auto& f : features())
        if (f.kind != FeatureKind::SizeClass)
            for (int n : members(f.entry)) ++in[n];
    std::map<int, int> birds_by_count;
    for (int n = 1; n <= fenmo::kIconCount; ++n) ++birds_by_count[in.count(n) ? in[n] : 0];
    // The groups add up to 30 + 40 + 6 + 1 = 77 icons.
    EXPECT_EQ(birds_by_count, (std::map<int, int>{{0, 30}, {1, 40}, {2, 6}, {3, 1}}));
    EXPECT_EQ(in[10], 3);
    for (int n : {7, 12, 14, 15, 45, 50}) EXPECT_EQ(in[n], 2) << n;
    for (int n : {43, 57, 69})
        for (const auto& f : features()) EXPECT_FALSE(f.has(n)) << f.entry << " " << n;
}

TEST(Features, SampleMemberships) {
    EXPECT_EQ(members("ss"), (std::set<int>{18, 27, 31}));
    EXPECT_EQ(members("green"), (std::set<int>{15, 27}));
    EXPECT_EQ(members("kiji"), (std::set<int>{36, 41}));
    EXPECT_EQ(members("water"), (std::set<int>{10, 11, 12, 55}));
    EXPECT_EQ(members("turu"), (std::set<int>{67, 76, 77}));
    EXPECT_EQ(members("red"), (std::set<int>{10, 12, 14, 25, 29, 32, 34, 48, 52, 56}));
}

TEST(Features, WaterBirdsAreTheIconsOnTheLake) {
    // The lake is an oval; an icon is on it when its centre is inside.
    const auto& lake = fenmo::shape_of(*fenmo::find_control("Shape8"));
    const double cx = lake.rect.left + lake.rect.width / 2.0, cy = lake.rect.top + lake.rect.height / 2.0;
    const double rx = lake.rect.width / 2.0, ry = lake.rect.height / 2.0;
    std::set<int> on_lake;
    for (int n = 1; n <= fenmo::kIconCount; ++n) {
        const auto r = fenmo::icon_of(*fenmo::find_control(fenmo::icon_name(n))).rect;
        // Dividing the distance from the centre by the two radii turns the oval into a circle of
        // radius 1. A centre exactly on the edge gives 1 and counts as outside.
        const double x = (r.left + r.width / 2.0 - cx) / rx, y = (r.top + r.height / 2.0 - cy) / ry;
        if (x * x + y * y < 1) on_lake.insert(n);
    }
    EXPECT_EQ(members("wat"), on_lake);
    EXPECT_EQ(on_lake.size(), 12u);
}
