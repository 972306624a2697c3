// Finding the mistakes that make an interface unusable with assistive technology.
#pragma once

#include <string>
#include <vector>

#include "kestro/gui/accessibility/node.hpp"

namespace kestro::accessibility {

/// One line for each finding, a parent's before its children's; none when the tree passes.
std::vector<std::string> audit(const A11yNode& root);

}  // namespace kestro::accessibility
