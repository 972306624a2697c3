#include <numbers>

#include "indicators/cycles/cycles.hpp"

namespace kestro::indicators {
namespace {

using std::numbers::pi;

constexpr std::size_t kWarmUp = 7;
constexpr double kFirstPeriod = 20.0;

struct Hilbert {
    Series period;  ///< of the dominant cycle, in bars
    Series phase;   ///< of the cycle at each bar, in degrees from 0 to 360
    Series in_phase;
    Series quadrature;
};

/// Shifts a wave by a quarter of its cycle, three bars later.
double quarter_shift(const Series& x, std::size_t i, double gain) {
    return (0.5769 * earlier_or_first(x, i, 2) + 0.0962 * x[i] - 0.5769 * earlier_or_first(x, i, 4) -
            0.0962 * earlier_or_first(x, i, 6)) *
           gain;
}

/// The turn of the phasor in one bar, as a period in bars, clamped and smoothed into `period`.
double next_period(double period, double re, double im) {
    if (im == 0.0 || re == 0.0) {
        return period;
    }
    const double measured = std::max(min_skip_nan(2.0 * pi / std::atan(im / re), 1.5 * period), 0.67 * period);
    return 0.8 * period + 0.2 * clamp_to(measured, 6.0, 50.0);
}

/// How far, in radians, the smoothing and the two quarter shifts hold a cycle of `period` bars back.
double lag_of(double period) {
    // The smoothing weighs the last four bars 4, 3, 2, 1; the turns of two and three steps come from that of one.
    const double step = 2.0 * pi / period;
    const double c1 = std::cos(step);
    const double s1 = std::sin(step);
    const double c2 = 2.0 * c1 * c1 - 1.0;
    const double s2 = 2.0 * s1 * c1;
    const double c3 = c2 * c1 - s2 * s1;
    const double s3 = s2 * c1 + c2 * s1;
    return 6.0 * step + std::atan2(3.0 * s1 + 2.0 * s2 + s3, 4.0 + 3.0 * c1 + 2.0 * c2 + c3);
}

/// The phase of the price's cycle: the angle of the phasor, which runs with the cycle, and what the filters held back.
/// None while the filters hold a missing or infinite close, for then nothing was measured.
double phase_of(double in_phase, double quadrature, double period) {
    if (!std::isfinite(in_phase) || !std::isfinite(quadrature)) {
        return kNaN;
    }
    const double degrees = (std::atan2(-quadrature, in_phase) + lag_of(period)) * 180.0 / pi;
    const double wrapped = std::fmod(degrees, 360.0);
    const double turned = wrapped < 0.0 ? wrapped + 360.0 : wrapped;
    return turned < 360.0 ? turned : 0.0;  // a tiny negative angle rounds up to a whole turn
}

/// The homodyne discriminator: the phasor (I1, Q1) is turned a quarter by the same filter, and each bar's turn of the
/// smoothed sum, measured against the bar before, gives the period.
Hilbert hilbert_core(SeriesView x) {
    const std::size_t size = x.size();
    const Series smooth = tabulate(size, [&](std::size_t i) {
        return (2.0 * earlier_or_first(x, i, 2) + (3.0 * earlier_or_first(x, i, 1) + 4.0 * x[i]) +
                earlier_or_first(x, i, 3)) /
               10.0;
    });
    Series detrended(size);
    Hilbert out{Series(size), Series(size), Series(size), Series(size)};
    double period = kFirstPeriod;
    double i2 = 0.0;
    double q2 = 0.0;
    double re = 0.0;
    double im = 0.0;
    for (std::size_t i = 0; i < size; ++i) {
        const double gain = 0.075 * period + 0.54;
        detrended[i] = quarter_shift(smooth, i, gain);
        const double q1 = out.quadrature[i] = quarter_shift(detrended, i, gain);
        const double i1 = out.in_phase[i] = earlier_or_first(detrended, i, 3);
        const double ji = quarter_shift(out.in_phase, i, gain);
        const double jq = quarter_shift(out.quadrature, i, gain);
        // Like every recursive filter, these count a missing earlier value as 0, so they resume after a gap.
        const double last_i2 = std::exchange(i2, 0.2 * (i1 - jq) + 0.8 * finite_or(i2, 0.0));
        const double last_q2 = std::exchange(q2, 0.2 * (q1 + ji) + 0.8 * finite_or(q2, 0.0));
        re = 0.2 * (i2 * finite_or(last_i2, 0.0) + q2 * finite_or(last_q2, 0.0)) + 0.8 * finite_or(re, 0.0);
        im = 0.2 * (i2 * finite_or(last_q2, 0.0) - q2 * finite_or(last_i2, 0.0)) + 0.8 * finite_or(im, 0.0);
        out.period[i] = period = next_period(period, re, im);
        out.phase[i] = phase_of(i1, q1, period);
    }
    for (Series* line : {&out.period, &out.phase, &out.in_phase, &out.quadrature}) {
        std::fill_n(line->begin(), std::min(size, kWarmUp), kNaN);
    }
    return out;
}

/// The coefficients are those for an alpha of 0.07.
Series ht_trendline_core(SeriesView x) {
    double last = kNaN;
    double before_last = kNaN;
    return tabulate(x.size(), [&](std::size_t i) {
        const double input = -0.06632500000000001 * earlier_or_current(x, i, 2) +
                             (0.0024500000000000004 * earlier_or_current(x, i, 1) + 0.068775 * x[i]);
        const double trend =
            1.8599999999999999 * finite_or(last, x[i]) + input - 0.8648999999999999 * finite_or(before_last, x[i]);
        before_last = std::exchange(last, trend);
        return trend;
    });
}

/// The fast average, or the one that follows it. Both move faster the less the phase has advanced since the bar before.
Series mama_core(Bars bars, Params params, bool following) {
    const double fast = params.real(0, 0.5);
    const double slow = params.real(1, 0.05);
    const Series phase = hilbert_core(closes(bars)).phase;
    bool started = false;
    double leader = 0.0;
    double follower = 0.0;
    return tabulate(bars.size(), [&](std::size_t i) {
        const double turn = i > 0 ? phase[i] - phase[i - 1] : kNaN;
        if (std::isnan(turn)) {
            return kNaN;
        }
        if (!std::exchange(started, true)) {
            leader = follower = bars[i].close;
        }
        double alpha = fast / std::max(turn < 0.0 ? turn + 360.0 : turn, 1.0);
        alpha = alpha >= slow ? alpha : slow;
        alpha = alpha <= fast ? alpha : fast;
        leader = leader * (1.0 - alpha) + alpha * bars[i].close;
        follower = follower * (1.0 - 0.5 * alpha) + 0.5 * alpha * leader;
        return following ? follower : leader;
    });
}

}  // namespace

IndicatorOutput ht_dc_period(Bars bars, Params) {
    return output(hilbert_core(closes(bars)).period);
}

IndicatorOutput ht_dc_phase(Bars bars, Params) {
    return output(hilbert_core(closes(bars)).phase);
}

IndicatorOutput ht_phasor(Bars bars, Params) {
    Hilbert cycle = hilbert_core(closes(bars));
    return output(std::move(cycle.in_phase), std::move(cycle.quadrature));
}

IndicatorOutput ht_sine(Bars bars, Params) {
    const Series phase = hilbert_core(closes(bars)).phase;
    const auto wave = [&](double lead) {
        return map(phase, [lead](double degrees) { return std::sin(degrees * pi / 180.0 + lead); });
    };
    return output(wave(0.0), wave(pi / 4.0));
}

/// 1 once the close has stayed on one side of the trendline for longer than a cycle, else 0.
IndicatorOutput ht_trend_mode(Bars bars, Params) {
    const Series period = hilbert_core(closes(bars)).period;
    const Series trend = ht_trendline_core(closes(bars));
    double bars_since_crossing = 0.0;
    return output(tabulate(bars.size(), [&](std::size_t i) {
        if (i == 0 || !std::isfinite(trend[i])) {
            return kNaN;
        }
        const bool crossed = (bars[i - 1].close - trend[i - 1]) * (bars[i].close - trend[i]) < 0.0;
        bars_since_crossing = crossed ? 0.0 : bars_since_crossing + 1.0;
        return finite_or(period[i], kFirstPeriod) < bars_since_crossing ? 1.0 : 0.0;
    }));
}

IndicatorOutput ht_trendline(Bars bars, Params) {
    return output(ht_trendline_core(closes(bars)));
}

IndicatorOutput mama(Bars bars, Params params) {
    return output(mama_core(bars, params, false));
}

IndicatorOutput fama(Bars bars, Params params) {
    return output(mama_core(bars, params, true));
}

}  // namespace kestro::indicators
