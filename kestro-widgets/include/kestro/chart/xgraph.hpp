// The chart engine: lines, price bars, candles and histograms over one value axis.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kestro/chart/chart_view.hpp"
#include "kestro/chart/decimation.hpp"
#include "kestro/chart/series_cache.hpp"
#include "kestro/chart/value_axis.hpp"
#include "kestro/market/massive.hpp"
#include "kestro/widget/widget.hpp"

namespace kestro {

/// The defaults are the look without a theme.
struct GraphColours {
    Rgb grid{225, 225, 225};
    Rgb axis{150, 150, 150};
    Rgb line{0, 120, 200};  ///< of every series that a loader makes
    // For the host: painting reads none of these, since each series has colours of its own.
    Rgb up{0, 150, 0};
    Rgb down{200, 30, 30};
    Rgb candle_up{120, 190, 120};
    Rgb candle_down{200, 120, 120};
    Rgb annotation{160, 90, 0};
    Rgb text{20, 20, 20};
};

/// Painting costs what the plot is wide, not what the data is long. The base name is the chart's kind, which
/// chooses its line's colour and width.
class XGraph : public Widget {
public:
    /// The number of bars read. After an error the chart is as it was; else it shows all it has.
    using Loaded = Result<std::size_t>;

    XGraph(std::string name, std::string kind, const Rect& bounds);

    Archetype archetype() const override { return Archetype::Graph; }
    void set_bounds(int x, int y, int width, int height) override;
    void paint(Painter& painter, const StyleSet& styles) override;
    bool mouse_press(int x, int y, int button) override;
    bool mouse_release(int /*x*/, int /*y*/, int button) override { return view.mouse_release(button); }
    bool mouse_move(int x, int y) override { return view.mouse_move(max_series_len(), x, y); }
    bool key_press(NavKey key, std::optional<char> /*ch*/) override {
        return view.key_press(base(), max_series_len(), key);
    }

    /// Plain or vendor text, as candles.
    Result<> load_csv(std::string_view text) override;

    // Series. Adding one leaves the view alone.
    const std::vector<GraphSeries>& series() const { return series_; }
    /// For changing series in place; it empties the cache.
    std::vector<GraphSeries>& series_mut();
    void add_line_series(std::string name, Rgb colour, std::vector<double> values);
    void add_ohlc_series(std::string name, Rgb colour, std::vector<Ohlc> bars, bool candles);
    /// Replaces everything by one line.
    void set_line_series(std::string name, std::vector<double> values, std::vector<std::string> labels);
    void set_series_kind(std::size_t index, SeriesKind kind);
    std::size_t max_series_len() const;

    /// One for each bar. They are kept for the host, and not drawn.
    const std::vector<std::string>& labels() const { return labels_; }
    void set_labels(std::vector<std::string> labels) { labels_ = std::move(labels); }

    void clear();
    /// Keeps the labels.
    void clear_series();
    void clear_cache() { cache_.clear(); }
    /// Hits and misses.
    std::pair<std::uint64_t, std::uint64_t> cache_stats() const { return {cache_.hits(), cache_.misses()}; }

    // Loaders that replace the chart's content; `name` names the series.
    [[nodiscard]] Loaded load_ohlcv_csv(std::string name, std::string_view text, bool candles);
    [[nodiscard]] Loaded load_massive_csv(std::string name, std::string_view text, bool candles,
                                          TickerFilter ticker = {});
    [[nodiscard]] Loaded load_massive_file(std::string name, const std::string& path, bool candles,
                                           TickerFilter ticker = {});
    [[nodiscard]] Loaded load_vwap_csv(std::string name, std::string_view text);
    /// By default a brick is 1 % of the first close.
    [[nodiscard]] Loaded load_renko_csv(std::string name, std::string_view text, std::optional<double> brick_size = {});
    [[nodiscard]] Loaded load_heikin_ashi_csv(std::string name, std::string_view text);
    [[nodiscard]] Loaded load_volume_candles_csv(std::string name, std::string_view text);
    [[nodiscard]] Loaded load_volume_bars_csv(std::string name, std::string_view text);
    [[nodiscard]] Loaded load_volume_profile_csv(std::string name, std::string_view text, std::size_t bins);
    [[nodiscard]] Loaded load_close_line_csv(std::string name, std::string_view text);
    [[nodiscard]] Loaded load_obv_csv(std::string name, std::string_view text);
    [[nodiscard]] Loaded load_accumulation_distribution_csv(std::string name, std::string_view text);
    [[nodiscard]] Loaded load_money_flow_csv(std::string name, std::string_view text);
    /// The closes in percent of the first.
    [[nodiscard]] Loaded load_indexed_csv(std::string name, std::string_view text);

    // A second symbol, and lines derived from the first two. The last two give the new line's length.
    [[nodiscard]] Loaded add_ohlc_csv(std::string name, std::string_view text, bool candles);
    [[nodiscard]] Loaded add_massive_csv(std::string name, std::string_view text, bool candles,
                                         TickerFilter ticker = {});
    [[nodiscard]] Result<std::pair<std::vector<double>, std::vector<double>>> two_symbol_closes() const;
    [[nodiscard]] Result<std::size_t> add_ratio_series();
    [[nodiscard]] Result<std::size_t> add_spread_series();

    double visible_count() const { return view.visible_count(max_series_len()); }
    void reset_view() { view.reset(max_series_len()); }
    void zoom(double factor, double anchor) { view.zoom(max_series_len(), factor, anchor); }
    ValueRange visible_y_range() const;

    /// Each series' value at the pointer, and last the value under it as "y". Empty until the pointer has moved.
    std::vector<std::pair<std::string, double>> hover_values() const;

    ChartView view;
    GraphColours colours;
    int line_width = 1;
    bool auto_y = true;
    ValueRange fixed_y{0.0, 1.0};  ///< used while `auto_y` is off

private:
    using ParsedBars = Result<std::vector<CsvBar>>;
    using Combine = std::vector<double> (*)(std::span<const double>, std::span<const double>);

    template <typename MakeSeries>
    Loaded append(const ParsedBars& bars, MakeSeries make);
    template <typename MakeSeries>
    Loaded replace(const ParsedBars& bars, MakeSeries make);
    template <typename ValueOf, typename MakeSeries>
    Loaded read_series(std::string_view text, bool replacing, ValueOf value_of, MakeSeries make);
    Result<std::size_t> add_combined_series(std::string name, Combine combine);

    std::vector<DecimatedSeries> decimate() const;
    ValueRange y_range(const std::vector<DecimatedSeries>& decimated) const;

    std::vector<GraphSeries> series_;
    std::vector<std::string> labels_;
    SeriesCache<DecimationKey, std::vector<DecimatedSeries>> cache_;
};

/// The pixel column of the middle of bar `index`, and of a position between bars, while the chart has `length`
/// bars. Either may lie outside the data area.
int x_for_index(const XGraph& chart, std::int64_t index, std::size_t length);
int x_for_value(const XGraph& chart, double position, std::size_t length);

/// The value range of the current view, from series thinned afresh rather than taken from the cache.
inline ValueRange compute_visible_y_range(const XGraph& chart) {
    return chart.visible_y_range();
}

inline std::unique_ptr<XGraph> new_xgraph(std::string name, const Rect& bounds) {
    return std::make_unique<XGraph>(std::move(name), "XGraph", bounds);
}

}  // namespace kestro
