// Arithmetic that is defined for every input: NaN, infinities and the ends of the integer ranges.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace kestro {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Rounds toward zero and clamps to the range of `T`; NaN gives 0.
template <std::integral T, std::floating_point F>
constexpr T saturate_cast(F value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<F>(Limits::max())) {
        return Limits::max();
    }
    if (value > static_cast<F>(Limits::min())) {
        return static_cast<T>(value);
    }
    return value < 0 ? Limits::min() : T{0};
}

/// Clamps to the range of `T`.
template <std::integral T, std::integral I>
constexpr T saturate_cast(I value) {
    if (std::in_range<T>(value)) {
        return static_cast<T>(value);
    }
    return value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Rounds half away from zero and clamps to the range of `T`; NaN gives 0.
template <std::integral T, std::floating_point F>
T round_to(F value) {
    return saturate_cast<T>(std::round(value));
}

template <std::integral T>
constexpr std::optional<T> checked_add(T a, std::type_identity_t<T> b) {
    T sum{};
    return __builtin_add_overflow(a, b, &sum) ? std::nullopt : std::optional(sum);
}

template <std::integral T>
constexpr std::optional<T> checked_mul(T a, std::type_identity_t<T> b) {
    T product{};
    return __builtin_mul_overflow(a, b, &product) ? std::nullopt : std::optional(product);
}

template <std::integral T>
constexpr T saturating_add(T a, std::type_identity_t<T> b) {
    return checked_add(a, b).value_or(b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min());
}

template <std::integral T>
constexpr T saturating_sub(T a, std::type_identity_t<T> b) {
    T difference{};
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    return difference;
}

template <std::integral T>
constexpr T saturating_mul(T a, std::type_identity_t<T> b) {
    return checked_mul(a, b).value_or((a > 0) == (b > 0) ? std::numeric_limits<T>::max()
                                                         : std::numeric_limits<T>::min());
}

/// The quotient rounded toward minus infinity. The divisor must be positive.
template <std::signed_integral T>
constexpr T floor_div(T dividend, std::type_identity_t<T> divisor) {
    return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
}

/// The remainder in 0 .. divisor - 1. The divisor must be positive.
template <std::signed_integral T>
constexpr T floor_mod(T dividend, std::type_identity_t<T> divisor) {
    const T remainder = dividend % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

/// The smaller of the two; NaN only when both are.
template <std::floating_point F>
constexpr F min_skip_nan(F a, std::type_identity_t<F> b) {
    return b < a || std::isnan(a) ? b : a;
}

/// The larger of the two; NaN only when both are.
template <std::floating_point F>
constexpr F max_skip_nan(F a, std::type_identity_t<F> b) {
    return b > a || std::isnan(a) ? b : a;
}

/// Like `std::clamp`, but always defined: a NaN value passes through, a NaN bound binds nothing, and of
/// reversed bounds `high` wins.
template <typename T>
constexpr T clamp_to(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    const T raised = value < low ? low : value;
    return raised > high ? high : raised;
}

}  // namespace kestro
