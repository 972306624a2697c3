/*
 * Exercises ActivatableWidget through bare subclasses that paint nothing: how a range holds the
 * value, which points count as hits, and which mouse and key events activate. The nav_key tests
 * check how key codes and characters become the NavKey that key_press receives.
 */
#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/style/theme.hpp"
#include "kestro/testing/misuse_message.hpp"
#include "kestro/widget/activatable_widget.hpp"

namespace kestro {
namespace {

class Blank final : public ActivatableWidget {
public:
    explicit Blank(std::string name = "Blank") : ActivatableWidget(std::move(name), "", {10, 10, 100, 40}) {}
    Archetype archetype() const override { return Archetype::Display; }
    void paint(Painter& /*painter*/, const StyleSet& /*styles*/) override {}
};

TEST(Widget, KeepsItsValueInAnyRange) {
    // Each case starts from a fresh widget, whose value is 0. With min 10 and max 2 the lower
    // bound wins, so both the range and setting 150 give 10; with a NaN bound the value stays 0.
    const struct {
        double min, max, after_range, after_set;
    } cases[] = {{-10, 10, 0, 10}, {5, 5, 5, 5}, {10, 2, 10, 10}, {kNaN, -1, 0, 0}, {1, kNaN, 0, 0}};
    for (const auto& [min, max, after_range, after_set] : cases) {
        Blank widget;
        widget.set_range(min, max);
        EXPECT_EQ(widget.value(), after_range) << min;
        widget.set_value(150);
        EXPECT_EQ(widget.value(), after_set) << min;
    }
}

TEST(Widget, ANaNBoundCanBeRefusedAsMisuse) {
    class Strict final : public ActivatableWidget {
    public:
        Strict() : ActivatableWidget("Strict", "", {0, 0, 10, 10}) { refuse_nan_bounds(); }
        Archetype archetype() const override { return Archetype::Monitor; }
        void paint(Painter& /*painter*/, const StyleSet& /*styles*/) override {}
    } widget;
    // A reversed range is still accepted after refuse_nan_bounds(), although the message below
    // speaks of min > max.
    widget.set_range(10, 2);
    EXPECT_EQ(widget.value(), 10);
    EXPECT_EQ(test::misuse_message([&] { widget.set_range(kNaN, 5); }),
              "min > max, or either was NaN. min = NaN, max = 5.0");
    EXPECT_EQ(widget.min(), 10);
    // Writing the field directly skips set_range, so it is set_value that meets the NaN bound; it
    // throws and leaves the value at 10.
    widget.base_mut().max = kNaN;
    EXPECT_EQ(test::misuse_message([&] { widget.set_value(3); }),
              "min > max, or either was NaN. min = 10.0, max = NaN");
    EXPECT_EQ(widget.value(), 10);
}

TEST(Widget, HitTestFollowsTheCornersThatAreDrawn) {
    Blank widget;
    // The box starts at (10, 10) and is 100 by 40, so (110, 50) is its far corner and still counts
    // as inside.
    EXPECT_TRUE(widget.contains(110, 50));
    EXPECT_FALSE(widget.contains(111, 10));

    const ScopedTheme theme("nord");
    EXPECT_FALSE(widget.contains(11, 11));
    EXPECT_TRUE(widget.contains(13, 13));
    EXPECT_FALSE(Blank("XLoadBadge").contains(13, 13));
    widget.set_visible(false);
    EXPECT_FALSE(widget.contains(50, 30));
}

TEST(Widget, IsActivatedByAWholeClickOrAKey) {
    Blank widget;
    int calls = 0;
    widget.on_activate = [&] { ++calls; };
    EXPECT_FALSE(widget.key_press(NavKey::Enter, {}));
    EXPECT_FALSE(widget.mouse_press(20, 20, kRightButton));

    EXPECT_TRUE(widget.mouse_press(20, 20, kLeftButton));
    // Releasing outside drops the press, so the release inside that follows has nothing to
    // complete.
    EXPECT_FALSE(widget.mouse_release(200, 20, kLeftButton));
    EXPECT_FALSE(widget.mouse_release(20, 20, kLeftButton));

    widget.mouse_press(20, 20, kLeftButton);
    EXPECT_TRUE(widget.mouse_release(110, 50, kLeftButton));
    EXPECT_TRUE(widget.key_press(nav_key(' ', ' '), ' '));
    EXPECT_FALSE(widget.key_press(nav_key('a', 'a'), 'a'));
    widget.set_enabled(false);
    EXPECT_FALSE(widget.key_press(NavKey::Enter, {}));
    // One from the completed click, one from the space key.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(widget.activation_count(), 2U);
}

TEST(NavKey, NamedKeysComeBeforeCharacters) {
    EXPECT_EQ(nav_key('+', '+'), NavKey::Plus);
    EXPECT_EQ(nav_key(0xFF8D, {}), NavKey::Enter);
    EXPECT_EQ(nav_key('a', 'a'), NavKey(NavKey::Char, 'a'));
    EXPECT_EQ(nav_key(0xFFE1, {}), NavKey(NavKey::Other, 0xFFE1));
}

}  // namespace
}  // namespace kestro
