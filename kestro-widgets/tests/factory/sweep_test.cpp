// Every kind in the registry, plain and themed, under odd sizes, odd values and random input.

#include <random>

#include <gtest/gtest.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/misuse.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/factory/factory.hpp"
#include "kestro/style/theme.hpp"
#include "kestro/testing/recording_painter.hpp"
#include "kestro/widget/registry.hpp"

namespace kestro {
namespace {

constexpr std::size_t kShards = 8;
constexpr int kHuge = 1'000'000;
constexpr int kInputsPerSize = 24;

std::size_t count_draw_calls(Widget& widget) {
    test::RecordingPainter painter;
    widget.paint(painter, test::loaded_styles());
    return painter.calls.size();
}

void feed_random_input(Widget& widget, std::mt19937& random) {
    static constexpr std::uint32_t kKeysyms[] = {0xFF08, 0xFF09, 0xFF0D, 0xFF1B, 0xFF50, 0xFF51, 0xFF52, 0xFF53,
                                                 0xFF54, 0xFF55, 0xFF56, 0xFF57, 0xFFC1, 0xFFFF, 0xFFE1, ' ',
                                                 '+',    '-',    '=',    '.',    '7',    'a'};
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    for (int i = 0; i < kInputsPerSize; ++i) {
        const int x = between(0, widget.width() + 20);
        const int y = between(0, widget.height() + 20);
        const int button = between(0, 1) == 0 ? kLeftButton : between(kLeftButton, kWheelDown);
        const std::uint32_t keysym = kKeysyms[random() % std::size(kKeysyms)];
        const auto ch = is_ascii_printable(keysym) ? std::optional(static_cast<char>(keysym)) : std::nullopt;
        switch (between(0, 3)) {
            case 0: widget.mouse_press(x, y, button); break;
            case 1: widget.mouse_move(x, y); break;
            case 2: widget.mouse_release(x, y, button); break;
            default: widget.key_press(nav_key(keysym, ch), ch);
        }
    }
}

void survive_odd_sizes(Widget& widget, std::mt19937& random) {
    for (const Rect size : {widget.bounds(), Rect{}, Rect{0, 0, 1, 1}, Rect{0, 0, kHuge, kHuge}}) {
        widget.set_bounds(10, 10, size.width, size.height);
        widget.relayout();
        feed_random_input(widget, random);
        count_draw_calls(widget);
    }
}

/// The stock and indicator charts take any range that is no interval for a fault of their caller.
bool refuses_bad_ranges(const Widget& widget) {
    return widget.archetype() == Archetype::StockChart || widget.archetype() == Archetype::Indicator;
}

void survive_odd_values(Widget& widget) {
    const struct {
        double min, max, value;
    } cases[] = {
        {0, 100, kNaN}, {-kInfinity, kInfinity, kInfinity}, {-1e300, 1e300, -1e300}, {0, 1e12, 1e12}, {10, 2, 5},
    };
    for (const auto& [min, max, value] : cases) {
        if (min > max && refuses_bad_ranges(widget)) {
            EXPECT_THROW(widget.set_range(min, max), Misuse);
        } else {
            widget.set_range(min, max);
        }
        widget.set_value(value);
        count_draw_calls(widget);
    }
}

/// The monitor, the graph, the spreadsheet and the charts take a NaN bound for a fault of their caller; the other
/// kinds keep their value.
void handle_nan_bounds(Widget& widget) {
    const bool refused = widget.archetype() == Archetype::Monitor || widget.archetype() == Archetype::Graph ||
                         widget.archetype() == Archetype::Spreadsheet || refuses_bad_ranges(widget);
    widget.set_range(0, 100);
    widget.set_value(40);
    for (const auto& [min, max] : {std::pair{kNaN, 1.0}, {1.0, kNaN}}) {
        if (refused) {
            EXPECT_THROW(widget.set_range(min, max), Misuse);
        } else {
            widget.set_range(min, max);
            widget.set_value(0);
        }
        EXPECT_EQ(widget.value(), 40);
        count_draw_calls(widget);
    }
}

class Sweep : public testing::TestWithParam<std::tuple<std::string, std::size_t>> {};

TEST_P(Sweep, EveryKindIsWhatItsRowSaysAndSurvives) {
    const auto& [theme_key, shard] = GetParam();
    const ScopedTheme theme(theme_key);
    for (std::size_t i = shard; i < kWidgetKindCount; i += kShards) {
        const RegistryEntry& entry = registry_entries()[i];
        SCOPED_TRACE(entry.name);
        const auto widget = create_widget(entry.name);
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->name(), entry.name);
        EXPECT_EQ(widget->base_name(), entry.base_name);
        EXPECT_EQ(widget->archetype(), entry.archetype);
        EXPECT_EQ(widget->bounds(), (Rect{0, 0, entry.width, entry.height}));

        widget->set_text(entry.base_name);
        EXPECT_EQ(count_draw_calls(*widget) == 0, entry.name == "GtkInvisible");
        survive_odd_values(*widget);
        handle_nan_bounds(*widget);

        std::mt19937 random(static_cast<std::uint32_t>(i));
        survive_odd_sizes(*create_widget(entry.name), random);
        feed_random_input(*widget, random);

        widget->set_visible(false);
        EXPECT_EQ(count_draw_calls(*widget), 0U);
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, Sweep, testing::Combine(testing::Values("", "nord"), testing::Range(0UZ, kShards)));

TEST(Factory, KnowsOnlyRegistryNames) {
    EXPECT_EQ(create_widget("gtkbutton"), nullptr);
}

}  // namespace
}  // namespace kestro
