// An indicator's parameters: from text, and as a compute function reads them.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace kestro {

/// A view of a parameter list. Positions are fixed: a missing value never shifts the others.
class IndicatorParams {
public:
    IndicatorParams() = default;
    IndicatorParams(const std::vector<double>& values) : values_(values) {}

    /// A period or length: truncated and saturated, so 0.5 gives 0. Unless it is above 0, the fallback.
    std::size_t count(std::size_t position, std::size_t fallback) const;

    /// A factor or offset: whatever the list holds there, NaN included.
    double real(std::size_t position, double fallback) const;

private:
    std::span<const double> values_;
};

/// Numbers separated by commas. Empty pieces are skipped, so "20,,2" gives 20 and 2.
std::vector<double> parse_params(std::string_view text);

/// The decimal number that the text starts with, after any white space; 0 when there is none.
double parse_number_lenient(std::string_view text);

}  // namespace kestro
