// Checking that misuse is refused.
#pragma once

#include <string>

#include "kestro/base/misuse.hpp"

namespace kestro::test {

/// The message of the `Misuse` that the action throws, or "no misuse".
template <typename Action>
std::string misuse_message(Action action) {
    try {
        static_cast<void>(action());
    } catch (const Misuse& error) {
        return error.what();
    }
    return "no misuse";
}

}  // namespace kestro::test
