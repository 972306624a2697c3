/*
 * Builds the series that a chart draws: lines and histograms carry values and leave the bars
 * empty, candles and OHLC bars the reverse. The three factories go through make, which fills in
 * the colours for rising and falling bars.
 */
#include "kestro/chart/graph_series.hpp"

#include <utility>

#include "kestro/style/theme.hpp"

namespace kestro {
namespace {

GraphSeries make(SeriesKind kind, std::string name, Rgb colour, std::vector<double> values, std::vector<Ohlc> bars) {
    // The theme is read once, here; a series keeps these colours if the theme changes later.
    const Theme* theme = current_theme();
    return {
        .name = std::move(name),
        .values = std::move(values),
        .bars = std::move(bars),
        .colour = colour,
        .up_colour = theme ? theme->success : Rgb{0, 150, 0},
        .down_colour = theme ? theme->error : Rgb{200, 30, 30},
        .kind = kind,
    };
}

}  // namespace

GraphSeries GraphSeries::line(std::string name, Rgb colour, std::vector<double> values) {
    return make(SeriesKind::Line, std::move(name), colour, std::move(values), {});
}

GraphSeries GraphSeries::histogram(std::string name, Rgb colour, std::vector<double> values) {
    return make(SeriesKind::Histogram, std::move(name), colour, std::move(values), {});
}

GraphSeries GraphSeries::ohlc(std::string name, Rgb colour, std::vector<Ohlc> bars, bool candles) {
    return make(candles ? SeriesKind::Candles : SeriesKind::OhlcBars, std::move(name), colour, {}, std::move(bars));
}

}  // namespace kestro
