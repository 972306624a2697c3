#include "gui/printing/length_checks.hpp"

#include <cmath>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"

namespace kestro::printing {
namespace {

Result<> check(std::string_view field, double value, bool in_range, std::string_view range) {
    if (std::isfinite(value) && in_range) {
        return {};
    }
    return failure(fmt::format("{} must be a {} finite number, got {}", field, range, format_shortest(value)));
}

}  // namespace

Result<> check_positive(std::string_view field, double value) {
    return check(field, value, value > 0, "positive");
}

Result<> check_non_negative(std::string_view field, double value) {
    return check(field, value, value >= 0, "non-negative");
}

}  // namespace kestro::printing
