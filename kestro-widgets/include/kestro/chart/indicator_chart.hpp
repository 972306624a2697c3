// One technical indicator, plotted over its bars.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kestro/chart/chart_view.hpp"
#include "kestro/chart/series_cache.hpp"
#include "kestro/chart/value_axis.hpp"
#include "kestro/indicators/instance.hpp"
#include "kestro/widget/activatable_widget.hpp"

namespace kestro {

struct IndicatorFrame;

/// Overlays and markers are drawn over the candles, other indicators alone on their own scale. The title reads out
/// the values under the pointer. It starts with made-up bars.
class IndicatorChart {
public:
    /// `name` is the registry kind, which chooses details of the look. An `indicator` that the table lacks gives
    /// a chart with a title but no line.
    IndicatorChart(std::string name, std::string indicator, const Rect& bounds);

    void set_bounds(const Rect& bounds);
    void paint(Painter& painter, const StyleSet& styles);
    bool mouse_press(int x, int y, int button);
    bool mouse_move(int x, int y) { return view.mouse_move(bars_.size(), x, y); }
    bool key_press(NavKey key) { return view.key_press(base, bars_.size(), key); }

    // New bars are all shown. Plain CSV only; the result is the number of bars.
    [[nodiscard]] Result<std::size_t> load_csv(std::string_view text);
    void load_demo_bars();
    void set_bars(std::vector<Bar> bars);
    Bars bars() const { return bars_; }

    const std::optional<IndicatorInstance>& instance() const { return instance_; }
    /// A position that the indicator does not have is ignored.
    void set_param(std::size_t index, double value);

    void reset_view() { view.reset(bars_.size()); }
    void zoom(double factor, double anchor) { view.zoom(bars_.size(), factor, anchor); }

    std::shared_ptr<const IndicatorOutput> cached_outputs();
    IndicatorOutput outputs() { return *cached_outputs(); }
    void clear_cache() { output_cache_.clear(); }
    /// Hits and misses.
    std::pair<std::uint64_t, std::uint64_t> cache_stats() const {
        return {output_cache_.hits(), output_cache_.misses()};
    }

    std::optional<std::size_t> output;  ///< the one series to show, in place of all
    WidgetBase base;
    std::string display_name;
    ChartView view;
    Rgb background_colour{255, 255, 255};
    Rgb grid_colour{225, 225, 225};
    Rgb up_colour{0, 150, 0};
    Rgb down_colour{200, 30, 30};
    bool wicks = true;

private:
    std::vector<Bar> bars_;
    std::optional<IndicatorInstance> instance_;
    SeriesCache<OutputKey, IndicatorOutput> output_cache_;
    std::shared_ptr<const IndicatorFrame> frame_;  ///< what the last repaint drew of the data
};

/// The base name is the indicator. The chart has a focus and a style of its own, and they are the ones that count.
class IndicatorWidget : public ActivatableWidget {
public:
    IndicatorWidget(const std::string& name, const std::string& base_name, const Rect& bounds)
        : ActivatableWidget(name, base_name, bounds), chart(name, base_name, bounds) {
        refuse_bad_ranges();
    }

    Archetype archetype() const override { return Archetype::Indicator; }
    void set_bounds(int x, int y, int width, int height) override;
    void relayout() override { chart.set_bounds(bounds()); }
    void paint(Painter& painter, const StyleSet& styles) override;
    bool mouse_press(int x, int y, int button) override;
    bool mouse_release(int /*x*/, int /*y*/, int button) override { return chart.view.mouse_release(button); }
    bool mouse_move(int x, int y) override { return chart.mouse_move(x, y); }
    bool key_press(NavKey key, std::optional<char> /*ch*/) override { return chart.key_press(key); }

    Result<> load_csv(std::string_view text) override;
    void load_demo_bars() { chart.load_demo_bars(); }

    IndicatorChart chart;
};

}  // namespace kestro
