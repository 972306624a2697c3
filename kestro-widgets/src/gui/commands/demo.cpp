#include "kestro/gui/commands/demo.hpp"

#include <tuple>

#include "kestro/gui/commands/panel.hpp"

namespace kestro::commands {
namespace {

CommandEntry sample(const char* id, const char* title, const char* category, const char* shortcut, const char* output) {
    return CommandEntry(id, title, [output] { return output; }).with_category(category).with_shortcut(shortcut);
}

}  // namespace

CommandRegistry default_commands() {
    CommandRegistry registry;
    for (const CommandEntry& entry : {
             sample("file.save", "Save File", "File", "Ctrl+S", "saved").with_keywords({"write", "disk"}),
             sample("edit.undo", "Undo", "Edit", "Ctrl+Z", "undone"),
             sample("edit.redo", "Redo", "Edit", "Ctrl+Shift+Z", "redone")
                 .with_enabled(false)
                 .with_disabled_reason("Nothing to redo"),
             sample("view.palette", "Command Palette", "View", "Ctrl+K", "open"),
         }) {
        std::ignore = registry.register_command(entry);
    }
    return registry;
}

void command_palette_page(Painter& painter, const PanelPalette& palette, const Rect& rect) {
    CommandPalette launcher(default_commands());
    std::ignore = launcher.registry.execute("file.save");
    launcher.open_with("");
    draw_command_palette(painter, palette, rect, "8 Command palette",
                         R"(Ctrl+K toggles; fuzzy "ud"=Undo, "svfl"=Save File; recents first)", "Type a command...",
                         launcher);
}

}  // namespace kestro::commands
