/*
 * Wraps an XGraph as a stock chart widget, whose kind picks the CSV loader or marks it as a
 * drawing overlay that takes no data. load_csv first checks the schema of the text; a recognised
 * one is parsed and written back as plain OHLCV text, so both routes end in load_csv_by_kind and
 * its table. Properties are set by key, through the colour table or assign_if, and false tells the
 * caller that the key is not known here. Painting and mouse presses go on to the graph.
 */
#include "kestro/chart/stock_chart.hpp"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "kestro/base/text.hpp"
#include "kestro/market/ohlcv_csv.hpp"
#include "kestro/style/theme.hpp"
#include "kestro/widget/registry.hpp"

namespace kestro {
namespace {

using Loader = XGraph::Loaded (*)(XGraph&, std::string_view text);

/// The series takes the chart's name.
template <auto Load, auto... Options>
XGraph::Loaded load(XGraph& graph, std::string_view text) {
    // The method and its options are template arguments, so each instance is a plain function that
    // fits the Loader pointer in a constexpr table.
    return (graph.*Load)(graph.name(), text, Options...);
}

struct DataKind {
    std::string_view kind;
    Loader loader;
};

// The colour is the annotation colour that a widget of this kind starts with, before theme_remap.
struct OverlayKind {
    std::string_view kind;
    Rgb colour;
};

constexpr std::size_t kProfileBins = 10;
constexpr Rgb kOverlayBlue{0, 120, 200};

// clang-format off
constexpr DataKind kDataKinds[]{
    {"CandlestickChart", load<&XGraph::load_ohlcv_csv, true>},
    {"HollowCandles", load<&XGraph::load_ohlcv_csv, true>},
    {"OHLCBarChart", load<&XGraph::load_ohlcv_csv, false>},
    {"LineChart", load<&XGraph::load_close_line_csv>},
    {"AreaChart", load<&XGraph::load_close_line_csv>},
    {"BaselineChart", load<&XGraph::load_close_line_csv>},
    {"RatioChart", load<&XGraph::load_close_line_csv>},
    {"SpreadChart", load<&XGraph::load_close_line_csv>},
    {"OverlayChart", load<&XGraph::load_close_line_csv>},
    {"CorrelationView", load<&XGraph::load_close_line_csv>},
    {"MultiSymbolChart", load<&XGraph::load_close_line_csv>},
    {"VWAP", load<&XGraph::load_vwap_csv>},
    {"Renko", load<&XGraph::load_renko_csv, std::nullopt>},
    {"OBVChart", load<&XGraph::load_obv_csv>},
    {"HeikinAshi", load<&XGraph::load_heikin_ashi_csv>},
    {"VolumeBars", load<&XGraph::load_volume_bars_csv>},
    {"VolumeCandles", load<&XGraph::load_volume_candles_csv>},
    {"VolumeProfile", load<&XGraph::load_volume_profile_csv, kProfileBins>},
    {"MoneyFlowChart", load<&XGraph::load_money_flow_csv>},
    {"SectorComparison", load<&XGraph::load_indexed_csv>},
    {"IndexedComparison", load<&XGraph::load_indexed_csv>},
    {"RelativePerformance", load<&XGraph::load_indexed_csv>},
    {"AccumulationDistribution", load<&XGraph::load_accumulation_distribution_csv>},
};

constexpr OverlayKind OVERLAY_KINDS[]{
    {"Arrow", {200, 30, 30}},
    {"Trendline", {200, 30, 30}},
    {"Brush", {200, 30, 200}},
    {"Ellipse", {0, 140, 120}},
    {"MeasureTool", {0, 140, 120}},
    {"Pitchfork", {120, 60, 180}},
    {"VerticalLine", {120, 60, 180}},
    {"FibExtension", {180, 80, 0}},
    {"FibRetracement", {180, 120, 0}},
    {"TextAnnotation", {160, 90, 0}},
    {"Rectangle", kOverlayBlue},
    {"HorizontalLine", kOverlayBlue},
    {"ParallelChannel", kOverlayBlue},
};
// clang-format on

/// A colour of the graph, and its counterpart in the series that are there already.
struct ColorKey {
    std::string_view key;
    Rgb GraphColours::* colour;
    // Null for a colour that belongs to the graph alone, such as the grid's; the series are then
    // left as they are.
    Rgb GraphSeries::* series_colour = nullptr;
    // Empty means that series with bars take the colour, whatever their kind.
    std::optional<SeriesKind> only_kind{};
};

// clang-format off
constexpr ColorKey kColorKeys[]{
    {"up-color", &GraphColours::up, &GraphSeries::up_colour},
    {"down-color", &GraphColours::down, &GraphSeries::down_colour},
    {"candle-up-color", &GraphColours::candle_up, &GraphSeries::up_colour, SeriesKind::Candles},
    {"candle-down-color", &GraphColours::candle_down, &GraphSeries::down_colour, SeriesKind::Candles},
    {"line-color", &GraphColours::line, &GraphSeries::colour, SeriesKind::Line},
    {"grid-color", &GraphColours::grid},
    {"axis-color", &GraphColours::axis},
    {"text-color", &GraphColours::text},
    {"annotation-color", &GraphColours::annotation},
};
// clang-format on

const OverlayKind* find_overlay(std::string_view kind) {
    // The result points into a static table, so it stays valid; null means that the kind is not an
    // overlay.
    const auto* found = std::ranges::find(OVERLAY_KINDS, kind, &OverlayKind::kind);
    return found == std::end(OVERLAY_KINDS) ? nullptr : found;
}

/// For a kind that is neither a chart nor a drawing tool: the kind to give instead, or those that exist.
std::string unknown_kind_error(const std::string& name, std::string_view kind) {
    // A stock chart's registry name given in place of a kind is answered with its base name;
    // anything else gets the full lists.
    const RegistryEntry* entry = find_registry_entry(kind);
    if (entry && entry->archetype == Archetype::StockChart) {
        return fmt::format("{}: {} is the registry name of a stock chart, not its kind: use its base name \"{}\".",
                           name, quote(kind), entry->base_name);
    }
    return fmt::format("{}: {} is not a stock chart kind. The charts are {}; the drawing tools are {}.", name,
                       quote(kind), join(kDataKinds | std::views::transform(&DataKind::kind), ", "),
                       join(OVERLAY_KINDS | std::views::transform(&OverlayKind::kind), ", "));
}

// Returns whether the key matched, not whether the field changed, so calls can be chained with ||:
// for axis-height the first call fails, the second assigns, and the third is not evaluated.
template <typename T>
bool assign_if(bool matches, T& field, T value) {
    field = matches ? value : field;
    return matches;
}

}  // namespace

StockChartWidget::StockChartWidget(const std::string& name, const std::string& kind, const Rect& bounds)
    : ActivatableWidget(name, kind, bounds), graph(name, kind, bounds) {
    refuse_bad_ranges();
    const OverlayKind* overlay = find_overlay(kind);
    // Data charts have no row in the overlay table and fall back to kOverlayBlue.
    annotation_colour = theme_remap(overlay ? overlay->colour : kOverlayBlue);
}

void StockChartWidget::set_bounds(int x, int y, int width, int height) {
    Widget::set_bounds(x, y, width, height);
    relayout();
}

void StockChartWidget::paint(Painter& painter, const StyleSet& styles) {
    if (is_visible()) {
        graph.paint(painter, styles);
    }
}

// Only a press that the graph takes activates the widget; for others the result is false.
bool StockChartWidget::mouse_press(int x, int y, int button) {
    const bool taken = graph.mouse_press(x, y, button);
    if (taken) {
        activate();
    }
    return taken;
}

Result<> StockChartWidget::load_csv(std::string_view text) {
    const auto loaded =
        sniff_massive_schema(text) == MassiveSchema::None ? load_csv_by_kind(text) : load_massive_csv(text);
    // Only success or the error is passed on; the details of what was loaded are dropped.
    return loaded ? Result<>{} : failure(loaded.error());
}

XGraph::Loaded StockChartWidget::load_csv_by_kind(std::string_view text) {
    const auto* data = std::ranges::find(kDataKinds, base_name(), &DataKind::kind);
    if (data != std::end(kDataKinds)) {
        return data->loader(graph, text);
    }
    // Data kinds have returned by now, so what is left is an unknown kind or an overlay, and each
    // gets its own message.
    if (!find_overlay(base_name())) {
        return failure(unknown_kind_error(name(), base_name()));
    }
    return failure(name() +
                   " is a drawing/annotation overlay: it plots no data series, so CSV data cannot be loaded into it. "
                   "Position it with set_anchor(bar, price) instead.");
}

// The bars are written out as plain text and read again, so that the loader of the widget's kind
// applies here too, whichever it is. A parse error returns before the graph is touched.
XGraph::Loaded StockChartWidget::load_massive_csv(std::string_view text, TickerFilter ticker) {
    auto bars = parse_massive_csv(text, ticker);
    if (!bars) {
        return failure(bars.error());
    }
    // The bars go before the text is read back, so that they are not held twice.
    const std::string plain = write_ohlcv_csv(std::exchange(*bars, {}));
    return load_csv_by_kind(plain);
}

bool StockChartWidget::set_color_property(std::string_view key, Rgb color) {
    const auto* row = std::ranges::find(kColorKeys, key, &ColorKey::key);
    // The key color is not in the table and sets the widget's annotation colour; any other
    // unlisted key returns false.
    if (row == std::end(kColorKeys)) {
        return assign_if(key == "color", annotation_colour, color);
    }
    graph.colours.*row->colour = color;
    for (GraphSeries& series : graph.series_mut()) {
        // So candle-up-color reaches only candle series, up-color every series that has bars, and
        // grid-color none.
        if (row->series_colour && (row->only_kind ? series.kind == row->only_kind : series.has_bars())) {
            series.*row->series_colour = color;
        }
    }
    return true;
}

bool StockChartWidget::set_float_property(std::string_view key, double value) {
    return assign_if(key == "view-first", graph.view.view_first, value) ||
           assign_if(key == "view-count", graph.view.view_count, value);
}

bool StockChartWidget::set_int_property(std::string_view key, int value) {
    // A negative size becomes 0, for line-width as for the axes.
    const int size = std::max(value, 0);
    return assign_if(key == "axis-width", graph.view.axis_width, size) ||
           assign_if(key == "axis-height", graph.view.axis_height, size) ||
           assign_if(key == "line-width", graph.line_width, size);
}

bool StockChartWidget::set_bool_property(std::string_view key, bool value) {
    return assign_if(key == "auto-y", graph.auto_y, value);
}

// Both limits are stored as given, in that order, and auto-y keeps its value.
bool StockChartWidget::set_y_range(double min, double max) {
    graph.fixed_y = {min, max};
    return true;
}

// An index past the anchors is refused before anything is written.
bool StockChartWidget::set_anchor(std::size_t index, double bar, double price) {
    if (index >= anchors.size()) {
        return false;
    }
    anchors[index] = {bar, price};
    return true;
}

// The view refers to the table's literal and not to the widget's own name, so it stays valid after
// the widget is gone.
std::optional<std::string_view> StockChartWidget::overlay_kind() const {
    const OverlayKind* overlay = find_overlay(base_name());
    return overlay ? std::optional(overlay->kind) : std::nullopt;
}

}  // namespace kestro
