/*
 * Settles what a drop would do and where it would land, and renders a drop event as one line of
 * text.
 */
#include "kestro/gui/drag_drop/drop_event.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"

namespace kestro::drag_drop {

std::string_view effect_name(DropEffect effect) {
    // Indexed by the enum's numeric value, so the order must follow DropEffect.
    constexpr std::array<std::string_view, 3> kNames{"copy", "move", "none"};
    return kNames[static_cast<std::size_t>(effect)];
}

DropEffect negotiate_effect(const DropEffects& source, const DropEffects& target, bool ctrl, bool shift) {
    using enum DropEffect;
    const auto shared = [&](DropEffect effect) {
        return std::ranges::count(source, effect) > 0 && std::ranges::count(target, effect) > 0;
    };
    // Ctrl prefers a copy. Ctrl alone never turns into a move, nor Shift into a copy; with both, a
    // move is the second choice. Without modifiers a move comes first, then a copy.
    if (ctrl && shared(Copy)) {
        return Copy;
    }
    if ((shift || !ctrl) && shared(Move)) {
        return Move;
    }
    return !ctrl && !shift && std::ranges::any_of(source, shared) ? Copy : None;
}

std::size_t drop_slot_at(double position, double origin, double size, std::size_t count) {
    // Position 100 with size 24 and 3 rows gives 4.17, capped to 3, the slot after the last row.
    return size > 0.0 ? std::min(saturate_cast<std::size_t>((position - origin) / size), count) : count;
}

std::string DropEvent::to_string() const {
    return fmt::format("{} {} -> {} via {}{}", effect_name(effect), source.empty() ? "(external)" : source, target,
                       mime.value_or("(none)"), slot ? fmt::format(" @{}", *slot) : "");
}

}  // namespace kestro::drag_drop
