// A drop, or the hover before it, and how its effect and place are settled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/gui/drag_drop/payloads.hpp"

namespace kestro::drag_drop {

enum class DropEffect : std::uint8_t { Copy, Move, None };

using DropEffects = std::vector<DropEffect>;

/// "copy", "move" or "none".
std::string_view effect_name(DropEffect effect);

/// Among the effects that both sides allow: Ctrl asks for a copy, Shift for a move, both for either with the copy
/// first, and neither for either with the move first.
DropEffect negotiate_effect(const DropEffects& source, const DropEffects& target, bool ctrl, bool shift);

/// In a row of `count` items of one size: slot k lies before item k, and slot `count` after the last.
std::size_t drop_slot_at(double position, double origin, double size, std::size_t count);

struct DropEvent {
    std::optional<std::size_t> slot;
    std::string source;  ///< empty for a drop from outside
    std::string target;
    std::optional<std::string> mime;  ///< nothing when the target accepts none of the payload's types
    ClipboardPayload payload;
    double x = 0.0;
    double y = 0.0;
    bool external = false;
    DropEffect effect = DropEffect::None;

    std::vector<std::string> read_files() const { return payload.read_files(); }
    std::vector<std::string> read_items() const { return read_list_items(payload); }

    /// "move left -> right via text/uri-list @2"
    std::string to_string() const;
};

}  // namespace kestro::drag_drop
