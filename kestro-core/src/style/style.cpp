/*
 * Keeps a list of named styles and remembers which one is current. Names are resolved by index_of,
 * and lookups that fail fall back to the current style, or to a static default when the list is
 * empty, so callers get a usable reference every time. Changing operations report an unknown name
 * through their result instead.
 */
#include "kestro/style/style.hpp"

#include <algorithm>
#include <tuple>

#include "kestro/base/numbers.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/style/theme.hpp"

namespace kestro {

// Before a font is loaded the width is an estimate. Very long captions stop at the largest int and
// do not wrap.
int Style::text_width(std::string_view caption) const {
    return saturating_mul(saturate_cast<int>(count_chars(caption)),
                          font_metrics ? font_metrics->char_width : kEstimatedCharWidth);
}

void StyleSet::add(std::string name, Rgb bg, Rgb border, Rgb fg, Rgb text, int radius, int border_width,
                   std::string font) {
    const Theme* theme = current_theme();
    // With a theme chosen, these two names take its colours and ignore the ones passed in. Other
    // names keep the caller's colours.
    if (theme && name == "default") {
        std::tie(bg, border, fg, text) = std::tie(theme->surface, theme->border, theme->text, theme->text);
    } else if (theme && name == "dark") {
        std::tie(bg, border, fg, text) = std::tie(theme->background, theme->border, theme->text_muted, theme->text);
    }
    styles_.push_back({
        .font = std::move(font),
        .name = std::move(name),
        .bg = bg.to_u32(),
        .border = border.to_u32(),
        .fg = fg.to_u32(),
        .text = text.to_u32(),
        .radius = std::max(radius, 0),
        .border_width = std::max(border_width, 1),
    });
}

void StyleSet::add_simple(std::string name, Rgb bg, Rgb fg, int radius, int border_width, std::string font) {
    add(std::move(name), bg, fg, fg, Rgb{0, 0, 0}, radius, border_width, std::move(font));
}

int StyleSet::select(std::string_view name) {
    const auto index = index_of(name);
    if (!index) {
        return -1;
    }
    // Reached only for a known name, so a failed selection keeps the previous style current.
    current_ = *index;
    return static_cast<int>(current_);
}

int StyleSet::remove(std::string_view name) {
    const auto index = index_of(name);
    if (!index) {
        return -1;
    }
    styles_.erase(styles_.begin() + static_cast<std::ptrdiff_t>(*index));
    if (!styles_.empty()) {
        // Keeps current_ inside the shortened list, which current() relies on when it indexes
        // without a range check.
        current_ = std::min(current_, styles_.size() - 1);
    }
    return 0;
}

const Style& StyleSet::current() const {
    static const Style fallback;
    return styles_.empty() ? fallback : styles_[current_];
}

// The reference points into the list, so it must not be kept across a remove.
const Style& StyleSet::at(int index) const {
    return index >= 0 && index < std::ssize(styles_) ? styles_[static_cast<std::size_t>(index)] : current();
}

const Style& StyleSet::get(std::string_view name) const {
    const auto index = index_of(name);
    return index && !name.empty() ? styles_[*index] : current();
}

bool StyleSet::load_font(std::string_view name, FontLoader& loader) {
    const auto index = index_of(name);
    if (!index) {
        return false;
    }
    Style& style = styles_[*index];
    // The style's own font comes first, then the two fallbacks. Once metrics are present the
    // remaining names are skipped, so a style that already has its font never calls the loader.
    // c_str() gives the three list entries one type.
    for (const std::string_view font : {style.font.c_str(), "fixed", "helvetica"}) {
        if (!style.font_metrics && !font.empty()) {
            style.font_metrics = loader.load_font(font);
        }
    }
    return style.font_metrics.has_value();
}

// Finds the first match. add accepts repeated names, so a later duplicate can be reached by index
// but not by name.
std::optional<std::size_t> StyleSet::index_of(std::string_view name) const {
    const auto style = std::ranges::find(styles_, name, &Style::name);
    if (style == styles_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(style - styles_.begin());
}

}  // namespace kestro
