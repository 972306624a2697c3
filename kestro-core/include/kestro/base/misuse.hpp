// Stopping the program when a caller breaks an interface's rule.
#pragma once

#include <stdexcept>
#include <string_view>

namespace kestro {

/// A fault in the calling code, never in its input. It unwinds, so guards run and a host can contain it.
class Misuse : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Throws `Misuse` with a message that names the broken rule.
[[noreturn]] void misuse(std::string_view rule);

inline void require(bool holds, std::string_view rule) {
    if (!holds) {
        misuse(rule);
    }
}

}  // namespace kestro
