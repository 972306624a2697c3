/*
 * Ties an indicator to the bars it is computed from and to the view that shows them. The
 * constructor fills in demo bars and a look chosen by name; load_csv and load_demo_bars replace
 * the bars through set_bars. cached_outputs recomputes the indicator when the bars or the
 * parameters have changed, and IndicatorWidget passes the widget's calls on to the chart.
 */
#include "kestro/chart/indicator_chart.hpp"

#include <bit>

#include "kestro/base/fast_hash.hpp"
#include "kestro/chart/demo_bars.hpp"
#include "kestro/market/ohlcv_csv.hpp"
#include "kestro/style/theme.hpp"

#include "chart/indicator_kinds.hpp"

namespace kestro {

IndicatorChart::IndicatorChart(std::string name, std::string indicator, const Rect& bounds)
    : base(std::move(name), bounds),
      display_name(std::move(indicator)),
      view(bounds),
      bars_(demo_bars(demo_bar_count(base.name))) {
    if (const IndicatorDef* row = find_indicator(display_name)) {
        instance_.emplace(*row);
    }
    view.view_count = is_listed(WIDE_VIEW_INDICATORS, base.name) ? 200 : 0;
    if (is_listed(MUTED_CANDLE_INDICATORS, base.name)) {
        up_colour = {150, 190, 150};
        down_colour = {210, 130, 130};
    } else if (is_listed(WICKLESS_CANDLE_INDICATORS, base.name)) {
        up_colour = down_colour = {180, 180, 180};
        wicks = false;
    }
    // A theme overrides the colours chosen above, but not the missing wicks.
    if (const Theme* theme = current_theme()) {
        up_colour = theme->success;
        down_colour = theme->error;
        background_colour = theme->background;
        grid_colour = theme->border;
    }
}

void IndicatorChart::set_bounds(const Rect& bounds) {
    base.set_bounds(bounds);
    view.plot = bounds;
}

bool IndicatorChart::mouse_press(int x, int y, int button) {
    const bool taken = view.mouse_press(base, bars_.size(), x, y, button);
    if (taken && button == kLeftButton) {
        view.pointer = {x, y};
    }
    return taken;
}

Result<std::size_t> IndicatorChart::load_csv(std::string_view text) {
    // Straight into bars: the text and the bars are the largest things alive at once.
    std::vector<Bar> bars;
    bars.reserve(most_ohlcv_rows(text));
    const auto count =
        scan_ohlcv_csv(text, [&](const CsvBarView& bar) { bars.push_back(csv_bar_to_bar(bar, bars.size())); });
    // The bars were collected in a local vector, so a failed load leaves the chart's old ones in
    // place.
    if (!count) {
        return failure(count.error());
    }
    set_bars(std::move(bars));
    return count;
}

void IndicatorChart::load_demo_bars() {
    set_bars(demo_bars(demo_bar_count(base.name)));
}

void IndicatorChart::set_bars(std::vector<Bar> bars) {
    bars_ = std::move(bars);
    // The cache key holds the bars' address and count, not their contents. New bars could match
    // both by chance, so the old output has to go.
    clear_cache();
    // Shows the whole new series, replacing even a 200-bar starting view.
    view.show_all(bars_.size());
}

void IndicatorChart::set_param(std::size_t index, double value) {
    if (instance_ && index < instance_->params.size()) {
        instance_->params[index] = value;
    }
    clear_cache();
}

std::shared_ptr<const IndicatorOutput> IndicatorChart::cached_outputs() {
    FastHasher params_hash;
    for (const double param : instance_ ? std::span(instance_->params) : std::span<double>()) {
        // Hashes the bits of the number, so a change too small to show in print still gives a new
        // key.
        params_hash.add(std::bit_cast<std::uint64_t>(param));
    }
    return output_cache_.get_or_compute({bars_.data(), bars_.size(), params_hash.finish()},
                                        [this] { return instance_ ? instance_->compute(bars_) : IndicatorOutput(); });
}

void IndicatorWidget::set_bounds(int x, int y, int width, int height) {
    Widget::set_bounds(x, y, width, height);
    relayout();
}

void IndicatorWidget::paint(Painter& painter, const StyleSet& styles) {
    if (is_visible()) {
        chart.paint(painter, styles);
    }
}

bool IndicatorWidget::mouse_press(int x, int y, int button) {
    const bool taken = chart.mouse_press(x, y, button);
    if (taken) {
        activate();
    }
    return taken;
}

Result<> IndicatorWidget::load_csv(std::string_view text) {
    const auto loaded = chart.load_csv(text);
    return loaded ? Result<>{} : failure(loaded.error());
}

}  // namespace kestro
