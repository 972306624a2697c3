// Easing curves: from the linear progress of an animation to the progress that it shows.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"

namespace kestro::animation {

/// Clamps its argument to 0..1; NaN passes through.
using Easing = double (*)(double t);

double ease_linear(double t);
double ease_in_quad(double t);
double ease_out_quad(double t);
double ease_in_out_quad(double t);
double ease_in_cubic(double t);
double ease_out_cubic(double t);
double ease_in_out_cubic(double t);
double ease_in_sine(double t);
double ease_out_sine(double t);
double ease_in_out_sine(double t);
/// Overshoots to about 1.1 on its way.
double ease_out_back(double t);
double ease_out_bounce(double t);

/// Takes exactly the names of `easing_names`.
[[nodiscard]] Result<Easing> parse_easing(std::string_view name);

/// The twelve curves, then the four aliases.
std::vector<std::string_view> easing_names();

/// Blends element by element; a `t` outside 0..1 extrapolates.
[[nodiscard]] Result<std::vector<double>> interpolate(std::span<const double> from, std::span<const double> to,
                                                      double t);

}  // namespace kestro::animation
