#include "kestro/gui/page_kit/panel_palette.hpp"

#include "kestro/style/theme.hpp"

namespace kestro {

PanelPalette current_panel_palette() {
    const Theme* theme = current_theme();
    if (!theme) {
        return {};
    }
    return {theme->background, theme->text,       theme->surface, theme->accent,  theme->selection,
            theme->border,     theme->text_muted, theme->success, theme->warning, theme->error};
}

}  // namespace kestro
