// All that an application keeps between runs, and its JSON document.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"
#include "kestro/gui/docking/layout.hpp"
#include "kestro/gui/session/json.hpp"
#include "kestro/gui/session/records.hpp"

namespace kestro::tabs {
class TabBar;
}

namespace kestro::session {

inline constexpr int SESSION_VERSION = 3;

/// By tab id.
using TabViews = std::map<std::string, TabView, std::less<>>;

/// The application edits the fields freely; every load and save repairs them with `sanitize`.
class SessionState {
public:
    explicit SessionState(std::string_view app_name);

    /// The session of a first run: one pinned tab, "Welcome".
    static SessionState defaults(std::string_view app, std::optional<std::string> theme = std::nullopt);

    /// The repaired session of a running application. `bar` and `layout` may be null.
    static SessionState capture(std::string_view app, std::optional<WindowGeometry> window,
                                std::optional<std::string> theme, const tabs::TabBar* bar,
                                const docking::DockLayout* layout, TabViews views, SessionJson extra, bool strip_paths);

    /// Fails only for what is no map of version 3 (see `migrate_session`). Any other damage is repaired.
    [[nodiscard]] static Result<SessionState> from_json(SessionJson value, bool strip_paths);
    SessionJson to_json(std::string_view saved_at) const&;
    /// The same, taking the dock and the extra data along in place of copying them.
    SessionJson to_json(std::string_view saved_at) &&;

    /// Cleans every text, drops repeated tabs and an unknown theme, makes `active_id` and `mru` agree with the open
    /// tabs, and scrubs `dock` and `extra`. The window and the views' values stay as they are.
    [[nodiscard]] SessionState sanitize() &&;

    /// The first tab when `active_id` names none; null when no tab is open.
    const SessionTab* active_tab() const;
    std::vector<std::string> tab_ids() const;

    bool operator==(const SessionState&) const = default;

    std::string app;
    WindowGeometry window;
    std::optional<std::string> theme;
    std::vector<SessionTab> open_tabs;
    std::optional<std::string> active_id;
    std::vector<std::string> mru;  ///< tab ids, the most recently used first
    std::optional<SessionJson> dock;
    TabViews views;
    SessionJson extra = SessionJson::Obj();  ///< the application's own data
    bool strip_paths = false;                ///< tab ids and titles keep only their last path component
    bool dock_dropped = false;               ///< `from_json` removed a dock that does not restore

private:
    SessionJson document(std::string_view saved_at, SessionJson dock_json, SessionJson extra_json) const;
    void clean_tab_references();
    void reconcile_tab_references();
};

struct SessionTabs {
    std::vector<SessionTab> open;
    std::optional<std::string> active_id;
    std::vector<std::string> mru;
};

SessionTabs session_tabs_from_bar(const tabs::TabBar& bar);

/// Nothing when the session has no dock, or one that does not restore.
std::optional<docking::DockLayout> dock_layout_from_session(const SessionState& state);

/// "980x640+80+60 theme=legacy tabs=1 active=welcome scroll=0 sel=- dock=no"
std::string session_summary(const SessionState& state);

/// "2026-12-09T00:00:00Z"
std::string session_timestamp_now();

}  // namespace kestro::session
