// The two styles that the backend knows by itself, for programs that draw without a `StyleSet`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "kestro/style/rgb.hpp"

namespace kestro {

struct StaticStyle {
    std::string_view name;
    std::string_view font;
    std::uint16_t radius = 0;
    std::uint16_t border_width = 0;
    PackedRgb background = 0;
    PackedRgb border = 0;
    PackedRgb foreground = 0;
    PackedRgb text = 0;
};

class StaticStyleList {
public:
    /// "default", which is current, and "dark".
    static StaticStyleList builtin();

    std::span<const StaticStyle> styles() const { return styles_; }
    const StaticStyle& current() const { return styles_[current_]; }

    /// By exact name; null when there is none.
    const StaticStyle* find(std::string_view name) const;

    /// False, and nothing changes, when there is no such style.
    bool select(std::string_view name);

private:
    explicit StaticStyleList(std::span<const StaticStyle> styles) : styles_(styles) {}

    std::span<const StaticStyle> styles_;
    std::size_t current_ = 0;
};

}  // namespace kestro
