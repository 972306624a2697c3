/*
 * Keeps the raw property text given to one pilot and passes it to draw_pilot at each visible
 * paint. set_prop checks the name but stores the value as it came, so parsing and clamping wait
 * until drawing reads it. new_pilot_widget returns null when the class name has no kind.
 */
#include "kestro/gallery/pilot_widget.hpp"

#include <utility>

#include "kestro/gallery/pilots.hpp"
#include "kestro/style/style.hpp"

namespace kestro {

PilotWidget::PilotWidget(const PilotKind& kind, const Rect& bounds)
    : Widget(std::string(kind.class_name), std::string(kind.class_name), bounds), kind_(kind) {
    refuse_nan_bounds();
}

bool PilotWidget::set_prop(std::string_view name, std::string_view value) {
    if (!kind_.find_prop(name)) {
        return false;
    }
    props_[std::string(name)] = value;
    return true;
}

void PilotWidget::paint(Painter& painter, const StyleSet& styles) {
    if (!is_visible()) {
        return;
    }
    PanelPalette palette = current_panel_palette();
    if (!style_name().empty()) {
        const Style& style = styles.get(style_name());
        palette.surface = Rgb::from_u32(style.bg);
        palette.text = Rgb::from_u32(style.text);
        palette.border = Rgb::from_u32(style.fg);
    }
    draw_pilot(kind_.class_name, props_, painter, palette, bounds());
}

Result<> PilotWidget::load_csv(std::string_view /*text*/) {
    return failure(name() + "; plots no data series, so CSV data cannot be loaded into it");
}

bool PilotWidget::mouse_release(int x, int y, int button) {
    // release() stands first in the chain, so it runs even when the widget is disabled or the
    // pointer is outside.
    return base_mut().release(button) && is_enabled() && base().within_bounds(x, y);
}

bool PilotWidget::mouse_move(int x, int y) {
    const bool inside = contains(x, y);
    // The exchange stores the new hover state and yields the old one, so the result is true just
    // on entering or leaving.
    return std::exchange(base_mut().hovered, inside) != inside;
}

std::unique_ptr<PilotWidget> new_pilot_widget(std::string_view class_name, const Rect& bounds) {
    const PilotKind* kind = find_pilot_kind(class_name);
    return kind ? std::make_unique<PilotWidget>(*kind, bounds) : nullptr;
}

}  // namespace kestro
