#include "kestro/widget/nav_key.hpp"

#include "kestro/base/ascii.hpp"

namespace kestro {

NavKey nav_key(std::uint32_t keysym, std::optional<char> ch) {
    switch (keysym) {
        case 0xFF51: return NavKey::Left;
        case 0xFF53: return NavKey::Right;
        case 0xFF52: return NavKey::Up;
        case 0xFF54: return NavKey::Down;
        case 0xFF50: return NavKey::Home;
        case 0xFF57: return NavKey::End;
        case 0xFF55: return NavKey::PageUp;
        case 0xFF56: return NavKey::PageDown;
        case 0xFF0D:
        case 0xFF8D: return NavKey::Enter;
        case 0xFF1B: return NavKey::Escape;
        case 0xFF09: return NavKey::Tab;
        case 0xFF08: return NavKey::Backspace;
        case 0xFFFF: return NavKey::Delete;
        case 0xFFC1: return NavKey::F4;
        case '+': return NavKey::Plus;
        case '-': return NavKey::Minus;
        case '=': return NavKey::Equals;
        default: break;
    }
    if (ch && is_ascii_printable(*ch)) {
        return {NavKey::Char, static_cast<std::uint32_t>(*ch)};
    }
    return {NavKey::Other, keysym};
}

}  // namespace kestro
