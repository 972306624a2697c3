/*
 * Fits a least-squares line to each window of closes and reports one property of it, such as
 * slope, angle, fit quality or an extrapolated value. Most entry points pass a small callable to
 * the shared fit, which hands it slope and intercept. The forecast oscillator builds on the
 * forecast series, and the squeeze fits closes after subtracting a moving centre.
 */
#include <numbers>

#include "indicators/statistics/statistics.hpp"

namespace kestro::indicators {
namespace {

template <typename Line>
Series fit_closes(Bars bars, Params params, Line line) {
    return fit_lines(closes(bars), params.count(0, 20), line);
}

constexpr auto kSlope = [](double slope, double) { return slope; };

}  // namespace

IndicatorOutput regression_slope(Bars bars, Params params) {
    return output(fit_closes(bars, params, kSlope));
}

IndicatorOutput regression_intercept(Bars bars, Params params) {
    return output(fit_closes(bars, params, [](double, double intercept) { return intercept; }));
}

IndicatorOutput regression_angle(Bars bars, Params params) {
    return output(fit_closes(bars, params, [](double slope, double) {
        // An infinite slope would otherwise come out as a plausible 90 degrees. A slope of 1 gives
        // 45.
        return std::isfinite(slope) ? std::atan(slope) * 180.0 / std::numbers::pi : kNaN;
    }));
}

IndicatorOutput r_squared(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    const Series close = closes(bars);
    const Series mean = sma(close, n);
    const auto count = static_cast<double>(n);
    const double middle = (count - 1.0) / 2.0;
    // Closed form for the squared distances of positions 0 to n - 1 from their middle: n = 20
    // gives 20 * 399 / 12 = 665. It is 0 for n = 1, which ends as NaN below.
    const double sxx = count * (count * count - 1.0) / 12.0;
    const Series sxy = window_sums(close.size(), n, [&](std::size_t i, std::size_t k) {
        // Here k counts back from the newest bar, so with n = 20 the weights run from 9.5 at k = 0
        // down to -9.5 at k = 19.
        return (middle - static_cast<double>(k)) * (close[i - k] - mean[i]);
    });
    const Series syy = window_sums(close.size(), n, [&](std::size_t i, std::size_t k) {
        return (close[i - k] - mean[i]) * (close[i - k] - mean[i]);
    });
    return output(
        zip(sxy, syy, [sxx](double xy, double yy) { return sxx > 0.0 && yy > 0.0 ? xy * xy / (sxx * yy) : kNaN; }));
}

IndicatorOutput time_series_forecast(Bars bars, Params params) {
    const auto ahead = static_cast<double>(params.count(0, 20));
    return output(fit_closes(bars, params, [ahead](double slope, double intercept) {
        // Position n lies one step past the newest bar, which sits at n - 1.
        return first_finite(intercept + slope * ahead, [&] { return sum_of(intercept, scaled(slope, ahead)); });
    }));
}

IndicatorOutput forecast_oscillator(Bars bars, Params params) {
    Series out = std::move(time_series_forecast(bars, params).front());
    double forecast = kNaN;  // for the bar before
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double close = bars[i].close;
        const double miss = difference_of(close, i >= 1 ? forecast : kNaN);
        // Keep this bar's forecast before its slot is overwritten with the result; the next bar is
        // compared with it.
        forecast = out[i];
        // A close of 50 against a forecast of 48 gives 4.
        out[i] = std::isfinite(miss) && std::isfinite(close) && close != 0.0 ? scaled(miss / close, 100.0) : kNaN;
    }
    return output(std::move(out));
}

IndicatorOutput squeeze_momentum(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    // With a highest high of 110, a lowest low of 90 and a mean close of 104, the centre is
    // halfway between 100 and 104, so 102.
    const Series middle = midway(midway(rolling_max(highs(bars), n), rolling_min(lows(bars), n)), sma(closes(bars), n));
    const auto count = static_cast<double>(n);
    return output(fit_lines(subtract(closes(bars), middle), n,
                            [count](double slope, double intercept) { return intercept + slope * (count - 1.0); }));
}

}  // namespace kestro::indicators
