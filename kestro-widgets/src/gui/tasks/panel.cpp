/*
 * Draws a runner's tasks as a card, with a row for each task and a summary line beneath. It reads
 * the records as they stand and does not pump the runner, so the caller must do that first if
 * recent events are to show.
 */
#include "kestro/gui/tasks/panel.hpp"

#include <cmath>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"

namespace kestro::tasks {
namespace {

constexpr int kMinRowHeight = 22;
constexpr int kMaxRowHeight = 30;
constexpr int kTagColumnWidth = 120;
// Used when the fraction is unknown, so that the bar looks neither empty nor full.
constexpr double kIndeterminateFill = 0.35;

Rgb state_color(const PanelPalette& palette, TaskState state) {
    switch (state) {
        case TaskState::Running: return palette.accent;
        case TaskState::Cancelling: return palette.warning;
        case TaskState::Done: return palette.success;
        case TaskState::Failed: return palette.error;
        // Queued and cancelled tasks.
        default: return palette.text_muted;
    }
}

std::string eta_text(std::optional<double> eta) {
    if (!eta) {
        return "eta --";
    }
    // Rounded before it is split, so that the seconds never read 60.
    const auto seconds = saturate_cast<std::int64_t>(std::nearbyint(*eta));
    // An eta of 59.7 has become 60 by now and reads "eta 1m00s"; 75 reads "eta 1m15s".
    return seconds < 60 ? fmt::format("eta {}s", seconds) : fmt::format("eta {}m{:02}s", seconds / 60, seconds % 60);
}

// An error wins over the message, so during a backoff the row shows why the last attempt failed.
std::string row_text(const Task& task) {
    const std::string percent = task.progress ? fmt::format("{}%", round_to<int>(*task.progress * 100.0)) : "spinner";
    return fmt::format("{} [{}] {} {} - {}", task.name, state_text(task.state), percent, eta_text(task.eta()),
                       task.error.value_or(task.message));
}

/// A task of unknown progress counts only once it has ended.
std::string aggregate_text(const std::vector<Task>& tasks) {
    double sum = 0.0;
    int counted = 0;
    for (const Task& task : tasks) {
        if (task.progress || is_final(task.state)) {
            // With one task running at 0.5, one running at unknown progress and one failed at
            // unknown progress, the result is (0.5 + 1.0) / 2, or 75%.
            sum += task.progress.value_or(1.0);
            ++counted;
        }
    }
    return fmt::format("aggregate {}; cancel is cooperative",
                       counted > 0 ? format_whole(sum / counted * 100.0) + "%" : "--");
}

void draw_row(Painter& painter, const PanelPalette& palette, const Task& task, int x, int baseline, int width) {
    const Rgb color = state_color(palette, task.state);
    draw_text_clipped(painter, x + 16, baseline - 4, row_text(task), palette.text, width - 12);
    // Keeps the width passed to the bar above zero.
    if (width > kTagColumnWidth) {
        draw_progress_bar(painter, x + 16, baseline, width - kTagColumnWidth,
                          task.progress.value_or(kIndeterminateFill), palette.selection, color);
    }
    draw_tag(painter, x + width - 94, baseline + 8, state_text(task.state), color, palette.surface);
}

}  // namespace

void draw_async_tasks(Painter& painter, const PanelPalette& palette, const Rect& rect, std::string_view title,
                      std::string_view subtitle, const TaskRunner& runner) {
    const int top = draw_card(painter, palette, rect, title, subtitle);
    const int width = inner_width(rect);
    const auto draw_note = [&](int baseline, std::string_view text) {
        draw_text_clipped(painter, rect.x + 16, baseline, text, palette.text_muted, width - 12);
    };
    const std::vector<Task>& tasks = runner.tasks();
    // Returning here also keeps the row height below from being divided by zero.
    if (tasks.empty()) {
        draw_note(top + 6, "(no tasks)");
        draw_note(top + 30, aggregate_text(tasks));
        return;
    }
    // At a height of 240, six tasks give 130 / 6 = 21, which is raised to 22; two give 65, which
    // is lowered to 30.
    const int row_height =
        clamp_to((rect.height - 110) / saturate_cast<int>(tasks.size()), kMinRowHeight, kMaxRowHeight);
    int baseline = top + 10;
    for (const Task& task : tasks) {
        draw_row(painter, palette, task, rect.x, baseline, width);
        baseline += row_height;
    }
    draw_note(baseline - 2, aggregate_text(tasks));
}

}  // namespace kestro::tasks
