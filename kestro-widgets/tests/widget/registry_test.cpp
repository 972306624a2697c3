/*
 * Pins the contents of the widget registry and its lookups by name. The family, category and
 * archetype counts each add up to 563 entries, so a new kind has to raise one number in each of
 * the three lists.
 */
#include "kestro/widget/registry.hpp"

#include <gtest/gtest.h>

namespace kestro {
namespace {

TEST(Registry, HoldsTheKindsOfEveryFamilyCategoryAndArchetype) {
    // The prefix is case-sensitive, so gtk matches nothing.
    const std::pair<const char*, std::size_t> families[] = {{"Gtk", 102},  {"T", 90},    {"X", 18}, {"Ind", 250},
                                                            {"Stock", 37}, {"Inst", 66}, {"gtk", 0}};
    for (const auto& [family, count] : families) {
        EXPECT_EQ(registry_entries_in_family(family).size(), count) << family;
    }

    std::vector<std::size_t> by_category(11);
    for (const RegistryEntry& entry : registry_entries()) {
        // at() throws for an index above 10, so an entry outside the eleven categories fails the
        // test instead of writing past the list.
        ++by_category.at(entry.category_index);
    }
    EXPECT_EQ(by_category, (std::vector<std::size_t>{28, 34, 24, 33, 28, 10, 17, 16, 20, 287, 66}));
    EXPECT_EQ(registry_entries_in_category("Misc / X").size(), 20U);

    const std::size_t by_archetype[] = {21, 18, 7, 14, 13, 37, 53, 36, 250, 49, 25, 22, 1, 1, 15, 1, 0};
    for (std::size_t i = 0; i < std::size(by_archetype); ++i) {
        EXPECT_EQ(registry_count_by_archetype(static_cast<Archetype>(i)), by_archetype[i]) << i;
    }
}

TEST(Registry, FindsKindsByExactName) {
    EXPECT_EQ(widget_index("GtkAboutDialog"), 0U);
    // 562 is the last index, as there are 563 entries.
    EXPECT_EQ(widget_index("XVerticalBar"), 562U);
    // Case and a trailing space count. Z would sort behind XVerticalBar, so a lookup in name order
    // must stop at the end.
    for (const char* name : {"", "gtkbutton", "GtkButton ", "Z"}) {
        EXPECT_EQ(find_registry_entry(name), nullptr) << name;
    }
    EXPECT_EQ(find_widget_info("XDebugTransport").value().width, 560);
    EXPECT_EQ(find_registry_entry("TListView")->base_name, "ListView");
    // The base is the indicator's name without the word for its line, and the output number tells
    // which line is meant.
    EXPECT_EQ(find_registry_entry("IndAlligatorTeeth")->base_name, "Alligator");
    EXPECT_EQ(find_registry_entry("IndAlligatorTeeth")->output, 1U);
}

}  // namespace
}  // namespace kestro
