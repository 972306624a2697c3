// Checking indicators against answers worked out by hand or by plain Python.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "indicators/combinators.hpp"

namespace kestro::test {

using indicators::Series;

/// Bars without range, each with volume 1.
std::vector<Bar> bars_at(const Series& closes);

/// A random walk in cents around 100, always the same, with four bars to a day.
std::vector<Bar> sample_bars(std::size_t count);

/// The outputs for a text such as "SMA(3)".
IndicatorOutput compute(std::string_view spec, Bars bars);

/// The numbers that a Python script prints, separated by spaces, read back exactly.
Series printed_series(std::string_view script);

/// Equal within nine digits, with NaN at the same positions.
testing::AssertionResult same_series(const Series& actual, const Series& expected);

/// The index of the first value that is not NaN, or the size.
std::size_t first_value(const Series& series);

struct Formula {
    std::string_view spec;
    std::string_view python;  ///< an expression for the series, or for a tuple of them
};

/// Compares each indicator with its formula over the bars. A formula may use `definitions` and the small library
/// in known_answers.cpp: the columns O, H, L, C, V and T, arithmetic on whole series, `sma`, `ema` and so on.
void expect_formulas(Bars bars, std::string_view definitions, std::initializer_list<Formula> formulas);

}  // namespace kestro::test
