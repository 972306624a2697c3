#include "kestro/gui/session/state.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/dates.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/gui/tabs/tab_bar.hpp"

#include "document.hpp"

namespace kestro::session {
namespace {

/// Moves a member out of a map, which keeps a null in its place; null when there is none.
Json take_member(Json& value, std::string_view key) {
    Json::Obj* members = value.as_object();
    const auto found = members ? members->find(key) : Json::Obj::iterator();
    return members && found != members->end() ? std::exchange(found->second, Json()) : Json();
}

std::optional<std::string> read_optional_text(const Json& value) {
    return value.as_text() ? std::optional(*value.as_text()) : std::nullopt;
}

Json write_optional_text(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

std::vector<SessionTab> read_tabs(const Json& list, bool strip_paths) {
    std::vector<SessionTab> tabs;
    for (const Json& entry : leading_elements(list)) {
        if (auto tab = SessionTab::from_json(entry, strip_paths)) {
            tabs.push_back(std::move(*tab));
        }
    }
    return tabs;
}

std::vector<std::string> read_ids(const Json& list) {
    std::vector<std::string> ids;
    if (const Json::Arr* entries = list.as_array()) {
        for (const Json& entry : *entries) {
            if (const std::string* id = entry.as_text()) {
                ids.push_back(*id);
            }
        }
    }
    return ids;
}

TabViews read_views(const Json& map) {
    TabViews views;
    for (const auto& [id, view] : members_of(map)) {
        if (views.size() == kMaxEntries) {
            break;
        }
        views.emplace(id, TabView::from_json(view));
    }
    return views;
}

Json write_tabs(const SessionState& state) {
    Json::Arr open;
    for (const SessionTab& tab : state.open_tabs) {
        open.push_back(tab.to_json());
    }
    return Json::object({
        {"open", std::move(open)},
        {"active_id", write_optional_text(state.active_id)},
        {"mru", Json::Arr(state.mru.begin(), state.mru.end())},
    });
}

Json write_views(const TabViews& views) {
    Json::Obj members;
    for (const auto& [id, view] : views) {
        members.emplace(id, view.to_json());
    }
    return members;
}

TabView active_view(const SessionState& state) {
    const auto found = state.active_id ? state.views.find(*state.active_id) : state.views.end();
    return found == state.views.end() ? TabView() : found->second;
}

}  // namespace

SessionState SessionState::defaults(std::string_view app, std::optional<std::string> theme) {
    SessionState state(app);
    state.theme = std::move(theme);
    state.open_tabs = {{.id = "welcome", .title = "Welcome", .pinned = true}};
    state.active_id = "welcome";
    state.views = {{"welcome", TabView()}};
    return std::move(state).sanitize();
}

SessionState SessionState::capture(std::string_view app, std::optional<WindowGeometry> window,
                                   std::optional<std::string> theme, const tabs::TabBar* bar,
                                   const docking::DockLayout* layout, TabViews views, SessionJson extra,
                                   bool strip_paths) {
    SessionState state(app);
    state.window = window.value_or(state.window);
    state.theme = std::move(theme);
    if (bar) {
        SessionTabs strip = session_tabs_from_bar(*bar);
        state.open_tabs = std::move(strip.open);
        state.active_id = std::move(strip.active_id);
        state.mru = std::move(strip.mru);
    }
    if (layout) {
        if (auto parsed = parse_session_json(layout->to_json())) {
            state.dock = std::move(*parsed);
        }
    }
    state.views = std::move(views);
    state.extra = std::move(extra);
    state.strip_paths = strip_paths;
    return std::move(state).sanitize();
}

Result<SessionState> SessionState::from_json(SessionJson value, bool strip_paths) {
    if (!value.as_object()) {
        return failure(kNotAnObject);
    }
    if (value["version"] != SESSION_VERSION) {
        return failure(fmt::format("expected version {}, got {} (migrate first)", SESSION_VERSION,
                                   debug_form(value.get("version"))));
    }

    SessionState state(text_of(value["app"]));
    const Json& strip = value["tabs"];
    state.window = WindowGeometry::from_json(value["window"]);
    state.theme = read_optional_text(value["theme"]);
    state.open_tabs = read_tabs(strip.as_array() ? strip : strip["open"], strip_paths);
    state.active_id = read_optional_text(strip["active_id"]);
    state.mru = read_ids(strip["mru"]);
    if (Json dock = take_member(value, "dock"); !dock.is_null()) {
        state.dock = std::move(dock);
    }
    state.views = read_views(value["views"]);
    state.extra = take_member(value, "extra");
    state.strip_paths = strip_paths;

    // Reading the tabs cleaned their ids, and a second cleaning can change a text again ("a/ b", " b", "b").
    // Whatever names a tab must go through as many.
    state.clean_tab_references();
    state = std::move(state).sanitize();

    if (state.dock && !dock_layout_from_session(state)) {
        state.dock.reset();
        state.dock_dropped = true;
    }
    return state;
}

SessionJson SessionState::to_json(std::string_view saved_at) const& {
    return document(saved_at, dock.value_or(Json()), extra);
}

SessionJson SessionState::to_json(std::string_view saved_at) && {
    return document(saved_at, std::move(dock).value_or(Json()), std::move(extra));
}

SessionJson SessionState::document(std::string_view saved_at, SessionJson dock_json, SessionJson extra_json) const {
    Json::Obj document;
    document["version"] = SESSION_VERSION;
    document["app"] = app;
    document["saved_at"] = std::string(saved_at);
    document["window"] = window.to_json();
    document["theme"] = write_optional_text(theme);
    document["tabs"] = write_tabs(*this);
    document["dock"] = std::move(dock_json);
    document["views"] = write_views(views);
    document["extra"] = std::move(extra_json);
    return document;
}

const SessionTab* SessionState::active_tab() const {
    if (open_tabs.empty()) {
        return nullptr;
    }
    const auto named = std::ranges::find_if(open_tabs, [&](const SessionTab& tab) { return tab.id == active_id; });
    return named == open_tabs.end() ? &open_tabs.front() : &*named;
}

std::vector<std::string> SessionState::tab_ids() const {
    std::vector<std::string> ids(open_tabs.size());
    std::ranges::transform(open_tabs, ids.begin(), &SessionTab::id);
    return ids;
}

SessionTabs session_tabs_from_bar(const tabs::TabBar& bar) {
    SessionTabs strip{.active_id = bar.active(), .mru = bar.mru()};
    for (const tabs::Tab& tab : bar.tabs()) {
        if (auto stored = SessionTab::create(tab.id, tab.title, tab.pinned)) {
            strip.open.push_back(std::move(*stored));
        }
    }
    return strip;
}

std::optional<docking::DockLayout> dock_layout_from_session(const SessionState& state) {
    if (!state.dock) {
        return std::nullopt;
    }
    auto layout = docking::DockLayout::from_json(to_compact_text(*state.dock));
    return layout ? std::optional(std::move(*layout)) : std::nullopt;
}

std::string session_summary(const SessionState& state) {
    const SessionTab* tab = state.active_tab();
    const TabView view = active_view(state);
    const std::string selection =
        view.selection ? fmt::format("{}-{}", view.selection->start, view.selection->end) : "-";
    return fmt::format("{} theme={} tabs={} active={} scroll={} sel={} dock={}", state.window.display(),
                       state.theme.value_or("legacy"), state.open_tabs.size(), tab ? tab->id : "-",
                       format_whole(view.scroll_y), selection, state.dock ? "yes" : "no");
}

std::string session_timestamp_now() {
    return format_utc_timestamp(unix_seconds_now());
}

}  // namespace kestro::session
