// A chord bound to a command, and the ways in which binding one can fail.
#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kestro/gui/shortcuts/chord.hpp"

namespace kestro::shortcuts {

/// Applies everywhere, after all active scopes.
inline constexpr std::string_view kGlobalScope = "global";
inline constexpr std::string_view kDefaultSource = "default";
inline constexpr std::string_view kUserSource = "user";

struct Binding {
    std::string command;
    Chord chord;
    std::string scope;
    std::string source;
    bool operator==(const Binding&) const = default;
};

/// A chord that is taken in a scope.
struct ConflictError {
    Chord chord;
    std::string scope;
    /// In binding order: those in the way of a refused binding, or all that share an existing conflict.
    std::vector<std::string> command_ids;

    std::string message() const;
    bool operator==(const ConflictError&) const = default;
};

std::vector<ConflictError> conflicts_involving(const std::vector<ConflictError>& conflicts, std::string_view command);

struct BindError {
    std::variant<ConflictError, std::string> cause;

    /// Null when the cause is not a taken chord.
    const ConflictError* conflict() const { return std::get_if<ConflictError>(&cause); }
    std::string message() const;
};

template <typename T>
using BindResult = std::expected<T, BindError>;

}  // namespace kestro::shortcuts
