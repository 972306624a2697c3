/*
 * Maps a pilot's class name to the functions that draw it and that describe it in a line of text.
 * draw_pilot and pilot_summary look up the row in kPilots, join the raw properties with the
 * pilot's kind and call the row's function. Where a pilot has state, its draw and describe
 * functions build it anew from the properties by the same helper, so that picture and summary
 * agree. draw_pilot_default goes by a row's page first and by empty properties otherwise.
 */
#include "kestro/gallery/pilots.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gallery/states.hpp"
#include "kestro/gui/chart_interactions/demo.hpp"
#include "kestro/gui/chart_interactions/panel.hpp"
#include "kestro/gui/commands/demo.hpp"
#include "kestro/gui/commands/panel.hpp"
#include "kestro/gui/docking/demo.hpp"
#include "kestro/gui/docking/panel.hpp"
#include "kestro/gui/media/panel.hpp"
#include "kestro/gui/printing/demo.hpp"
#include "kestro/gui/printing/panel.hpp"
#include "kestro/gui/responsive/demo.hpp"
#include "kestro/gui/responsive/panel.hpp"
#include "kestro/gui/search/demo.hpp"
#include "kestro/gui/search/panel.hpp"
#include "kestro/gui/table_edit/demo.hpp"
#include "kestro/gui/table_edit/panel.hpp"
#include "kestro/gui/tabs/demo.hpp"
#include "kestro/gui/tabs/panel.hpp"
#include "kestro/gui/tasks/demo.hpp"
#include "kestro/gui/tasks/panel.hpp"
#include "kestro/gui/toasts/demo.hpp"
#include "kestro/gui/toasts/panel.hpp"
#include "kestro/gui/tray/demo.hpp"
#include "kestro/gui/tray/panel.hpp"
#include "kestro/gui/validation/demo.hpp"
#include "kestro/gui/validation/panel.hpp"
#include "kestro/gui/virtual_list/demo.hpp"
#include "kestro/gui/virtual_list/panel.hpp"

namespace kestro {
namespace {

using Props = const PilotProps&;

// The arguments that every draw function passes on first. It refers to the caller's painter and
// palette, so it has to stay within the call that made it; draw_pilot builds it as a temporary.
struct Target {
    Painter& painter;
    const PanelPalette& palette;
    Rect bounds;

    /// Calls a panel or a page, all of which start with the same three arguments.
    template <typename Panel, typename... Args>
    void operator()(Panel panel, Args&&... args) const {
        // The extra arguments are forwarded, so a local state object reaches the panel as itself,
        // and a temporary made in the call lives until the panel returns.
        panel(painter, palette, bounds, std::forward<Args>(args)...);
    }
};

/// A quoted list of one text from each item.
template <typename Item, typename Text>
std::string list_of(const std::vector<Item>& items, Text text) {
    // The vector is sized first because transform writes through begin() and doesn't grow it.
    // transform invokes `text`, so it may be a member pointer such as &tabs::Tab::title as well as
    // a lambda.
    std::vector<std::string> texts(items.size());
    std::ranges::transform(items, texts.begin(), text);
    return quote_list(std::move(texts));
}

/// `names` has the module's name for each choice of "scenario".
std::string_view scenario_of(Props props, std::initializer_list<std::string_view> names) {
    // The index is limited by the property's choices, not by `names`, and isn't checked here. The
    // list therefore needs a name for each choice, in the same order. The returned view outlives
    // the list since the callers pass string literals.
    return names.begin()[props.prop_choice_index("scenario")];
}

// Search and filter

void draw_search(const Target& draw, Props props) {
    const auto [title, placeholder, list] = search_filter_from_props(props);
    draw(search::draw_search_filter, title, "token-AND substring, stable order", placeholder, list);
}

std::string describe_search(Props props) {
    const auto [title, placeholder, list] = search_filter_from_props(props);
    // The matches point at search items rather than hold copies, so `list` has to stay alive until
    // the summary is formatted.
    const std::vector<const search::SearchItem*> matches = list.matches();
    return fmt::format("title={} placeholder={} query={} matches={} total={} first={}", quote(title),
                       quote(placeholder), quote(list.query), matches.size(), list.items.size(),
                       quote(matches.empty() ? "" : matches[0]->name));
}

// Virtual list

void draw_list(const Target& draw, Props props) {
    auto [title, row_height, list] = virtual_list_from_props(props);
    draw(virtual_list::draw_virtual_list, title, list, row_height);
}

std::string describe_list(Props props) {
    auto [title, row_height, list] = virtual_list_from_props(props);
    // count is what the query leaves and total is what the list began with. The first row is read
    // after the test for zero rows, so an empty result prints an empty quoted name instead of
    // asking for row 0.
    return fmt::format("title={} query={} count={} total={} row_h_px={} first={}", quote(title), quote(list.query()),
                       list.row_count(), list.source_count(), format_fixed(row_height, 1),
                       quote(list.row_count() == 0 ? "" : list.visible_row_at(0).name));
}

// Command palette

void draw_palette(const Target& draw, Props props) {
    const auto [placeholder, palette] = command_palette_from_props(props);
    draw(commands::draw_command_palette, "Command palette", "Ctrl+K toggles; fuzzy ranking, recents first", placeholder,
         palette);
}

std::string describe_palette(Props props) {
    const auto [placeholder, palette] = command_palette_from_props(props);
    const std::vector<commands::PaletteMatch> results = palette.results();
    // commands counts what is registered, while results counts what the palette returns for its
    // current query. Blank titles are left out before registration, so commands can be lower than
    // the number of items given.
    return fmt::format("placeholder={} open={} query={} commands={} results={} first={}", quote(placeholder),
                       palette.is_open(), quote(palette.query()), palette.registry.commands().size(), results.size(),
                       quote(results.empty() ? "" : results[0].title));
}

// Toasts

void draw_toasts(const Target& draw, Props props) {
    const toasts::ToastStack stack = toast_stack_from_props(props);
    const std::string subtitle =
        fmt::format("max-visible={} default-timeout={}s queued={} dropped={}", stack.max_visible(),
                    format_shortest(stack.default_timeout().value_or(0.0)), stack.queue().size(), stack.dropped());
    draw(toasts::draw_toast_stack, "Toast stack", subtitle, stack);
}

std::string describe_toasts(Props props) {
    const toasts::ToastStack stack = toast_stack_from_props(props);
    // "Some(" and ")" are plain text around the timeout, which is unwrapped without a test. This
    // relies on the stack keeping the number that toast_stack_from_props gives it.
    return fmt::format("max_visible={} default_timeout=Some({}) visible={} queued={}", stack.max_visible(),
                       format_debug(stack.default_timeout().value()), list_of(stack.visible(), &toasts::Toast::message),
                       stack.queue().size());
}

// Docking

void draw_dock(const Target& draw, Props /*props*/) {
    // The properties are ignored: each draw and each summary starts from a new demo layout, so
    // nothing done to this local copy lasts beyond the call.
    docking::DockLayout layout = docking::demo_dock_layout();
    draw(docking::draw_dock_page, "Dock host", "layout=IDE; split tree, collapse, float placeholder", layout);
}

std::string describe_dock(Props /*props*/) {
    const docking::DockLayout layout = docking::demo_dock_layout();
    return fmt::format("layout=IDE panels={} groups={}", layout.panels().size(), layout.groups().size());
}

// Tabs

void draw_tabs(const Target& draw, Props props) {
    tabs::TabBar bar = tab_bar_from_props(props);
    draw(tabs::draw_tab_bar, "Tab bar", "pinned, dirty, MRU, overflow menu/scroll", bar);
}

std::string describe_tabs(Props props) {
    const tabs::TabBar bar = tab_bar_from_props(props);
    // With no active tab, active prints as an empty quoted text. An empty bar, as when demo data
    // is off and no items are given, still yields a full line.
    return fmt::format("tabs={} titles={} active={} pinned={} dirty={}", bar.tabs().size(),
                       list_of(bar.tabs(), &tabs::Tab::title), quote(bar.active().value_or("")), bar.pinned_count(),
                       bar.dirty_count());
}

// Validated form

void draw_form(const Target& draw, Props props) {
    const auto [submit_label, form] = validated_form_from_props(props);
    draw(validation::draw_validated_form, "Validated form", "rules, touched/dirty, submit gate", submit_label, form);
}

std::string describe_form(Props props) {
    const auto [submit_label, form] = validated_form_from_props(props);
    return fmt::format("submit_label={} fields={} can_submit={} errors={}", quote(submit_label),
                       list_of(form.fields(), &validation::FormField::name), form.can_submit(), form.error_count());
}

// Interactive chart

chart_interactions::InteractiveChart chart_of(Props props) {
    // Both the picture and the summary take their chart from here, so their point counts agree.
    // The "points" property counts while demo data is on; with it off the number is 120 whatever
    // "points" says.
    return chart_interactions::interactive_chart_demo(props.demo_data() ? props.count("points") : 120, 42);
}

void draw_chart(const Target& draw, Props props) {
    draw(chart_interactions::draw_interactive_chart_demo, "Interactive chart (DEMO data)",
         "crosshair, brush, legend, annotations", chart_of(props));
}

std::string describe_chart(Props props) {
    const chart_interactions::InteractiveChart chart = chart_of(props);
    return fmt::format("points={} series={} demo={}", chart.bar_count(),
                       list_of(chart.series(), &chart_interactions::ChartSeries::name), chart.demo_data());
}

// Responsive layout

std::string_view layout_name(Props props) {
    // The order decides the meaning: a "scenario" index of 1 gives "medium".
    return scenario_of(props, {"wide", "medium", "narrow"});
}

void draw_layout(const Target& draw, Props props) {
    draw(responsive::paint_responsive_panel, layout_name(props));
}

std::string describe_layout(Props props) {
    // The result is unwrapped without a check, so a name added to layout_name must also be one
    // that layout_scenario accepts.
    const responsive::ResolvedLayout layout = responsive::layout_scenario(layout_name(props)).value();
    return fmt::format("scenario={} {} rects={}", layout_name(props), responsive::layout_summary(layout),
                       layout.rects.size());
}

// Print preview

void draw_preview(const Target& draw, Props props) {
    draw(printing::draw_print_preview, "Print preview", "paginator, PDF 1.4 export, preview (no CUPS)",
         print_preview_from_props(props));
}

std::string describe_preview(Props props) {
    const printing::PrintPreviewPanel preview = print_preview_from_props(props);
    // The page was already capped when the preview was built, so it can differ from the "page"
    // property when that asks for more than the document has.
    return fmt::format("setup={} pages={} page={} zoom={}", preview.setup().summary(), preview.layout().pages.size(),
                       preview.page, format_shortest(preview.zoom()));
}

// Tray

std::string_view tray_name(Props props) {
    // A stored index of 4 selects "coalesced". tray_scenario has to know each of these names,
    // because both callers unwrap its result directly.
    return scenario_of(props, {"default", "menu", "critical", "dnd", "coalesced", "history"});
}

void draw_tray(const Target& draw, Props props) {
    // Without demo data the scenario isn't looked up at all. The bar is drawn from the plain demo
    // menu, and the last argument keeps the menu closed.
    if (!props.demo_data()) {
        draw(tray::draw_shell_bar, "Tray panel", "demo-data off; host supplies notifications", tray::demo_tray_menu(),
             false);
        return;
    }
    const auto [host, menu_open] = tray::tray_scenario(tray_name(props)).value();
    draw(tray::draw_shell_bar, "Tray panel", tray::tray_scenario_line(tray_name(props), host), host, menu_open);
}

std::string describe_tray(Props props) {
    if (!props.demo_data()) {
        // The zeros are fixed text, not counted from a host, and go with the early return in
        // draw_tray.
        return "demo-data=off active=0 badge=0";
    }
    const auto [host, menu_open] = tray::tray_scenario(tray_name(props)).value();
    return fmt::format("{} menu_open={} active_titles={}", tray::tray_scenario_line(tray_name(props), host), menu_open,
                       list_of(host.centre.active(), &tray::Notification::label));
}

// Tasks

std::string_view tasks_name(Props props) {
    return scenario_of(props, {"default", "mixed", "failed", "cancelled"});
}

void draw_tasks(const Target& draw, Props props) {
    // Read before the branch because both pictures need it: the worker limit counts even when
    // there is no scenario to run.
    const std::size_t workers = props.count("max-workers");
    if (!props.demo_data()) {
        // The runner gets no tasks here. It is a temporary, which lasts until the drawing call
        // ends.
        draw(tasks::draw_async_tasks, "Async task panel",
             fmt::format("demo-data off; host submits tasks; max-workers={}", workers), tasks::TaskRunner(workers));
        return;
    }
    draw(tasks::draw_async_tasks, "Async task panel",
         fmt::format("scenario={} frozen; max-workers={}", tasks_name(props), workers),
         tasks::scenario_task_runner(tasks_name(props), workers).value());
}

std::string describe_tasks(Props props) {
    const std::size_t workers = props.count("max-workers");
    if (!props.demo_data()) {
        return fmt::format("demo-data=off max_workers={} tasks=[]", workers);
    }
    const tasks::TaskRunner runner = tasks::scenario_task_runner(tasks_name(props), workers).value();
    // Gives each task as name:state, so the task list can be built by list_of like the
    // member-pointer lists elsewhere.
    const auto row = [](const tasks::Task& task) {
        return fmt::format("{}:{}", task.name, tasks::state_text(task.state));
    };
    std::vector<std::string> counts;
    for (const auto& [state, count] : runner.state_counts()) {
        counts.push_back(fmt::format("{}: {}", quote(state), count));
    }
    // Doubled braces print as single ones, so the inner {} ends up inside a literal pair: counts
    // of 1 for a and 2 for b read {"a": 1, "b": 2}. max_workers comes from the runner, not from
    // the property, and so shows what the runner really uses.
    return fmt::format("scenario={} max_workers={} tasks={} counts={{{}}}", tasks_name(props), runner.max_workers(),
                       list_of(runner.tasks(), row), join(counts, ", "));
}

// Table editing

void draw_table(const Target& draw, Props props) {
    const auto [scenario, table, session] = table_edit_from_props(props);
    draw(table_edit::draw_table_edit, "Table edit panel",
         fmt::format("scenario={}; typed cells, editor session, paste, dirty, undo", scenario), table,
         session ? &*session : nullptr);
}

std::string describe_session(const table_edit::EditSession& session) {
    const std::optional<std::string>& error = session.error();
    // A cell in row 2, column 1 prints as (2,1), without the space that the selection has in
    // describe_table. Code that compares summaries depends on such details. A missing error prints
    // as None, so it differs from an error with empty text, which keeps its Some().
    return fmt::format("active={} cell=({},{}) buffer={} error={}", session.editing(), session.cell().row,
                       session.cell().column, quote(session.buffer()),
                       error ? fmt::format("Some({})", quote(*error)) : "None");
}

std::string describe_table(Props props) {
    const auto [scenario, table, session] = table_edit_from_props(props);
    // The session's own fields are nested in this line when there is one; otherwise the word none
    // takes their place, so the key is present either way.
    return fmt::format("scenario={} rows={} selection=({}, {}) dirty={} session={}", scenario, table.row_count(),
                       table.cursor.row, table.cursor.column, table.dirty_summary().count,
                       session ? describe_session(*session) : "none");
}

// Media

void draw_thumbnails(const Target& draw, Props props) {
    // prop_integer limits the value to the property's range, so the cast keeps it as long as that
    // range fits an int.
    draw(media::draw_thumbnail_grid, static_cast<int>(props.prop_integer("thumb-size")), props.demo_data());
}

std::string describe_thumbnails(Props props) {
    // The 25 is written here, not counted from the grid, so it doesn't follow a change to what
    // draw_thumbnail_grid shows.
    return fmt::format("thumb={} demo={} items={}", props.prop_integer("thumb-size"), props.demo_data(),
                       props.demo_data() ? 25 : 0);
}

void draw_image(const Target& draw, Props props) {
    draw(media::draw_image_preview, props.prop_number("zoom"));
}

std::string describe_image(Props props) {
    // demo is reported here, though draw_image passes on the zoom alone.
    return fmt::format("zoom={} demo={}", format_shortest(props.prop_number("zoom")), props.demo_data());
}

void draw_video(const Target& draw, Props props) {
    draw(media::draw_video_player, props.prop_number("volume"));
}

std::string describe_video(Props props) {
    // fallback=true is fixed text and doesn't depend on the properties.
    return fmt::format("volume={} demo={} fallback=true", format_shortest(props.prop_number("volume")),
                       props.demo_data());
}

// One row of the table. draw and describe are called without a null test, so each row needs both;
// page may be left out.
struct Pilot {
    std::string_view class_name;
    void (*draw)(const Target&, Props);
    std::string (*describe)(Props);
    /// Without a page, the default picture is that of the default properties.
    void (*page)(Painter&, const PanelPalette&, const Rect&) = nullptr;
};

// Names are compared exactly, including case, and the first equal one wins, so they must be
// unique. The last three rows give no page and get null from the member's default.
constexpr Pilot kPilots[] = {
    {"XSearchFilterList", draw_search, describe_search, search::search_filter_page},
    {"XVirtualList", draw_list, describe_list, virtual_list::virtual_list_page},
    {"XCommandPalette", draw_palette, describe_palette, commands::command_palette_page},
    {"XToastStack", draw_toasts, describe_toasts, toasts::undo_toast_page},
    {"XDockHost", draw_dock, describe_dock, docking::docking_page},
    {"XTabBar", draw_tabs, describe_tabs, tabs::tabs_page},
    {"XValidatedForm", draw_form, describe_form, validation::validation_page},
    {"XInteractiveChart", draw_chart, describe_chart, chart_interactions::chart_interactions_page},
    {"XResponsivePanel", draw_layout, describe_layout, responsive::responsive_page},
    {"XPrintPreviewPanel", draw_preview, describe_preview, printing::printing_page},
    {"XTrayPanel", draw_tray, describe_tray, tray::tray_page},
    {"XAsyncTaskPanel", draw_tasks, describe_tasks, tasks::async_tasks_page},
    {"XTableEditPanel", draw_table, describe_table, table_edit::table_edit_page},
    {"XThumbnailGrid", draw_thumbnails, describe_thumbnails},
    {"XImagePreview", draw_image, describe_image},
    {"XVideoPlayer", draw_video, describe_video},
};

const Pilot* find_pilot(std::string_view class_name) {
    // Searching an array yields a pointer, and its end pointer means not found. It is turned into
    // null so that callers can test it simply.
    const Pilot* pilot = std::ranges::find(kPilots, class_name, &Pilot::class_name);
    return pilot == std::end(kPilots) ? nullptr : pilot;
}

}  // namespace

bool draw_pilot(std::string_view class_name, const RawProps& props, Painter& painter, const PanelPalette& palette,
                const Rect& bounds) {
    const Pilot* pilot = find_pilot(class_name);
    if (pilot) {
        // The kind is dereferenced without a test: a name in kPilots must also be known to
        // find_pilot_kind. An unknown name doesn't get this far, and then nothing is drawn and the
        // result is false.
        pilot->draw({painter, palette, bounds}, {*find_pilot_kind(class_name), props});
    }
    return pilot != nullptr;
}

bool draw_pilot_default(std::string_view class_name, Painter& painter, const PanelPalette& palette,
                        const Rect& bounds) {
    if (const Pilot* pilot = find_pilot(class_name); pilot && pilot->page) {
        pilot->page(painter, palette, bounds);
        return true;
    }
    // Reached by rows without a page and by unknown names. Empty properties make each one read as
    // its default, so "XImagePreview" is drawn at its default zoom, while an unknown name fails
    // the second lookup and gives false.
    return draw_pilot(class_name, {}, painter, palette, bounds);
}

std::optional<std::string> pilot_summary(std::string_view class_name, const RawProps& props) {
    const Pilot* pilot = find_pilot(class_name);
    // An unknown name gives nullopt, which a caller can tell from a summary that is merely short.
    // As in draw_pilot, the kind must exist for each table row.
    return pilot ? std::optional(pilot->describe({*find_pilot_kind(class_name), props})) : std::nullopt;
}

}  // namespace kestro
