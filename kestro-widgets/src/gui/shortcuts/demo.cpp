#include "kestro/gui/shortcuts/demo.hpp"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "kestro/gui/commands/demo.hpp"
#include "kestro/gui/shortcuts/shortcut_editor.hpp"

namespace kestro::shortcuts {
namespace {

constexpr std::size_t kMaxRows = 6;
constexpr int kRowHeight = 22;

ShortcutRegistry sample_shortcuts() {
    commands::CommandRegistry known = commands::default_commands();
    std::ignore = known.register_command(
        commands::CommandEntry("file.open", "Open File", [] { return "opened"; }).with_category("File"));

    ShortcutRegistry registry(std::move(known));
    std::ignore = registry.bind_default("file.save", "Ctrl+S");
    std::ignore = registry.bind_default("edit.undo", "Ctrl+Z");
    std::ignore = registry.bind_text("edit.redo", "Ctrl+Shift+Z");
    std::ignore = registry.bind("file.open", parse_chord("Ctrl+O").value(), {.scope = "editor"});
    return registry;
}

}  // namespace

void shortcuts_page(Painter& painter, const PanelPalette& palette, const Rect& rect) {
    int baseline = draw_card(painter, palette, rect, "10 Shortcut registry", "chords, scopes, conflicts, capture");
    const ShortcutEditor editor(sample_shortcuts());
    const std::vector<ShortcutRow> rows = editor.rows();
    for (std::size_t i = 0; i < std::min(rows.size(), kMaxRows); ++i, baseline += kRowHeight) {
        const ShortcutRow& row = rows[i];
        const std::string text =
            fmt::format("{:<22} {}", row.title, row.chord_text.empty() ? "(unbound)" : row.chord_text);
        draw_list_row(painter, palette, rect, baseline, text, row.enabled ? palette.text : palette.text_muted,
                      i == editor.selected());
    }
    draw_list_row(painter, palette, rect, baseline + 4, "Ctrl+S dispatch: ran; Alt+Tab reserved", palette.text_muted);
}

}  // namespace kestro::shortcuts
