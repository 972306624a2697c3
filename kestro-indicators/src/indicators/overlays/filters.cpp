#include "indicators/laguerre.hpp"
#include "indicators/overlays/overlays.hpp"
#include "indicators/series.hpp"

namespace kestro::indicators {
namespace {

constexpr double kTwoPoleAngle = 4.442212012175967;  // 1.414 pi, which is not quite sqrt(2) pi

/// The feedback of a two-pole low-pass filter: y = input term + `first` * y[-1] - `second` * y[-2].
struct TwoPoles {
    explicit TwoPoles(std::size_t n) {
        const double angle = kTwoPoleAngle / static_cast<double>(n);
        const double radius = std::exp(-angle);
        first = 2.0 * radius * std::cos(angle);
        second = radius * radius;
    }

    double gain() const { return 1.0 - first + second; }

    /// Feeds one input term through. An earlier output that is missing is replaced by `input`.
    double step(double term, double input) {
        const double one_back = finite_or(last, input);
        const double two_back = finite_or(before_last, one_back);
        before_last = last;
        return last = one_back * first + term - two_back * second;
    }

    double first = 0.0;
    double second = 0.0;
    double last = kNaN;
    double before_last = kNaN;
};

/// An exponential average without warm-up that starts afresh after a gap.
Series exponential_pass(SeriesView x, double alpha) {
    double average = kNaN;
    return tabulate(x.size(), [&](std::size_t i) {
        return average = std::isfinite(x[i]) ? step_toward(average, x[i], alpha) : kNaN;
    });
}

}  // namespace

Series super_smoother_core(SeriesView values, std::size_t n) {
    TwoPoles poles(n);
    return tabulate(values.size(), [&](std::size_t i) {
        const double x = finite_or(values[i], kNaN);
        return poles.step((x + finite_or(earlier_or_current(values, i, 1), x)) * poles.gain() * 0.5, x);
    });
}

Series high_pass_core(SeriesView values, std::size_t n) {
    const double angle = kTwoPoleAngle / static_cast<double>(n);
    const double alpha = (std::cos(angle) + std::sin(angle) - 1.0) / std::cos(angle);
    const double gain = (1.0 - alpha * 0.5) * (1.0 - alpha * 0.5);
    const double pole = 1.0 - alpha;
    double last = 0.0;
    double before_last = 0.0;
    return tabulate(values.size(), [&](std::size_t i) {
        const double bend = values[i] - 2.0 * earlier_or_current(values, i, 1) + earlier_or_current(values, i, 2);
        const double passed = gain * bend + 2.0 * pole * last - pole * pole * before_last;
        before_last = std::exchange(last, finite_or(passed, 0.0));
        return passed;
    });
}

IndicatorOutput super_smoother(Bars bars, Params params) {
    return output(super_smoother_core(closes(bars), params.count(0, 14)));
}

/// The close without its cycles shorter than the period.
IndicatorOutput decycler(Bars bars, Params params) {
    const Series cycles = high_pass_core(closes(bars), params.count(0, 30));
    return output(tabulate(bars.size(), [&](std::size_t i) { return bars[i].close - cycles[i]; }));
}

IndicatorOutput gaussian_filter(Bars bars, Params params) {
    constexpr int kPasses = 4;
    const double alpha = 2.0 / static_cast<double>(saturating_add(params.count(0, 14), 1));
    Series line = closes(bars);
    for (int pass = 0; pass < kPasses; ++pass) {
        line = exponential_pass(line, alpha);
    }
    return output(std::move(line));
}

IndicatorOutput butterworth_filter(Bars bars, Params params) {
    const SeriesView x = closes(bars);
    TwoPoles poles(params.count(0, 14));
    return output(tabulate(bars.size(), [&](std::size_t i) {
        const double taps = earlier_or_current(x, i, 2) + (2.0 * earlier_or_current(x, i, 1) + x[i]);
        return poles.step(taps * (poles.gain() * 0.25), x[i]);
    }));
}

/// The stages start at 0, so the line rises to the price over the first bars.
IndicatorOutput laguerre_filter(Bars bars, Params params) {
    const double gamma = params.real(0, 0.8);
    std::array<double, 4> stages{};
    return output(map_bars(bars, [&](const Bar& bar) {
        stages = laguerre_step(stages, bar.close, gamma);
        return (2.0 * stages[2] + (2.0 * stages[1] + stages[0]) + stages[3]) / 6.0;
    }));
}

}  // namespace kestro::indicators
