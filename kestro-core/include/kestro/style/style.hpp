// Named drawing styles: the font and colours with which a widget paints itself.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/paint/font_metrics.hpp"
#include "kestro/style/rgb.hpp"

namespace kestro {

/// What a character is taken to be wide when no font says otherwise.
inline constexpr int kEstimatedCharWidth = 8;

struct Style {
    std::string font;  ///< a core font's name or pattern
    std::string name;
    std::optional<FontMetrics> font_metrics;  ///< once the font is loaded; widgets draw no text without it
    PackedRgb bg = 0;
    PackedRgb border = 0;
    PackedRgb fg = 0;
    PackedRgb text = 0;
    int radius = 0;
    int border_width = 1;

    /// An estimate from the number of characters, which costs no round trip to the server.
    int text_width(std::string_view caption) const;
};

/// An ordered list of styles, one of them current. A name finds the first style that has it. The references
/// returned last until the set is changed.
class StyleSet {
public:
    /// Under a theme, the styles "default" and "dark" take the theme's colours in place of those given.
    void add(std::string name, Rgb bg, Rgb border, Rgb fg, Rgb text, int radius, int border_width, std::string font);

    /// With the border in `fg`, and black text.
    void add_simple(std::string name, Rgb bg, Rgb fg, int radius, int border_width, std::string font);

    /// Makes the style current and returns its index, or -1 when there is none.
    int select(std::string_view name);

    /// Returns 0, or -1 when there is no such style.
    int remove(std::string_view name);

    /// For an empty set, a default `Style`.
    const Style& current() const;

    /// The current style when the index is out of range.
    const Style& at(int index) const;

    /// The current style when the name is empty or unknown.
    const Style& get(std::string_view name) const;

    /// Gives the style its metrics, from its own font, "fixed" or "helvetica". Returns whether it has them now.
    bool load_font(std::string_view name, FontLoader& loader);

private:
    std::optional<std::size_t> index_of(std::string_view name) const;

    std::vector<Style> styles_;
    std::size_t current_ = 0;
};

}  // namespace kestro
