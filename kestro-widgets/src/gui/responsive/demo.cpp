/*
 * Supplies sample items and layout variants, and paints them as a page of small wireframes. Every
 * layout here goes through `sample_layout`, which solves the same items and variants for a given
 * container size. `layout_scenario` hands out one solved layout by name, while `responsive_page`
 * draws all scenarios below each other and ends with a text line for a container that is too
 * small.
 */
#include "kestro/gui/responsive/demo.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "wireframe.hpp"

namespace kestro::responsive {
namespace {

// A plain aggregate, so the table can be `constexpr`; `demo_layout_items` turns it into real
// items. The size ranges read min, pref, then an optional max.
struct SampleItem {
    const char* id;
    SizeRange width;
    SizeRange height;
    double flex;
    double priority;
    std::size_t span;
};

// clang-format off
constexpr std::array kSampleItems{
    SampleItem{"header",  {200, 800},      {36, 44},   1, 10, 3},
    SampleItem{"sidebar", {150, 200, 260}, {60, 120},  0, 5,  1},
    SampleItem{"main",    {260, 520},      {100, 120}, 1, 10, 2},
    SampleItem{"card-a",  {140, 240},      {52, 64},   1, 3,  1},
    SampleItem{"card-b",  {140, 240},      {52, 64},   1, 3,  1},
    SampleItem{"card-c",  {140, 240},      {52, 64},   1, 2,  1},
    SampleItem{"footer",  {200, 800},      {28, 36},   1, 4,  3},
};
// clang-format on

struct Scenario {
    std::string_view name;
    int width;
};

// By the default breakpoints 1080 falls into lg, 820 into md and 420 into xs, so the three
// scenarios reach three different variants.
constexpr std::array kScenarios{
    Scenario{"wide", 1080},
    Scenario{"medium", 820},
    Scenario{"narrow", 420},
};

// Container heights given to the solver, not heights on screen. They differ, so one scenario can
// resolve differently in the panel and on the page.
constexpr double kPanelLayoutHeight = 360;
constexpr double kPageLayoutHeight = 420;
constexpr int kLabelColumnWidth = 116;
constexpr int kRowGap = 4;

/// Maps the 304 px of the grid scenarios onto 34.
constexpr double kPageScaleY = 17.0 / 152.0;

// The result is unwrapped without a check, so edits to the sample data must keep it solvable:
// unique ids, min <= pref <= max and spans of at least 1.
ResolvedLayout sample_layout(double width, double height) {
    return ResponsiveSpec::layout_at(demo_layout_items(), width, height, demo_layout_variants()).value();
}

/// Returns the top of the next row: the stacked scenario is taller than the grids.
int paint_scenario_row(Painter& painter, const PanelPalette& palette, const Rect& bounds, int top,
                       const Scenario& scenario) {
    const int left = bounds.x + 10;
    draw_text_clipped(painter, left, top + 12, fmt::format("{} {}px", scenario.name, scenario.width),
                      palette.text_muted, kLabelColumnWidth - 6);

    const ResolvedLayout layout = sample_layout(scenario.width, kPageLayoutHeight);
    const int room = inner_width(bounds) - kLabelColumnWidth;
    // The horizontal scale stretches each container to the same room, for example 410 / 820 = 0.5,
    // while the vertical scale is fixed so that row heights stay comparable.
    const Wireframe frame{left + kLabelColumnWidth, top, room / layout.container_width, kPageScaleY};
    for (const auto& [id, rect] : layout.rects) {
        const Rect box = frame.box(rect);
        fill_box(painter, box, palette.selection);
        stroke_box(painter, box, palette.accent);
        if (box.width > Wireframe::kLabelThreshold && box.height > 10) {
            draw_text_clipped(painter, box.x + 3, box.bottom() - 2, id, palette.text, box.width - 6);
        }
    }
    // The wide grid has rows of 44, 120, 64 and 36, three gaps of 10 and 10 of top padding, which
    // makes 304. That scales to 34, and the next row starts 38 px lower.
    return top + round_to<int>(layout.content_height * kPageScaleY) + kRowGap;
}

}  // namespace

std::vector<LayoutItem> demo_layout_items() {
    std::vector<LayoutItem> items;
    for (const SampleItem& sample : kSampleItems) {
        // The reference is good only until the next `emplace_back`, which may move the items.
        LayoutItem& item = items.emplace_back(sample.id);
        item.min_width = sample.width.min;
        item.pref_width = sample.width.pref;
        item.max_width = sample.width.max;
        item.min_height = sample.height.min;
        item.pref_height = sample.height.pref;
        item.flex = sample.flex;
        item.priority = sample.priority;
        item.span = sample.span;
    }
    return items;
}

LayoutVariants demo_layout_variants() {
    const LayoutVariant three_columns{.mode = "grid", .gap = 10, .padding = 10, .columns = 3};
    // The items' own spans are meant for three columns. With two, `main` at span 2 would no longer
    // fit beside the sidebar and would drop to the next row, so it is narrowed to 1. Hiding
    // `card-c` lets the other two cards fill a row.
    const LayoutVariant two_columns{
        .mode = "grid",
        .gap = 10,
        .padding = 10,
        .columns = 2,
        .hidden = {"card-c"},
        .spans = {{"header", 2}, {"main", 1}, {"footer", 2}},
    };
    // The five visible items prefer 328 px; four gaps of 8 and both paddings bring that to 380.
    // This is less than `kPageLayoutHeight` but more than `kPanelLayoutHeight`.
    const LayoutVariant stacked{
        .mode = "stack",
        .gap = 8,
        .padding = 10,
        .direction = StackDirection::Column,
        .hidden = {"sidebar", "card-c"},
    };
    return {{"xl", three_columns}, {"lg", three_columns}, {"md", two_columns}, {"sm", two_columns}, {"xs", stacked}};
}

// An unknown name gives an empty optional, which the caller has to test before use.
std::optional<ResolvedLayout> layout_scenario(std::string_view name) {
    const auto scenario = std::ranges::find(kScenarios, name, &Scenario::name);
    if (scenario == kScenarios.end()) {
        return std::nullopt;
    }
    return sample_layout(scenario->width, kPanelLayoutHeight);
}

void responsive_page(Painter& painter, const PanelPalette& palette, const Rect& bounds) {
    int top = 6 + draw_card(painter, palette, bounds, "20 Responsive layout",
                            "breakpoints, stack/flow/grid, honest overflow policies");
    for (const Scenario& scenario : kScenarios) {
        top = paint_scenario_row(painter, palette, bounds, top, scenario);
    }
    // Even at their minimum heights (36, 100, 52, 52, 28) the stacked items need 320 px with gaps
    // and padding, so a height of 300 can't hold them.
    draw_list_row(painter, palette, bounds, top + 12, "260px overflow: " + layout_summary(sample_layout(260, 300)),
                  palette.text);
}

}  // namespace kestro::responsive
