/*
 * Estimates volatility in percent from the open, high, low and close of bars instead of from
 * closes alone. Each estimator turns a bar into a squared-log term, averages the terms over the
 * window from parameter 0, then takes the root and multiplies by 100. They differ in how they
 * treat unusable prices: three feed NaN into the mean, while the last one feeds zero.
 */
#include "indicators/statistics/statistics.hpp"

namespace kestro::indicators {
namespace {

constexpr double kFourLn2 = 2.772588722239781;
constexpr double kTwoLn2LessOne = 0.3862943611198906;

// Squaring makes the order of the arguments irrelevant: log(a / b) and log(b / a) differ only in
// sign.
double squared_log_ratio(double a, double b) {
    const double ratio = std::log(a / b);
    return ratio * ratio;
}

// A bar that opens on its low and closes on its high gives zero, as each product then has a factor
// log(1). A steady trend thus adds nothing.
double rogers_satchell_term(const Bar& bar) {
    return std::log(bar.low / bar.open) * std::log(bar.low / bar.close) +
           std::log(bar.high / bar.open) * std::log(bar.high / bar.close);
}

// Zero fails the test too, so a window of flat bars yields NaN here, whereas Parkinson yields 0.
double percent_if_positive(double variance) {
    return variance > 0.0 ? std::sqrt(variance) * 100.0 : kNaN;
}

template <typename Term>
Series mean_of(Bars bars, Params params, Term term) {
    return sma(map_bars(bars, term), params.count(0, 20));
}

/// NaN passes, and so leaves a gap where a price of zero only adds nothing.
bool has_no_price(const Bar& bar) {
    return bar.open <= 0.0 || bar.close <= 0.0;
}

}  // namespace

IndicatorOutput parkinson_volatility(Bars bars, Params params) {
    const Series mean = mean_of(
        bars, params, [](const Bar& bar) { return bar.low > 0.0 ? squared_log_ratio(bar.high, bar.low) : kNaN; });
    // If each bar has high 110 and low 100, the mean is 0.009084; divided by 2.7726 that is
    // 0.003276, whose root gives about 5.72 percent.
    return output(map(mean, [](double value) { return std::sqrt(value / kFourLn2) * 100.0; }));
}

IndicatorOutput garman_klass_volatility(Bars bars, Params params) {
    const Series variance = mean_of(bars, params, [](const Bar& bar) {
        return bar.low > 0.0 && bar.open > 0.0 ? 0.5 * squared_log_ratio(bar.high, bar.low) -
                                                     kTwoLn2LessOne * squared_log_ratio(bar.close, bar.open)
                                               : kNaN;
    });
    return output(map(variance, percent_if_positive));
}

IndicatorOutput rogers_satchell_volatility(Bars bars, Params params) {
    const Series variance =
        mean_of(bars, params, [](const Bar& bar) { return has_no_price(bar) ? kNaN : rogers_satchell_term(bar); });
    return output(map(variance, percent_if_positive));
}

IndicatorOutput yang_zhang_volatility(Bars bars, Params params) {
    constexpr double kDayWeight = 0.34;
    const Series jumps = map_pairs(bars, 0.0, [](const Bar& before, const Bar& bar) {
        return !has_no_price(bar) && before.close > 0.0 ? squared_log_ratio(bar.open, before.close) : 0.0;
    });
    const Series days = mean_of(
        bars, params, [](const Bar& bar) { return has_no_price(bar) ? 0.0 : squared_log_ratio(bar.close, bar.open); });
    const Series ranges = mean_of(bars, params, [](const Bar& bar) {
        return !has_no_price(bar) && bar.high > 0.0 && bar.low > 0.0 ? rogers_satchell_term(bar) : 0.0;
    });
    return output(zip(sma(jumps, params.count(0, 20)), days, ranges, [](double night, double day, double range) {
        // The day and range weights add up to 1, and the overnight part comes on top in full. The
        // sum must stay the first argument of std::max: a NaN there is returned, while in second
        // place it would turn into 0.
        return std::sqrt(std::max(night + kDayWeight * day + (1.0 - kDayWeight) * range, 0.0)) * 100.0;
    }));
}

}  // namespace kestro::indicators
