/*
 * Keeps the chart's series, labels and view in step as data is put in or taken out. The
 * constructor picks line colours and width, first by kind and then from the current theme. Changes
 * to the series go through series_mut(), which drops the cached data before the list can be
 * altered. The longest series sets the bar count that the view works with, so a full replacement
 * clears first, adds the series and labels, and then shows the whole length.
 */
#include "kestro/chart/xgraph.hpp"

#include <algorithm>

#include "kestro/style/theme.hpp"

namespace kestro {
namespace {

struct KindLine {
    std::string_view kind;
    int width;
    // Rows that give only a kind and a width, such as Ellipse, take the default line colour of
    // GraphColours.
    Rgb colour = GraphColours{}.line;
};

constexpr Rgb kDeepBlue{0, 100, 200};

// clang-format off
constexpr KindLine kKindLines[]{
    {"VWAP", 1, kDeepBlue},
    {"OBVChart", 1, kDeepBlue},
    {"VolumeBars", 1, kDeepBlue},
    {"SpreadChart", 1, kDeepBlue},
    {"VolumeProfile", 1, kDeepBlue},
    {"AreaChart", 2, kDeepBlue},
    {"LineChart", 2, kDeepBlue},
    {"BaselineChart", 2, kDeepBlue},
    {"RatioChart", 1, {120, 60, 180}},
    {"AccumulationDistribution", 1, {0, 150, 0}},
    {"Ellipse", 2},
    {"Pitchfork", 2},
    {"Rectangle", 2},
    {"Trendline", 2},
    {"MeasureTool", 2},
    {"VerticalLine", 2},
    {"HorizontalLine", 2},
    {"ParallelChannel", 2},
    {"Arrow", 3},
    {"Brush", 4},
};
// clang-format on

GraphColours colours_of(const Theme& theme) {
    return {
        .grid = theme.border,
        .axis = theme.text_muted,
        .line = theme.blue,
        .up = theme.success,
        .down = theme.error,
        .candle_up = theme.success,
        .candle_down = theme.error,
        .annotation = theme.warning,
        .text = theme.text,
    };
}

}  // namespace

XGraph::XGraph(std::string name, std::string kind, const Rect& bounds)
    : Widget(std::move(name), std::move(kind), bounds), view(bounds) {
    refuse_nan_bounds();
    base_mut().text = "Graph";
    if (const auto* line = std::ranges::find(kKindLines, base_name(), &KindLine::kind); line != std::end(kKindLines)) {
        colours.line = line->colour;
        line_width = line->width;
    }
    // The theme comes last and replaces the whole colour set, so a kind's colour holds only where
    // no theme is current. Its line width holds either way.
    if (const Theme* theme = current_theme()) {
        colours = colours_of(*theme);
    }
}

void XGraph::set_bounds(int x, int y, int width, int height) {
    Widget::set_bounds(x, y, width, height);
    view.plot = bounds();
}

bool XGraph::mouse_press(int x, int y, int button) {
    return view.mouse_press(base_mut(), max_series_len(), x, y, button);
}

// The cache is cleared when the reference is handed out, not when it is used, so take a fresh one
// for each change instead of keeping it past a paint.
std::vector<GraphSeries>& XGraph::series_mut() {
    clear_cache();
    return series_;
}

void XGraph::add_line_series(std::string name, Rgb colour, std::vector<double> values) {
    series_mut().push_back(GraphSeries::line(std::move(name), colour, std::move(values)));
}

void XGraph::add_ohlc_series(std::string name, Rgb colour, std::vector<Ohlc> bars, bool candles) {
    series_mut().push_back(GraphSeries::ohlc(std::move(name), colour, std::move(bars), candles));
}

void XGraph::set_line_series(std::string name, std::vector<double> values, std::vector<std::string> labels) {
    clear();
    add_line_series(std::move(name), colours.line, std::move(values));
    set_labels(std::move(labels));
    view.show_all(max_series_len());
}

// An index past the end changes no series, though the cache is dropped all the same.
void XGraph::set_series_kind(std::size_t index, SeriesKind kind) {
    if (index < series_mut().size()) {
        series_[index].kind = kind;
    }
}

std::size_t XGraph::max_series_len() const {
    std::size_t longest = 0;
    for (const GraphSeries& one : series_) {
        longest = std::max(longest, one.size());
    }
    return longest;
}

void XGraph::clear() {
    clear_series();
    labels_.clear();
}

void XGraph::clear_series() {
    series_mut().clear();
    view.show_all(0);
}

}  // namespace kestro
