/*
 * Builds envelopes around a price line, for the most part from a centre series and a width series
 * that bands_around combines into upper, middle and lower. That order matters, because percent B
 * and bandwidth recompute the Bollinger bands and read them by position. Functions that bypass
 * bands_around assemble their own lines, and some return an upper and a lower line without a
 * middle. Periods and multipliers come from params by index, with a default beside each.
 */
#include "indicators/overlays/overlays.hpp"
#include "indicators/series.hpp"

namespace kestro::indicators {
namespace {

/// Upper, middle and lower line, `width * k` apart.
IndicatorOutput bands_around(Series middle, Series width, double k) {
    // The width's storage becomes the upper line, so upper[i] must be read as a width before it is
    // overwritten.
    Series upper = std::move(width);
    Series lower(middle.size());
    for (std::size_t i = 0; i < middle.size(); ++i) {
        // An infinite centre or reach is turned into NaN, so both outer lines show a gap there.
        const double centre = finite_or(middle[i], kNaN);
        const double reach = finite_or(upper[i] * k, kNaN);
        upper[i] = centre + reach;
        lower[i] = centre - reach;
    }
    return output(std::move(upper), std::move(middle), std::move(lower));
}

/// The furthest of each window's prices once each is carried along the slope to the newest bar.
template <typename Further>
Series projected_extreme(const Series& price, const Series& slope, std::size_t n, double start, Further further) {
    return map_windows(price.size(), n, [&](std::size_t i) {
        double extreme = start;
        double age = 0.0;
        for (std::size_t k = 0; k < n; ++k, ++age) {
            // With a slope of 2, a high of 10 from three bars ago counts as 16 now. A NaN
            // projection loses the comparison and is skipped.
            const double projected = price[i - k] + slope[i] * age;
            extreme = further(projected, extreme) ? projected : extreme;
        }
        // If no price beat the start value, the window has no extreme and yields a gap.
        return extreme != start ? extreme : kNaN;
    });
}

}  // namespace

IndicatorOutput bollinger_bands(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    Series mean = sma(closes(bars), n);
    // spread_about_mean receives the mean in this buffer and leaves the deviation in it, so a copy
    // keeps the mean for the middle line.
    Series deviation = mean;
    spread_about_mean(closes(bars), deviation, n);
    return bands_around(std::move(mean), std::move(deviation), params.real(1, 2.0));
}

IndicatorOutput bollinger_percent_b(Bars bars, Params params) {
    const IndicatorOutput bands = bollinger_bands(bars, params);
    const Series& lower = bands.back();
    // 0 lies on the lower band and 1 on the upper: with bands at 90 and 110, a close of 105 gives
    // 0.75. Closes outside the bands leave that range.
    return output(divide(subtract(closes(bars), lower), subtract(bands.front(), lower)));
}

IndicatorOutput bollinger_bandwidth(Bars bars, Params params) {
    const IndicatorOutput bands = bollinger_bands(bars, params);
    const Series& middle = bands[1];
    return output(divide(subtract(bands.front(), bands.back()), middle));
}

IndicatorOutput keltner_channels(Bars bars, Params params) {
    return bands_around(ema(closes(bars), params.count(0, 20)), atr(bars, params.count(2, 10)), params.real(1, 2.0));
}

IndicatorOutput donchian_channels(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    Series upper = rolling_max(highs(bars), n);
    Series lower = rolling_min(lows(bars), n);
    Series middle = midway(upper, lower);
    return output(std::move(upper), std::move(middle), std::move(lower));
}

IndicatorOutput starc_bands(Bars bars, Params params) {
    return bands_around(sma(closes(bars), params.count(0, 15)), atr(bars, params.count(2, 15)), params.real(1, 2.0));
}

IndicatorOutput ma_envelope(Bars bars, Params params) {
    const Series middle = sma(closes(bars), params.count(0, 20));
    // The parameter is a percentage: 2.5 puts the lines at 102.5 and 97.5 around a mean of 100.
    const double share = params.real(1, 2.5) / 100.0;
    return output(scale(middle, share + 1.0), middle, scale(middle, 1.0 - share));
}

/// The width is the deviation of the closes themselves, not of their distance from the line.
IndicatorOutput linear_regression_channel(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    // Passing n keeps the line and the deviation on the same window, since least_squares_ma has
    // another default.
    Series middle = std::move(least_squares_ma(bars, std::vector{static_cast<double>(n)}).front());
    return bands_around(std::move(middle), stdev(closes(bars), n), params.real(1, 2.0));
}

IndicatorOutput projection_bands(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    const Series slope = fit_lines(closes(bars), n, [](double rise, double) { return rise; });
    return output(projected_extreme(highs(bars), slope, n, -kFarPrice, [](double a, double b) { return a > b; }),
                  projected_extreme(lows(bars), slope, n, kFarPrice, [](double a, double b) { return a < b; }));
}

IndicatorOutput atr_bands(Bars bars, Params params) {
    const Series reach = scale(atr(bars, params.count(0, 14)), params.real(1, 2.0));
    return output(add(closes(bars), reach), subtract(closes(bars), reach));
}

IndicatorOutput high_low_bands(Bars bars, Params params) {
    const std::size_t n = params.count(0, 21);
    // The shift by one bar keeps a bar's own high and low out of the bands it is compared with.
    return output(shift(sma(highs(bars), n), 1), shift(sma(lows(bars), n), 1));
}

IndicatorOutput fractal_chaos_bands(Bars bars, Params params) {
    const std::size_t n = params.count(0, 21);
    return output(rolling_max(highs(bars), n), rolling_min(lows(bars), n));
}

/// The width is the unweighted deviation of the typical price since the first bar with a VWAP.
IndicatorOutput vwap_bands(Bars bars, Params params) {
    Series middle = std::move(vwap(bars, {}).front());
    double count = 0.0;
    double mean = 0.0;
    double squares = 0.0;
    Series deviation = tabulate(bars.size(), [&](std::size_t i) {
        if (std::isnan(middle[i])) {
            // Bars before the first VWAP are not counted, while a later gap is, with mean and
            // squares left as they were.
            count += count > 0.0 ? 1.0 : 0.0;
            return kNaN;
        }
        const double price = typical_price_of(bars[i]);
        const double from_old_mean = price - mean;
        mean += from_old_mean / ++count;
        // One distance is taken before the mean moves and one after, which updates the sum of
        // squares without revisiting old bars. Prices 10 and 14 move the mean to 12 and add 2 * 4
        // = 8, so the deviation is sqrt(8 / 2) = 2.
        squares += (price - mean) * from_old_mean;
        return std::sqrt(squares / count);
    });
    return bands_around(std::move(middle), std::move(deviation), params.real(0, 1.0));
}

}  // namespace kestro::indicators
