// An editor's tab strip: pinned and dirty tabs, most-recently-used switching, overflow, keys and dragging.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/callback.hpp"
#include "kestro/base/rect.hpp"

namespace kestro::docking {
struct TabGroup;
}

namespace kestro::tabs {

struct Tab {
    Tab(std::string tab_id, std::string tab_title);

    Tab with_body(std::vector<std::string> lines) &&;
    Tab with_badge(std::string text) &&;

    /// The tab's width in pixels where there is room for it.
    double strip_width() const;

    std::string id;
    std::string title;
    std::vector<std::string> body;
    std::string badge;
    bool dirty = false;
    bool pinned = false;
    bool closable = true;
};

/// Pixels from the strip's top-left corner.
struct TabLayout {
    std::optional<RectF> menu_button;
    std::optional<RectF> scroll_left;
    std::optional<RectF> scroll_right;
    std::vector<std::string> visible;
    std::vector<std::string> overflow;
    std::map<std::string, RectF, std::less<>> rects;  ///< of the visible tabs
    double content_width = 0.0;                       ///< what the whole strip would need
    double width = 0.0;
};

struct DragState {
    std::string id;
    double start_x = 0.0;
    double cur_x = 0.0;
    std::size_t from = 0;
    std::size_t to = 0;  ///< the gap to drop into: 0 lies before the first tab
    bool moved = false;
};

/// The ids of the tabs that a bulk close tried, in strip order.
struct CloseOutcome {
    std::vector<std::string> closed;
    std::vector<std::string> refused;
};

/// Pinned tabs always stand first, and one tab is active unless there are none. A text that an operation returns is
/// the event it raised ("activate:notes"); nothing means that it did nothing.
class TabBar {
public:
    /// Without `active_id` the strip's first tab is active. Tabs that do not fit scroll in `scroll_mode`, and
    /// otherwise go to an overflow menu.
    static TabBar from_tabs(std::vector<Tab> tabs, std::optional<std::string> active_id = std::nullopt,
                            bool scroll_mode = false);

    /// Hears every event, except those that it causes itself.
    Callback<void(const std::string&)> on_event;
    /// Asked before a closable tab closes; false keeps the tab.
    Callback<bool(const Tab&)> close_guard;

    const std::vector<Tab>& tabs() const { return tabs_; }
    const std::optional<std::string>& active() const { return active_; }
    /// Every id, the most recently used first.
    const std::vector<std::string>& mru() const { return mru_; }
    std::vector<std::string> ids() const;
    std::optional<std::size_t> index_of(std::string_view id) const;
    /// Null when there is no such tab.
    const Tab* get(std::string_view id) const;
    const Tab* active_tab() const;
    std::size_t dirty_count() const;
    std::size_t pinned_count() const;

    std::string add(Tab tab, bool make_active);
    std::string activate(std::string id);
    std::optional<std::string> set_pinned(std::string id, bool pinned);
    std::optional<std::string> toggle_pin(std::string id);
    std::optional<std::string> set_dirty(std::string_view id, bool dirty);
    /// The tab stays among the pinned or the unpinned ones, whatever the index.
    std::optional<std::string> move_tab(std::string_view id, std::size_t index);

    /// Whether the tab closed. The most recently used of the others succeeds an active one.
    bool close(std::string id);
    /// Spares pinned tabs, as `close_to_the_right` does.
    CloseOutcome close_others(std::string_view id);
    CloseOutcome close_to_the_right(std::string_view id);
    CloseOutcome close_all(bool keep_pinned);

    /// One Ctrl+Tab. The order of `mru` stands still until the walk is committed.
    std::optional<std::string> mru_walk(bool backwards);
    std::optional<std::string> commit_mru();
    /// Activates the tab `step` places along the strip, wrapping round.
    std::optional<std::string> cycle(int step);
    /// Ctrl with W (which gives "close-key"), 1 to 9, Tab, Page_Up or Page_Down, by X key name in any case.
    std::optional<std::string> handle_key(std::string_view key, bool ctrl, bool shift);
    /// Releasing Ctrl commits the walk.
    std::optional<std::string> key_release(std::string_view key);

    /// Also fits the scroll position to this width. With `reveal_active`, the menu mode's window moves to a tab
    /// that was activated and has not been shown since.
    TabLayout layout(double width, bool reveal_active);
    TabLayout layout_revealing(double width) { return layout(width, true); }
    /// Does nothing before the first layout.
    void reveal(std::string_view id);
    std::optional<std::string> set_overflow_mode(bool scroll);
    /// By pixels in scroll mode, and by tabs in menu mode.
    std::string scroll_by(double delta);

    bool scroll_mode() const { return scroll_mode_; }
    double scroll_px() const { return scroll_px_; }
    /// The strip index of the first unpinned tab that menu mode shows.
    std::size_t first_index() const { return first_index_; }
    std::optional<double> last_width() const { return last_width_; }

    DragState begin_drag(std::string_view id, double x);
    /// Returns the gap that the tab would drop into.
    std::optional<std::size_t> drag_move(double x, const TabLayout& strip);
    std::optional<std::string> end_drag();
    /// Whether there was a drag.
    bool cancel_drag();
    const std::optional<DragState>& drag() const { return drag_; }

    static TabBar from_group(const docking::TabGroup& group, const std::vector<std::string>& dirty_ids,
                             const std::vector<std::string>& pinned_ids, bool scroll_mode);
    /// Takes over the group's panels and its active one. Tabs that stay keep their order and their marks.
    std::string sync_from_group(const docking::TabGroup& group);
    /// Gives the group this strip's order and active tab, dropping panels that have no tab. Returns whether they
    /// differed; a group that would be left empty is not touched.
    bool sync_to_group(docking::TabGroup& group) const;

private:
    struct Walk {
        std::vector<std::string> order;
        std::size_t position = 0;
    };

    std::string emit(std::string event);
    void insert(Tab tab, bool make_active);
    void set_active(const std::string& id);
    void remove(const std::string& id);
    void mark_used(const std::string& id);
    bool end_walk();
    void drop_from_walk(const std::string& id);
    std::size_t require_index(std::string_view id) const;
    void relocate(std::size_t from, std::size_t to);
    CloseOutcome close_each(std::span<const std::string> candidates, bool keep_pinned);
    void reveal_active_tab();
    void lay_out_scrolled(TabLayout& strip);
    void lay_out_window(TabLayout& strip, bool reveal_active);

    std::vector<Tab> tabs_;
    std::vector<std::string> mru_;
    std::optional<std::string> active_;
    std::optional<Walk> walk_;
    std::optional<DragState> drag_;
    std::optional<double> last_width_;
    std::size_t first_index_ = 0;
    double scroll_px_ = 0.0;
    bool scroll_mode_ = false;
    bool reveal_pending_ = false;
    bool emitting_ = false;
};

}  // namespace kestro::tabs
