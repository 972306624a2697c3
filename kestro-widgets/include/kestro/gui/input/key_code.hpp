// A key as the feature modules receive it. The modifier flags travel beside it.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

namespace kestro {

enum class NamedKey {
    Escape,
    Down,
    Up,
    PageDown,
    PageUp,
    Home,
    End,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Tab,
    Space
};

/// A character or a named key. Compare it with either: `key == NamedKey::Escape`, `key == U'z'`.
class KeyCode {
public:
    constexpr KeyCode(NamedKey key) : key_(key) {}
    constexpr KeyCode(char32_t c) : key_(c) {}

    constexpr std::optional<NamedKey> named() const { return as<NamedKey>(); }
    constexpr std::optional<char32_t> character() const { return as<char32_t>(); }

    bool operator==(const KeyCode&) const = default;

private:
    template <typename T>
    constexpr std::optional<T> as() const {
        return std::holds_alternative<T>(key_) ? std::optional(std::get<T>(key_)) : std::nullopt;
    }

    std::variant<NamedKey, char32_t> key_;
};

/// From an X key-symbol name such as "Page_Down", or from a text of one printable character.
std::optional<KeyCode> key_code_from_name(std::string_view name);

}  // namespace kestro
