// The number text of axis labels, readouts and price bins.
#pragma once

#include <string>

namespace kestro {

/// Two decimals without their trailing zeros: "1.5", "100". A negative value that rounds to zero keeps its sign:
/// "-0".
std::string format_axis_value(double value);

}  // namespace kestro
