/*
 * Drives the basic widgets with pointer and key input and reads back their state. Each test builds
 * one widget in the same 200 x 100 box and sends it a sequence of events, so a later expectation
 * depends on the focus, caret, drag or selection left by earlier lines. Two helpers turn a click
 * and a typed character into the widget calls. Callbacks and activation counts show whether the
 * widget or one of its children acted on an event.
 */
#include <gtest/gtest.h>

#include "kestro/archetypes/button.hpp"
#include "kestro/archetypes/check.hpp"
#include "kestro/archetypes/container.hpp"
#include "kestro/archetypes/display.hpp"
#include "kestro/archetypes/entry.hpp"
#include "kestro/archetypes/list.hpp"
#include "kestro/archetypes/range.hpp"

namespace kestro {
namespace {

using Texts = std::vector<std::string>;

constexpr Rect kBox{0, 0, 200, 100};

bool click(Widget& widget, int x, int y) {
    // The answer is that of the press alone; the release is sent even after a refused press, and
    // its result is dropped.
    const bool taken = widget.mouse_press(x, y, kLeftButton);
    widget.mouse_release(x, y, kLeftButton);
    return taken;
}

bool type(Widget& widget, char ch) {
    return widget.key_press(nav_key(static_cast<std::uint32_t>(ch), ch), ch);
}

TEST(Button, StandardKindsBringCaptionAndResult) {
    ButtonWidget button("TButton", "Button", kBox);
    button.set_kind(3);
    // The second kind must win over the first, so the caption, the result and the stored kind are
    // those of 12.
    button.set_kind(12);
    EXPECT_EQ(button.text(), "Yes");
    EXPECT_EQ(button.settings().modal_result, 6);
    EXPECT_EQ(button.settings().kind, 12);
    EXPECT_FALSE(button.set_bool_property("On", true));
}

TEST(Check, IsToggledByTheUserBeforeItsCallbackRuns) {
    CheckWidget check("TCheckBox", "CheckBox", kBox);
    std::vector<bool> seen;
    check.on_activate = [&] { seen.push_back(check.is_active()); };
    click(check, 5, 5);
    check.activate();
    type(check, ' ');
    // The click turns the mark on before the callback looks, activate() calls back without
    // toggling, and the space turns it off again: true, true, false.
    EXPECT_EQ(seen, (std::vector{true, true, false}));

    // There was no set_allow_grayed(true) before this, so the request is dropped and the state
    // stays as it was.
    check.set_inconsistent(true);
    EXPECT_FALSE(check.settings().inconsistent);
}

TEST(Display, TheInvisibleKindTakesNoInput) {
    DisplayWidget invisible("GtkInvisible", "Invisible", kBox);
    DisplayWidget image("TImage", "Image", kBox);
    EXPECT_FALSE(click(invisible, 5, 5));
    EXPECT_TRUE(click(image, 5, 5));
}

TEST(Entry, EditsWholeCharacters) {
    EntryWidget entry("TEdit", "Edit", kBox);
    entry.set_text("aé€z");
    // The entry has no focus yet, so the key is refused; the click below supplies the focus.
    EXPECT_FALSE(type(entry, 'x'));
    // The caret goes after the second character, which is the third byte. Backspace then takes
    // both bytes of é, and Delete all three of €, leaving "a+z".
    click(entry, 4 + 2 * 8, 5);
    entry.key_press(NavKey::Backspace, {});
    type(entry, '+');
    entry.key_press(NavKey::Delete, {});
    EXPECT_EQ(entry.text(), "a+z");
    EXPECT_FALSE(entry.key_press(NavKey::Enter, {}));
    EXPECT_EQ(entry.activation_count(), 0U);

    // Writing the text directly goes past set_text and leaves the caret beyond the end of the now
    // empty text. The next key has to insert at a valid place.
    entry.base_mut().text = "";
    type(entry, 'k');
    EXPECT_EQ(entry.text(), "k");
    EXPECT_EQ(entry.cursor(), 1U);
}

TEST(Entry, FiltersAndLimitsWhatItIsGiven) {
    EntryWidget entry("TEdit", "Edit", kBox);
    entry.set_char_case(1);
    entry.set_max_length(3);
    entry.set_text("aébcd");
    entry.set_focused(true);
    // The entry already holds three characters in four bytes, so the limit counts characters. A
    // key that finds no room is still taken, unlike the letter refused by the number filter below.
    EXPECT_TRUE(type(entry, 'x'));
    EXPECT_EQ(entry.text(), "AéB");

    entry.set_numbers_only(true);
    entry.set_text("a1é2");
    EXPECT_FALSE(type(entry, 'x'));
    EXPECT_TRUE(type(entry, '7'));
    EXPECT_EQ(entry.text(), "127");
}

TEST(Range, FollowsADragAndTheKeys) {
    RangeWidget range("GtkScale", "Scale", kBox);
    EXPECT_FALSE(range.mouse_move(50, 5));
    range.mouse_press(50, 5, kLeftButton);
    // 50 of 200 pixels is a quarter of the default 0 to 100.
    EXPECT_EQ(range.value(), 25);
    range.mouse_move(999, 5);
    EXPECT_EQ(range.value(), 100);
    range.set_orientation(true);
    range.mouse_move(0, 25);
    // Upright, the top is the maximum: 25 of 100 pixels down leaves 75. The drag begins before the
    // turn and goes on after it.
    EXPECT_EQ(range.value(), 75);
    EXPECT_TRUE(range.mouse_release(0, 0, kLeftButton));
    EXPECT_FALSE(range.mouse_release(0, 0, kLeftButton));

    range.key_press(NavKey::PageDown, {});
    range.key_press(NavKey::Up, {});
    // A page is 10 and a step is 1, so 75 - 10 + 1 gives 66.
    EXPECT_EQ(range.value(), 66);
    range.set_minimum(150);
    // A minimum above the maximum of 100 is accepted and lifts the value to 150, yet End still
    // goes to 100.
    EXPECT_EQ(range.value(), 150);
    range.key_press(NavKey::End, {});
    EXPECT_EQ(range.value(), 100);
}

TEST(List, SelectionsAccumulateAndSurviveOnlyWithTheirRows) {
    ListWidget list("TComboBox", "ComboBox", kBox);
    list.set_items({"a", "b", "c"});
    list.set_multi_select(true);
    list.set_focused(true);
    list.key_press(NavKey::Down, {});
    click(list, 50, 45);
    // Rows are 20 pixels high, so y = 45 is the third row and y = 65 lies below the last.
    EXPECT_FALSE(click(list, 50, 65));
    list.select(1);
    list.key_press(NavKey::End, {});
    EXPECT_EQ(list.selection(), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(list.text(), "c");
    EXPECT_EQ(list.activation_count(), 1U);

    list.set_items({"a", "b"});
    // Row 2 is gone and drops out of the selection, while row 1 stays; the text showed the lost
    // row, so it is emptied.
    EXPECT_EQ(list.selection(), (std::vector<std::size_t>{1}));
    EXPECT_EQ(list.text(), "");
}

TEST(List, CheckMarksMoveWithTheirItems) {
    ListWidget list("TCheckListBox", "CheckListBox", kBox);
    list.set_items({"b", "a", "c"});
    // "+2" is read as 2, while "x" and the row 9 that does not exist are skipped, which marks "b"
    // and "c".
    list.set_checked_items("0, +2, x, 9");
    list.set_sort_type(2);
    EXPECT_EQ(list.items(), (Texts{"c", "b", "a"}));
    EXPECT_EQ(list.checked_items_text(), "0,1");
    // x = 17 still hits the check box and clears "b"; x = 18 is just past it and leaves "a"
    // unmarked.
    click(list, 17, 25);
    click(list, 18, 45);
    EXPECT_EQ(list.checked_items_text(), "0");
    list.set_sorted(true);
    EXPECT_EQ(list.checked_items_text(), "2");
    EXPECT_EQ(list.selected(), std::nullopt);
}

TEST(Container, OffersInputToItsChildrenFirst) {
    ContainerWidget box("GtkBox", "Box", kBox);
    auto child = std::make_unique<ButtonWidget>("TButton", "Button", Rect{150, 10, 100, 20});
    // Taken before the move below: the pointer changes hands, but the button stays where it is in
    // memory.
    ButtonWidget& button = *child;
    // The child list grows while the container is still passing the event to a child, so the
    // container must not rely on iterators it took before that call.
    button.on_activate = [&] { box.add_child(std::make_unique<ButtonWidget>("TButton", "Button", Rect{})); };
    box.add_child(std::move(child));

    // x = 220 is inside the child, which reaches to 250, but outside the container, which ends at
    // 200.
    EXPECT_FALSE(click(box, 220, 15));
    click(box, 160, 15);
    box.key_press(NavKey::Enter, {});
    EXPECT_EQ(button.activation_count(), 2U);
    EXPECT_EQ(box.child_count(), 3U);
    EXPECT_EQ(box.activation_count(), 0U);
    click(box, 50, 50);
    EXPECT_EQ(box.activation_count(), 1U);
}

}  // namespace
}  // namespace kestro
