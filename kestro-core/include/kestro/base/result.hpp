// The outcome of an operation that can fail on its input.
#pragma once

#include <expected>
#include <string>
#include <utility>

namespace kestro {

/// A value, or a message that can be shown to the user as it is.
template <typename T = void>
using Result = std::expected<T, std::string>;

/// Converts to any `Result`: `return failure("no data rows");`
[[nodiscard]] inline std::unexpected<std::string> failure(std::string message) {
    return std::unexpected(std::move(message));
}

}  // namespace kestro
