// The colours of the feature panels.
#pragma once

#include "kestro/style/rgb.hpp"

namespace kestro {

/// A theme's ten role colours. The defaults are the look without a theme.
struct PanelPalette {
    Rgb background{247, 247, 250};
    Rgb text{31, 31, 36};
    Rgb surface{255, 255, 255};
    Rgb accent{38, 115, 217};
    Rgb selection{217, 230, 250};
    Rgb border{184, 184, 194};
    Rgb text_muted{115, 115, 128};
    Rgb success{26, 140, 64};
    Rgb warning{217, 140, 13};
    Rgb error{204, 38, 38};
};

/// The current theme's colours, or the defaults without a theme.
PanelPalette current_panel_palette();

}  // namespace kestro
