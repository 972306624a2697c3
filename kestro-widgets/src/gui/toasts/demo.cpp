/*
 * Fills a demo page with the text of a small undo history and two aged toasts, then hands both to
 * draw_toast_stack. The history and the toasts are built anew for each paint and share no state.
 */
#include "kestro/gui/toasts/demo.hpp"

#include <fmt/core.h>

#include "kestro/gui/toasts/panel.hpp"
#include "kestro/gui/undo/undo_stack.hpp"

namespace kestro::toasts {
namespace {

std::string summarize_sample_edits() {
    std::vector<std::string> document;
    undo::UndoStack history;
    // The document is declared before the history, so the references held by the callbacks outlive
    // the history that stores them.
    for (const char* label : {"Delete GtkButton_003", "Move GtkEntry_001"}) {
        history.push({
            .label = label,
            .on_do = [&document, label] { document.emplace_back(label); },
            .on_undo =
                [&document] {
                    if (!document.empty()) {
                        document.pop_back();
                    }
                },
        });
    }
    return fmt::format("{} | dirty={}", history.undo_label().value_or(""), history.is_dirty());
}

ToastStack sample_toasts() {
    ToastStack stack;
    stack.push("Deleted GtkButton_003", ToastOptions{.timeout = ToastTimeout::seconds(5.0)}.with_action("Undo", [] {}));
    stack.push("Saved project.kestro", {.kind = ToastKind::Success, .timeout = ToastTimeout::seconds(3.0)});
    // Aging by 1.5 s takes the first toast to 3.5 of its 5 seconds, so its bar stands at 0.7.
    stack.tick(1.5);
    return stack;
}

}  // namespace

void undo_toast_page(Painter& painter, const PanelPalette& palette, const Rect& bounds) {
    draw_toast_stack(painter, palette, bounds, "2 Undo/redo + toasts", summarize_sample_edits(), sample_toasts());
}

}  // namespace kestro::toasts
