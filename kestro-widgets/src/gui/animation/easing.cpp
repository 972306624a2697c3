/*
 * Turns linear progress into eased progress and finds the curves by name. The curves pass their
 * input through unit first, so times before 0 or after 1 give the end values, though a result may
 * still rise above 1 on the way. parse_easing and easing_names read the same table, so an entry
 * added there can be both found and listed. interpolate stands apart and blends two lists with a
 * factor that it does not clamp.
 */
#include "kestro/gui/animation/easing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"

namespace kestro::animation {
namespace {

using std::numbers::pi;

struct NamedEasing {
    std::string_view name;
    Easing curve;
};

// The last four names are aliases of cubic curves. A lookup returns the first match, so a repeated
// name would hide the later entry.
constexpr std::array kEasings{
    NamedEasing{"linear", ease_linear},
    NamedEasing{"ease-in-quad", ease_in_quad},
    NamedEasing{"ease-out-quad", ease_out_quad},
    NamedEasing{"ease-in-out-quad", ease_in_out_quad},
    NamedEasing{"ease-in-cubic", ease_in_cubic},
    NamedEasing{"ease-out-cubic", ease_out_cubic},
    NamedEasing{"ease-in-out-cubic", ease_in_out_cubic},
    NamedEasing{"ease-in-sine", ease_in_sine},
    NamedEasing{"ease-out-sine", ease_out_sine},
    NamedEasing{"ease-in-out-sine", ease_in_out_sine},
    NamedEasing{"ease-out-back", ease_out_back},
    NamedEasing{"ease-out-bounce", ease_out_bounce},
    NamedEasing{"ease", ease_in_out_cubic},
    NamedEasing{"ease-in", ease_in_cubic},
    NamedEasing{"ease-out", ease_out_cubic},
    NamedEasing{"ease-in-out", ease_in_out_cubic},
};

double unit(double t) {
    return clamp_to(t, 0.0, 1.0);
}

double square(double x) {
    return x * x;
}

double cube(double x) {
    return x * x * x;
}

}  // namespace

double ease_linear(double t) {
    return unit(t);
}

double ease_in_quad(double t) {
    return square(unit(t));
}

double ease_out_quad(double t) {
    return 1.0 - square(1.0 - unit(t));
}

double ease_in_out_quad(double t) {
    t = unit(t);
    // Both halves give 0.5 at the middle, so the curve has no jump there; 0.75 gives 1 - 0.5 *
    // 0.25 = 0.875.
    return t < 0.5 ? 2.0 * square(t) : 1.0 - 0.5 * square(2.0 - 2.0 * t);
}

double ease_in_cubic(double t) {
    return cube(unit(t));
}

double ease_out_cubic(double t) {
    return 1.0 - cube(1.0 - unit(t));
}

double ease_in_out_cubic(double t) {
    t = unit(t);
    return t < 0.5 ? 4.0 * cube(t) : 1.0 - 0.5 * cube(2.0 - 2.0 * t);
}

double ease_in_sine(double t) {
    return 1.0 - std::cos(unit(t) * (pi / 2.0));
}

double ease_out_sine(double t) {
    return std::sin(unit(t) * (pi / 2.0));
}

double ease_in_out_sine(double t) {
    return (std::cos(pi * unit(t)) - 1.0) * -0.5;
}

double ease_out_back(double t) {
    // u runs from -1 to 0, which makes the sum 0 at the start and 1 at the end. At t = 0.5 it is
    // already about 1.088, past the target, before it comes back.
    const double u = unit(t) - 1.0;
    return 1.70158 * square(u) + (2.70158 * cube(u) + 1.0);
}

double ease_out_bounce(double t) {
    // The fall and its three bounces are parabolas, timed in parts of 2.75.
    constexpr double kSpan = 2.75;
    t = unit(t);
    // 7.5625 is 2.75 squared, so an arc equals (2.75 * t - middle) squared plus its lowest value.
    // Neighbouring arcs meet at 1: at t = 2 / 2.75 the second gives 0.25 + 0.75 and the third
    // 0.0625 + 0.9375.
    const auto arc = [t](double middle, double lowest) { return 7.5625 * square(t - middle / kSpan) + lowest; };
    if (t < 1.0 / kSpan) {
        return arc(0.0, 0.0);
    }
    if (t < 2.0 / kSpan) {
        return arc(1.5, 0.75);
    }
    return t < 2.5 / kSpan ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

Result<Easing> parse_easing(std::string_view name) {
    const auto found = std::ranges::find(kEasings, name, &NamedEasing::name);
    if (found == kEasings.end()) {
        return failure(fmt::format("unknown easing {}", quote(name)));
    }
    return found->curve;
}

std::vector<std::string_view> easing_names() {
    std::vector<std::string_view> names(kEasings.size());
    std::ranges::transform(kEasings, names.begin(), &NamedEasing::name);
    return names;
}

Result<std::vector<double>> interpolate(std::span<const double> from, std::span<const double> to, double t) {
    // The transform below stops at the shorter list, which would leave zeros at the end of a
    // longer result.
    if (from.size() != to.size()) {
        return failure("interpolate length mismatch");
    }
    std::vector<double> blend(from.size());
    std::ranges::transform(from, to, blend.begin(), [t](double a, double b) { return a + (b - a) * t; });
    return blend;
}

}  // namespace kestro::animation
