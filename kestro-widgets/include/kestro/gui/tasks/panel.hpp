// Draws a runner's tasks.
#pragma once

#include <string_view>

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/tasks/runner.hpp"

namespace kestro::tasks {

/// A card with one row for each task and their mean progress below.
void draw_async_tasks(Painter& painter, const PanelPalette& palette, const Rect& rect, std::string_view title,
                      std::string_view subtitle, const TaskRunner& runner);

}  // namespace kestro::tasks
