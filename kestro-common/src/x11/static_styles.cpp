#include "kestro/x11/static_styles.hpp"

#include <algorithm>
#include <array>

#include "kestro/x11/fonts.hpp"

namespace kestro {
namespace {

constexpr std::array kBuiltinStyles{
    StaticStyle{"default", kDefaultFontName, 6, 1, 0xE1E1E1, 0x787878, 0x141414, 0x3C3C3C},
    StaticStyle{"dark", kDefaultFontName, 6, 1, 0x2D2D30, 0x141416, 0xF0F0F0, 0xC8C8C8},
};

}  // namespace

StaticStyleList StaticStyleList::builtin() {
    return StaticStyleList(kBuiltinStyles);
}

const StaticStyle* StaticStyleList::find(std::string_view name) const {
    const auto found = std::ranges::find(styles_, name, &StaticStyle::name);
    return found == styles_.end() ? nullptr : &*found;
}

bool StaticStyleList::select(std::string_view name) {
    const StaticStyle* style = find(name);
    if (style != nullptr) {
        current_ = static_cast<std::size_t>(style - styles_.data());
    }
    return style != nullptr;
}

}  // namespace kestro
