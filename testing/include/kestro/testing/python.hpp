// Python as an independent judge.
#pragma once

#include <string>
#include <string_view>

namespace kestro::test {

/// Runs the script with `input` on its standard input and returns the bytes it printed. Throws when it fails.
std::string run_python(std::string_view script, std::string_view input = "");

}  // namespace kestro::test
