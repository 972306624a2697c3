// The panel that shows a validated form.
#pragma once

#include <string_view>

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/validation/validated_form.hpp"

namespace kestro::validation {

/// A row for each field that fits, at most 12. The field named "city" is highlighted and has its suggestions shown;
/// the values of those named "password" and "confirm" are masked.
void draw_validated_form(Painter& painter, const PanelPalette& palette, const Rect& rect, std::string_view title,
                         std::string_view subtitle, std::string_view button_label, const ValidatedForm& form);

}  // namespace kestro::validation
