#include "kestro/gui/input/key_code.hpp"

#include <algorithm>
#include <array>

#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro {
namespace {

struct KeyName {
    std::string_view name;
    NamedKey key;
};

constexpr std::array kKeyNames{
    KeyName{"Escape", NamedKey::Escape},    KeyName{"Down", NamedKey::Down},
    KeyName{"KP_Down", NamedKey::Down},     KeyName{"Up", NamedKey::Up},
    KeyName{"KP_Up", NamedKey::Up},         KeyName{"Page_Down", NamedKey::PageDown},
    KeyName{"Page_Up", NamedKey::PageUp},   KeyName{"Home", NamedKey::Home},
    KeyName{"End", NamedKey::End},          KeyName{"Return", NamedKey::Enter},
    KeyName{"KP_Enter", NamedKey::Enter},   KeyName{"BackSpace", NamedKey::Backspace},
    KeyName{"Delete", NamedKey::Delete},    KeyName{"Left", NamedKey::Left},
    KeyName{"Right", NamedKey::Right},      KeyName{"Tab", NamedKey::Tab},
    KeyName{"ISO_Left_Tab", NamedKey::Tab}, KeyName{"space", NamedKey::Space},
};

}  // namespace

std::optional<KeyCode> key_code_from_name(std::string_view name) {
    if (const auto known = std::ranges::find(kKeyNames, name, &KeyName::name); known != kKeyNames.end()) {
        return known->key;
    }
    const std::u32string chars = string_to_chars(name);
    if (chars.size() != 1 || is_control(chars.front())) {
        return std::nullopt;
    }
    return chars.front();
}

}  // namespace kestro
