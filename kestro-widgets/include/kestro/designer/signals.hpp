// The signals of a form designer's widget classes. Names are compared exactly.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kestro::designer {

/// The shape of a signal's handler.
enum class SignalKind : std::uint8_t {
    Simple,
    SwitchPage,
    RowActivated,
    RowSelected,
    BufferChanged,
    DeleteEvent,
    Draw,
    ItemClicked,
    ItemActivate,
    CellChanged,
    Unknown = 255,
};

struct SignalInfo {
    std::string_view signal;
    std::string_view handler;  ///< its conventional name
    std::string_view description;
    SignalKind kind = SignalKind::Simple;
    std::uint8_t draw_flag = 0;  ///< 1 for the "draw" signal of a class that also draws by itself
};

/// Empty for a class that has none, or is unknown.
std::span<const SignalInfo> signals_for(std::string_view class_name);

SignalKind parse_signal_kind(std::string_view name);

}  // namespace kestro::designer
