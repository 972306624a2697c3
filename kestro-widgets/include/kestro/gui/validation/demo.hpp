// A sample sign-up form and its demonstration page.
#pragma once

#include <vector>

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/validation/validated_form.hpp"

namespace kestro::validation {

std::vector<Suggestion> demo_city_suggestions();

/// The fields username, email, age, city, password and confirm, all empty.
ValidatedForm build_demo_form();

void validation_page(Painter& painter, const PanelPalette& palette, const Rect& rect);

}  // namespace kestro::validation
