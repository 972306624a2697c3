// Making a widget from its name.
#pragma once

#include <memory>
#include <string_view>

#include "kestro/widget/widget.hpp"

namespace kestro {

/// A widget of that registry kind, at (0, 0) and in its default size. Null for an unknown name.
std::unique_ptr<Widget> create_widget(std::string_view name);

}  // namespace kestro
