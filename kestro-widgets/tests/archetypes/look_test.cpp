/*
 * Pins down where and in what order widgets draw, using the default sizes the factory gives them.
 * The helper paints a widget on a fresh recorder with the loaded styles and returns the recorded
 * calls. The tests mostly look at the last call, since what is drawn last lies on top, or filter
 * the calls by operation. Text is 7 pixels a character here, which explains many of the
 * coordinates.
 */
#include <gtest/gtest.h>

#include "kestro/factory/factory.hpp"
#include "kestro/style/theme.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro {
namespace {

using enum test::Op;

test::RecordingPainter painted(Widget& widget) {
    test::RecordingPainter painter;
    widget.paint(painter, test::loaded_styles());
    return painter;
}

TEST(ButtonLook, CaptionIsCentredUntilItIsTooWide) {
    const auto button = create_widget("GtkButton");
    button->set_text("OK");
    EXPECT_EQ(painted(*button).calls.back().box, (Rect{68, 22}));
    button->set_text(std::string(19, 'x'));
    // "OK" is centred on 68 + 7 = 75. Nineteen characters are 133 pixels wide and would start near
    // 8, so the margin of 10 holds instead.
    EXPECT_EQ(painted(*button).calls.back().box.x, 10);
}

TEST(ButtonLook, ThemedDefaultMarkerLiesUnderTheCaption) {
    // The theme applies for the lifetime of this object, so the later tests do not see it.
    const ScopedTheme theme("nord");
    const auto button = create_widget("GtkButton");
    button->set_text("OK");
    button->set_default(true);
    const auto painter = painted(*button);
    EXPECT_EQ(painter.calls_of(Shape).size(), 2U);
    EXPECT_EQ(painter.calls.back().text, "OK");
}

TEST(CheckLook, MarkFollowsTheAlignment) {
    const auto check = create_widget("TCheckBox");
    check->set_active(true);
    // A negative height means the stroke rises, here from (15, 31) to (32, 5).
    EXPECT_EQ(painted(*check).calls.back().box, (Rect{15, 31, 17, -26}));
    check->set_alignment(1);
    // This has to come before set_inconsistent, which is otherwise ignored.
    check->set_allow_grayed(true);
    check->set_inconsistent(true);
    EXPECT_EQ(painted(*check).calls.back().box, (Rect{120, 18, 22, 0}));
}

TEST(LabelLook, TextStandsBesideTheIconWithoutItsMarkers) {
    const auto label = create_widget("GtkLabel");
    // A single & is a marker and disappears, a doubled one leaves one &, and the one at the end is
    // dropped.
    label->set_text("&A && B&");
    const std::vector<test::DrawCall> expected{{Image, {2, 7, 16, 16}}, {Text, {22, 20}, 0x3C3C3C, "A & B"}};
    EXPECT_EQ(painted(*label).calls, expected);

    // An alignment beyond 1 acts as 1: the text ends 2 pixels before the right edge, at 180 - 2 -
    // 35 = 143.
    label->set_xalign(1.7);
    label->set_style_name("own");
    const auto painter = painted(*label);
    EXPECT_EQ(painter.calls_of(Image).at(0).box.x, 12);
    EXPECT_EQ(painter.calls.back().box.x, 180 - 2 - 35);
}

TEST(DisplayLook, IconGrowsByWholeFactors) {
    // Five times the 16 pixel icon is 80. The temporary widget lives until the whole statement has
    // ended.
    EXPECT_EQ(painted(*create_widget("TImage")).calls.at(0).box, (Rect{60, 5, 80, 80}));
    EXPECT_EQ(painted(*create_widget("GtkSeparator")).calls.at(0).box, (Rect{0, 15, 180, 0}));
}

TEST(EntryLook, PasswordIsMaskedAndTheCaretFollowsIt) {
    const auto entry = create_widget("TEdit");
    entry->set_placeholder_text("hint");
    EXPECT_EQ(painted(*entry).calls.back().color, 0x999999U);
    entry->set_text("pé1");
    entry->set_password(true);
    entry->set_focused(true);
    entry->key_press(NavKey::Left, {});
    const auto painter = painted(*entry);
    EXPECT_EQ(painter.texts(), std::vector<std::string>{"***"});
    // Three characters give three stars although é takes two bytes. Left puts the caret after the
    // second star, at 4 + 2 x 7 = 18.
    EXPECT_EQ(painter.calls.back().box, (Rect{18, 3, 0, 24}));
}

TEST(RangeLook, ThumbAndTextShowTheValue) {
    const auto range = create_widget("GtkScale");
    range->set_value(25);
    EXPECT_EQ(painted(*range).calls_of(DrawRect).back().box, (Rect{39, 2, 22, 26}));

    range->set_range(-10, 10);
    // Halves round away from zero, so -2.5 gives -3, and a value that rounds to zero loses its
    // sign.
    const std::tuple<double, int, std::string> cases[] = {{-2.5, 0, "-3"}, {-0.2, 0, "0"}, {1.0 / 3, 2, "0.33"}};
    for (const auto& [value, digits, text] : cases) {
        range->set_value(value);
        range->set_digits(digits);
        EXPECT_EQ(painted(*range).calls.back().text, text);
    }
    range->set_digits(2'000'000'000);
    // The digits are capped: "0." and 65535 places make 65537 characters.
    EXPECT_EQ(painted(*range).calls.back().text.size(), 65537U);
}

TEST(ListLook, ShowsTheRowsThatFitOrOnlyACombosChoice) {
    const std::vector<std::string> items{"a", "b", "c", "d", "e"};
    const auto list = create_widget("TListBox");
    list->set_items(items);
    EXPECT_EQ(painted(*list).texts(), std::vector(items.begin(), items.begin() + 4));

    const auto combo = create_widget("TComboBox");
    combo->set_items(items);
    combo->select(2);
    const auto painter = painted(*combo);
    EXPECT_EQ(painter.calls_of(Text), (std::vector<test::DrawCall>{{Text, {4, 14}, 0x3C3C3C, "c"}}));
    EXPECT_EQ(painter.calls_of(FillRect).back().box, (Rect{1, 0, 178, 20}));
}

}  // namespace
}  // namespace kestro
