// Keys as widgets receive them.
#pragma once

#include <cstdint>
#include <optional>

namespace kestro {

/// Compare it with a kind (`key == NavKey::Enter`), or switch over `key.kind`.
struct NavKey {
    enum Kind : std::uint8_t {
        Left,
        Right,
        Up,
        Down,
        Home,
        End,
        PageUp,
        PageDown,
        Enter,
        Escape,
        Tab,
        Backspace,
        Delete,
        F4,
        Plus,
        Minus,
        Equals,
        Char,
        Other,
    };

    constexpr NavKey(Kind key_kind, std::uint32_t key_value = 0) : kind(key_kind), value(key_value) {}

    bool operator==(const NavKey&) const = default;

    Kind kind;
    std::uint32_t value;  ///< the printable character of `Char`, the X key symbol of `Other`
};

/// `ch` is the key's printable character, when it has one.
NavKey nav_key(std::uint32_t keysym, std::optional<char> ch);

}  // namespace kestro
