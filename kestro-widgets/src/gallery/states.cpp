/*
 * Builds the state that the gallery's draw and describe functions share, anew on each call. For
 * lists, commands, tabs and toasts, content given in the properties comes first; sample content
 * fills in when there is none and demo data is on, and otherwise the state stays empty. The form,
 * table and print preview start from ready-made builders, which the properties then select or
 * adjust.
 */
#include "kestro/gallery/states.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/text.hpp"
#include "kestro/gui/printing/demo.hpp"
#include "kestro/gui/table_edit/demo.hpp"
#include "kestro/gui/tabs/demo.hpp"
#include "kestro/gui/validation/demo.hpp"
#include "kestro/widget/registry.hpp"

namespace kestro {
namespace {

constexpr double kLineHeight = 13.0;

std::vector<search::SearchItem> search_items(const PilotProps& props) {
    std::vector<search::SearchItem> items;
    // items() returns a new vector, which lives for the whole loop, so its names can be moved out.
    for (std::string& name : props.items()) {
        items.push_back({std::move(name)});
    }
    return items;
}

std::vector<std::string> command_titles(const PilotProps& props) {
    if (props.items().empty() && props.demo_data()) {
        return {"Open Project",     "Save Project",   "Run",        "Debug",
                "Toggle Inspector", "Search Widgets", "Export PDF", "Show Toasts"};
    }
    return props.items();
}

}  // namespace

SearchFilterState search_filter_from_props(const PilotProps& props) {
    std::vector<search::SearchItem> items = search_items(props);
    if (items.empty() && props.demo_data()) {
        for (const RegistryEntry& entry : registry_entries()) {
            items.push_back({fmt::format("{} ({})", entry.name, entry.category)});
        }
    }
    return {props.prop_text("title"), props.prop_text("placeholder"), {std::move(items), props.prop_text("query")}};
}

VirtualListState virtual_list_from_props(const PilotProps& props) {
    std::vector<search::SearchItem> items = search_items(props);
    virtual_list::VirtualList list = items.empty() && props.demo_data()
                                         ? virtual_list::numbered_virtual_list(props.count("row-count"))
                                         : virtual_list::VirtualList(std::move(items));
    // Set after the list has its rows, and skipped when empty so that the list stays as it was
    // built.
    if (std::string query = props.prop_text("query"); !query.empty()) {
        list.set_query(std::move(query));
    }
    // The property is a factor of the line height: 1.5 gives 1.5 * 13 = 19.5.
    return {props.prop_text("title"), props.prop_number("row-height-factor") * kLineHeight, std::move(list)};
}

CommandPaletteState command_palette_from_props(const PilotProps& props) {
    commands::CommandPalette palette;
    const std::vector<std::string> titles = command_titles(props);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (!trim(titles[i]).empty()) {
            // The number is the title's position, also when blank ones before it are skipped:
            // "Run| |Debug" registers pilot.command-0 and pilot.command-2. Ids are thus unique
            // even for equal titles, which matters because the registration result is unwrapped.
            commands::CommandEntry entry(fmt::format("pilot.command-{}", i), titles[i], [] { return std::string(); });
            palette.registry.register_command(std::move(entry).with_category("Pilot")).value();
        }
    }
    // A closed palette isn't given the query, so "query" has an effect just when "open" is true.
    if (props.prop_bool("open")) {
        palette.open_with(props.prop_text("query"));
    }
    return {props.prop_text("placeholder"), std::move(palette)};
}

toasts::ToastStack toast_stack_from_props(const PilotProps& props) {
    toasts::ToastStack stack(props.count("max-visible"), toasts::ToastStack::kDefaultMaxQueued,
                             props.prop_number("default-timeout"));
    // A given message replaces both sample toasts, and it is used even with demo data off.
    if (std::string message = props.prop_text("message"); !message.empty()) {
        stack.push(std::move(message));
    } else if (props.demo_data()) {
        stack.push("Saved project", {.kind = toasts::ToastKind::Success});
        stack.push("Build finished", toasts::ToastOptions().with_action("Undo", nullptr));
    }
    return stack;
}

tabs::TabBar tab_bar_from_props(const PilotProps& props) {
    std::vector<tabs::Tab> given;
    for (std::string& title : props.items()) {
        // The size is read before the tab is added, so ids start at tab-01 and the tenth is
        // tab-10. They follow the position, so tabs with the same title stay distinct.
        given.emplace_back(fmt::format("tab-{:02}", given.size() + 1), std::move(title));
    }
    return given.empty() && props.demo_data() ? tabs::demo_tab_titles(props.count("tab-count"), false)
                                              : tabs::TabBar::from_tabs(std::move(given));
}

ValidatedFormState validated_form_from_props(const PilotProps& props) {
    return {props.prop_text("submit-label"),
            props.demo_data() ? validation::build_demo_form() : validation::ValidatedForm()};
}

TableEditPanel table_edit_from_props(const PilotProps& props) {
    // Same order as the choices of "scenario", whose index is used here unchecked.
    constexpr std::string_view kScenarios[] = {"default", "editing", "error"};
    constexpr std::size_t kName = 1;
    constexpr std::size_t kQuantity = 3;
    TableEditPanel panel{kScenarios[props.prop_choice_index("scenario")], table_edit::inventory_table()};
    // The scenario name is kept for the summary, but the table stays unedited and there is no
    // session.
    if (!props.demo_data()) {
        return panel;
    }
    if (panel.scenario == "default") {
        panel.table.set_cell_text(1, kQuantity, "42").value();
        panel.table.cursor = {1, kQuantity};
    } else if (panel.scenario == "editing") {
        // The edit is begun and not committed, so the panel shows an open editor with this text in
        // its buffer.
        panel.session.emplace().begin(panel.table, {{2, kName}}, "Gadget Pro X");
    } else {
        panel.session.emplace().begin(panel.table, {{0, kQuantity}}, "-5");
        // The outcome isn't unwrapped, unlike that of set_cell_text above. The session stays in
        // the panel, so an error it holds can be drawn and described.
        panel.session->commit(panel.table);
    }
    return panel;
}

printing::PrintPreviewPanel print_preview_from_props(const PilotProps& props) {
    const std::string_view paper = props.prop_choice_index("page-size") == 0 ? "a4" : "letter";
    const bool landscape = props.prop_choice_index("orientation") == 1;
    printing::PrintPreviewPanel preview(printing::build_report_document());
    const std::size_t last_page = preview.set_setup(printing::PageSetup::named(paper, landscape).value());
    // The setup comes first because the number of pages depends on paper and orientation. If the
    // last page is 2, a "page" of 9 becomes 2.
    preview.page = std::min(props.count("page"), last_page);
    preview.set_zoom(props.prop_number("zoom"));
    return preview;
}

}  // namespace kestro
