/*
 * Formats an axis value with `format_trimmed`, giving "0" for an empty or lone-minus result.
 */
#include "kestro/market/axis_value.hpp"

#include "kestro/base/number_text.hpp"

namespace kestro {

std::string format_axis_value(double value) {
    const std::string text = format_trimmed(value, 2);
    return text.empty() || text == "-" ? "0" : text;
}

}  // namespace kestro
