// Sample runners, which hold frozen tasks only and so start no thread, and the demonstration page.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/tasks/runner.hpp"

namespace kestro::tasks {

TaskRunner sample_task_runner();

/// "default", "mixed", "failed" or "cancelled"; nothing for another name. There is at least one worker.
std::optional<TaskRunner> scenario_task_runner(std::string_view name, std::size_t max_workers);

void async_tasks_page(Painter& painter, const PanelPalette& palette, const Rect& rect);

}  // namespace kestro::tasks
