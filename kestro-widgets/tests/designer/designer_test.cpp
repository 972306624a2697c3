#include <gtest/gtest.h>

#include "kestro/designer/properties.hpp"
#include "kestro/designer/signals.hpp"

namespace kestro::designer {
namespace {

TEST(Designer, DescribesProperties) {
    const PropDescriptor* width = find_property("Entry", "width-chars");
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(std::tuple(width->kind, width->min, width->max, width->default_value),
              std::tuple(PropKind::Int, -1, 1000, "-1"));
    EXPECT_EQ(find_property("Entry", "Width-chars"), nullptr);
    EXPECT_EQ(class_properties("GroupBox").data(), class_properties("Frame").data());
    EXPECT_TRUE(class_properties("Canvas").empty());

    const PropDescriptor* side = find_property("Checkbutton", "alignment");
    EXPECT_EQ(side->values_name, "kOrientationValues");
    EXPECT_EQ(side->choices.back(), "Right");
    EXPECT_EQ(side->choice_values.back(), 1);
    EXPECT_EQ(enum_choices("kAlignValues").value().symbols.back(), "CLIENT");
    EXPECT_FALSE(enum_choices(""));
}

TEST(Designer, ReadsValuesByKind) {
    using enum PropKind;
    const std::tuple<PropKind, std::string_view, PropValue> cases[] = {
        {Int, "+42", std::int64_t{42}}, {Int, "-", std::int64_t{0}}, {Bool, "true", true},
        {Bool, "TRUE", false},          {Float, "2.5e1", 25.0},      {Color, "##ff", 0xFFU},
        {Color, "#123456789", 0U},      {Choice, "-3", -3},          {Text, "true", std::string("true")},
    };
    for (const auto& [kind, text, value] : cases) {
        EXPECT_EQ(parse_prop_value(kind, text), value) << text;
    }
}

TEST(Designer, DescribesSignals) {
    ASSERT_EQ(signals_for("TreeView").size(), 2U);
    EXPECT_EQ(signals_for("TreeView").front().kind, SignalKind::RowActivated);
    EXPECT_EQ(signals_for("Shape").front().draw_flag, 1);
    EXPECT_EQ(signals_for("Canvas").front().draw_flag, 0);
    EXPECT_TRUE(signals_for("Label").empty());
    EXPECT_EQ(parse_signal_kind("CellChanged"), SignalKind::CellChanged);
    EXPECT_EQ(parse_signal_kind("Spreadsheet"), SignalKind::Unknown);
}

}  // namespace
}  // namespace kestro::designer
