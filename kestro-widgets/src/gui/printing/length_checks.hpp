// Checks of the numbers that callers give, with the messages that name them.
#pragma once

#include <string_view>

#include "kestro/base/result.hpp"

namespace kestro::printing {

[[nodiscard]] Result<> check_positive(std::string_view field, double value);
[[nodiscard]] Result<> check_non_negative(std::string_view field, double value);

}  // namespace kestro::printing
