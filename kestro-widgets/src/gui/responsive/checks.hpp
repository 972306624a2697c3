// Input checks that several parts of the layout engine share.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "kestro/base/result.hpp"

namespace kestro::responsive {

struct NamedNumber {
    std::string_view name;
    std::optional<double> value;
};

/// The first error of `check_number` among the numbers that are present.
[[nodiscard]] Result<> check_non_negative(std::initializer_list<NamedNumber> numbers);

[[nodiscard]] Result<> check_span(std::size_t span);

}  // namespace kestro::responsive
