/*
 * Draws an interactive chart into a card: the candles of the primary series, the selected span,
 * the crosshair, the annotations and three lines of text below the plot. The entry point asks the
 * chart for its visible bars and value range, joins them with the pixel box into a Plot, and
 * passes that to the drawing helpers, which place bars and prices through it. Nothing is kept
 * between calls. The painting order matters, because later shapes cover earlier ones.
 */
#include "kestro/gui/chart_interactions/panel.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::chart_interactions {
namespace {

constexpr int kMargin = 10;
constexpr int kTextInset = 6;
// Room kept below the plot for the text lines, whose offsets in draw_texts reach 58.
constexpr int kTextsHeight = 64;
constexpr int kLeastPlotHeight = 40;
constexpr int kLeastBandWidth = 2;
constexpr int kMarkerSize = 7;
constexpr double kBodyShare = 0.7;

/// Maps bars and prices to pixels. Whatever lies outside the window or the range lands on the box's edge.
struct Plot {
    Rect box;
    BarRange bars;
    ValueRange values;

    // At least one slot, so that an empty bar range does not make x_of divide by zero.
    double slots() const { return std::max(static_cast<double>(bars.end - bars.first), 1.0); }

    // Bar 15 of the bars 10 to 20 in a box 200 pixels wide lands 5 / 10 * 200 = 100 pixels from
    // the left. Clamping comes before the subtraction, which is unsigned and would wrap for an
    // earlier bar.
    int x_of(std::size_t bar) const {
        const auto position = static_cast<double>(std::clamp(bar, bars.first, bars.end) - bars.first);
        return box.x + saturate_cast<int>(position / slots() * box.width);
    }

    int y_of(double price) const {
        // Measured upwards from the bottom: for values 90 to 110 in a box 200 pixels high, a price
        // of 95 stands 50 pixels above the bottom.
        const int height = saturate_cast<int>((price - values.low) / (values.high - values.low) * box.height);
        return box.bottom() - std::clamp(height, 0, box.height);
    }

    /// From the top of the box to its bottom, inside the outline.
    Rect column(int x, int width) const { return {x, box.y + 1, width, box.height - 2}; }

    Rect between_prices(int x, int width, double high, double low) const {
        // One pixel at least, or a candle that closes where it opened would have no body.
        return {x, y_of(high), width, std::max(y_of(low) - y_of(high), 1)};
    }
};

void draw_selection(Painter& painter, const PanelPalette& palette, const Plot& plot, std::optional<Selection> range) {
    // `to` is itself selected while `bars.end` is exclusive, hence the two different comparisons.
    if (range && range->to >= plot.bars.first && range->from < plot.bars.end) {
        const int left = plot.x_of(range->from);
        fill_box(painter, plot.column(left, std::max(plot.x_of(range->to) - left, kLeastBandWidth)), palette.selection);
    }
}

void draw_candle(Painter& painter, const PanelPalette& palette, const Plot& plot, int x, const CsvBar& bar) {
    const Rgb color = bar.close >= bar.open ? palette.success : palette.error;
    fill_box(painter, plot.between_prices(x, 1, bar.high, bar.low), color);

    // The first bar stands on the plot's left edge, which cuts its body.
    const int width = std::max(saturate_cast<int>(plot.box.width / plot.slots() * kBodyShare), 1);
    const int left = std::max(x - width / 2, plot.box.x);
    // Taken from the uncut left side, so that cutting narrows the body and does not shift it. With
    // 10 pixels per slot the body is 7 wide, from x - 3 to x + 4; on the left edge 4 pixels
    // remain.
    const int right = x - width / 2 + width;
    const double top = max_skip_nan(bar.open, bar.close);
    fill_box(painter, plot.between_prices(left, right - left, top, min_skip_nan(bar.open, bar.close)), color);
}

void draw_candles(Painter& painter, const PanelPalette& palette, const Plot& plot, const ChartSeries& series) {
    for (std::size_t index = plot.bars.first; index < plot.bars.end; ++index) {
        if (const CsvBar* bar = series.bar_at(index)) {
            draw_candle(painter, palette, plot, plot.x_of(index), *bar);
        }
    }
}

void draw_marks(Painter& painter, const PanelPalette& palette, const Plot& plot, const InteractiveChart& chart) {
    if (const auto bar = chart.crosshair(); bar && plot.bars.contains(*bar)) {
        fill_box(painter, plot.column(plot.x_of(*bar), 1), palette.accent);
    }
    for (const Annotation& annotation : chart.annotations()) {
        // Tested here because x_of would gather annotations from outside the window on the plot's
        // edge. The price has no such test, so one beyond the range is marked at the top or
        // bottom.
        if (plot.bars.contains(annotation.bar)) {
            const int x = plot.x_of(annotation.bar) - kMarkerSize / 2;
            const int y = plot.y_of(annotation.price) - kMarkerSize / 2;
            fill_box(painter, {x, y, kMarkerSize, kMarkerSize}, palette.warning);
        }
    }
}

std::string legend_text(const InteractiveChart& chart) {
    std::vector<std::string> labels;
    for (const ChartSeries& series : chart.series()) {
        labels.push_back(series.visible ? series.name : series.name + " (off)");
    }
    return join(labels, "  |  ");
}

void draw_texts(Painter& painter, const PanelPalette& palette, const Rect& box, const InteractiveChart& chart) {
    const int x = box.x + kTextInset;
    const int width = box.width - 2 * kTextInset;
    draw_text_clipped(painter, x, box.bottom() + 18, chart.readout_text(), palette.text, width);
    draw_text_clipped(painter, x, box.bottom() + 38, chart.selection_text(), palette.accent, width);
    draw_text_clipped(painter, x, box.bottom() + 58, legend_text(chart), palette.text_muted, width);
}

}  // namespace

void draw_interactive_chart_demo(Painter& painter, const PanelPalette& palette, const Rect& card,
                                 std::string_view title, std::string_view subtitle, const InteractiveChart& chart) {
    const int top = draw_card(painter, palette, card, title, fmt::format("{}; {} points", subtitle, chart.bar_count()));
    // With 250 pixels between `top` and the card's bottom, the plot gets 250 - 64 = 186. On a
    // short card the least height wins, and the texts move down with the box.
    const Rect box{card.x + kMargin, top, std::max(card.width - 2 * kMargin, 0),
                   std::max(card.bottom() - top - kTextsHeight, kLeastPlotHeight)};
    const Plot plot{box, chart.visible_bar_range(), chart.value_range()};

    fill_box(painter, box, palette.surface);
    stroke_box(painter, box, palette.border);
    draw_selection(painter, palette, plot, chart.selection());
    draw_candles(painter, palette, plot, chart.primary_series());
    draw_marks(painter, palette, plot, chart);
    draw_texts(painter, palette, box, chart);
}

}  // namespace kestro::chart_interactions
