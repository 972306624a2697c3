/*
 * Connects the instrument widget to the table of looks. The constructor takes range, value,
 * colours and segment text from the look that the base name selects. Painting looks it up again by
 * the same name, gathers the current state into a Reading and hands that to the look's paint
 * function.
 */
#include "kestro/instruments/instrument.hpp"

#include <algorithm>

#include "kestro/base/number_text.hpp"

#include "instruments/looks.hpp"

namespace kestro {
namespace {

/// The most digits whose number fits 64 bits.
constexpr std::uint32_t kMaxCells = 18;

/// The number that ends a segment display's base name.
int cell_count(std::string_view base_name) {
    for (const std::string_view prefix : {"LedDigits", "Seg14Display", "Seg16Display"}) {
        if (base_name.starts_with(prefix)) {
            const auto count = parse_int<std::uint32_t>(base_name.substr(prefix.size()));
            // A suffix that does not parse counts as one cell, and LedDigits40 is cut to 18.
            return static_cast<int>(std::min(count.value_or(1), kMaxCells));
        }
    }
    return 0;
}

/// A theme takes dark greys for text, which would make the unlit segments outshine the lit ones.
void keep_unlit_segments_dim(InstrumentColors& colors) {
    constexpr float kGlow = 0.08F;
    colors.dim_color = colors.seg_bg_color.mix(colors.lit_color, kGlow);
    colors.seg14_dim_color = colors.seg_bg_color.mix(colors.seg14_lit_color, kGlow);
    colors.seg16_dim_color = colors.seg_bg_color.mix(colors.seg16_lit_color, kGlow);
    colors.segment_off_color = colors.seg_bg_color.mix(colors.segment_on_color, kGlow);
}

}  // namespace

InstrumentWidget::InstrumentWidget(std::string name, std::string base_name, const Rect& bounds)
    : ActivatableWidget(std::move(name), std::move(base_name), bounds) {
    // The parameter base_name has been moved from by now, so the name is read back from the base
    // class.
    const std::string& look_name = this->base_name();
    const instruments::Look& look = instruments::look_for(look_name);
    base_mut().min = look.min;
    base_mut().max = look.max;
    base_mut().value = look.value;
    if (look.recolor) {
        look.recolor(colors_);
    }
    // This follows the recolouring because the unlit colours are mixed from the background and lit
    // colours as they stand then.
    if (current_theme()) {
        keep_unlit_segments_dim(colors_);
    }
    settings_.segment_text = look.segment_text;
    // Only the exact name LedDigits1 goes without a decimal; LedDigits10 gets one like the rest.
    settings_.decimal_places = look_name.starts_with("LedDigits") && look_name != "LedDigits1" ? 1 : 0;
}

void InstrumentWidget::paint(Painter& painter, const StyleSet& styles) {
    if (!is_visible()) {
        return;
    }
    const instruments::Look& look = instruments::look_for(base_name());
    // A text equal to the base name counts as not set, so a LedRed widget shows "RED". The generic
    // gauge has no caption in the table and therefore keeps the text.
    const bool shows_own_caption = text() == base_name() && look.paint != instruments::paint_generic_gauge;
    const instruments::Reading reading{
        .caption = shows_own_caption ? look.caption : std::string_view(text()),
        .min = min(),
        .max = max(),
        .value = value(),
        .hovered = is_hovered(),
        .cell_count = cell_count(base_name()),
        .colors = colors_,
        .settings = settings_,
    };
    look.paint({painter, styles.get(style_name()), bounds()}, reading);
}

bool InstrumentWidget::set_segment_text(std::string_view text) {
    // Other widgets, LedDigits among them, refuse the text and stay unchanged.
    if (!base_name().starts_with("Seg14Display") && !base_name().starts_with("Seg16Display")) {
        return false;
    }
    replace_segment_text(text);
    return true;
}

}  // namespace kestro
