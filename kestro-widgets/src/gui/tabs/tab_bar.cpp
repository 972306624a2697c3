/*
 * Holds the open tabs and the order in which they were used, and keeps the two in step. Pinned
 * tabs stand before unpinned ones, and mru_ lists every tab id once, last used first. insert,
 * remove, set_active and relocate change state silently; calls such as add and close wrap them and
 * report through emit. While a walk is on, activation leaves mru_ alone, and end_walk then moves
 * the tab it stopped on to the front. Pointers from get last only until the tabs next change.
 */
#include "kestro/gui/tabs/tab_bar.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/misuse.hpp"
#include "kestro/base/scope_guard.hpp"

namespace kestro::tabs {

Tab::Tab(std::string tab_id, std::string tab_title) : id(std::move(tab_id)), title(std::move(tab_title)) {
    // Checks the member, since tab_id has been moved from by now.
    require(!id.empty(), "tab_id must be a non-empty str");
}

Tab Tab::with_body(std::vector<std::string> lines) && {
    body = std::move(lines);
    return std::move(*this);
}

Tab Tab::with_badge(std::string text) && {
    badge = std::move(text);
    return std::move(*this);
}

TabBar TabBar::from_tabs(std::vector<Tab> tabs, std::optional<std::string> active_id, bool scroll_mode) {
    TabBar bar;
    bar.scroll_mode_ = scroll_mode;
    for (Tab& tab : tabs) {
        bar.insert(std::move(tab), false);
    }
    if (!bar.tabs_.empty()) {
        // insert appended the ids in the caller's order. This takes strip order, with pinned tabs
        // first, and set_active then brings the active one to the front.
        bar.mru_ = bar.ids();
        bar.set_active(active_id.value_or(bar.tabs_.front().id));
    }
    return bar;
}

std::vector<std::string> TabBar::ids() const {
    std::vector<std::string> all;
    for (const Tab& tab : tabs_) {
        all.push_back(tab.id);
    }
    return all;
}

std::optional<std::size_t> TabBar::index_of(std::string_view id) const {
    const auto found = std::ranges::find(tabs_, id, &Tab::id);
    if (found == tabs_.end()) {
        return std::nullopt;
    }
    return found - tabs_.begin();
}

const Tab* TabBar::get(std::string_view id) const {
    const auto index = index_of(id);
    return index ? &tabs_[*index] : nullptr;
}

const Tab* TabBar::active_tab() const {
    return active_ ? get(*active_) : nullptr;
}

std::size_t TabBar::dirty_count() const {
    return std::ranges::count_if(tabs_, &Tab::dirty);
}

// Also the index of the first unpinned tab, as pinned ones come first.
std::size_t TabBar::pinned_count() const {
    return std::ranges::count_if(tabs_, &Tab::pinned);
}

std::string TabBar::add(Tab tab, bool make_active) {
    std::string event = "add:" + tab.id;
    // A walk still on would keep set_active from recording the new tab as used.
    end_walk();
    insert(std::move(tab), make_active);
    return emit(std::move(event));
}

std::string TabBar::activate(std::string id) {
    set_active(id);
    return emit("activate:" + id);
}

std::optional<std::string> TabBar::set_pinned(std::string id, bool pinned) {
    const auto index = index_of(id);
    if (!index || tabs_[*index].pinned == pinned) {
        return std::nullopt;
    }
    // Counted before the flag changes and without this tab, which lands at the border either way:
    // with 2 pinned, pinning index 4 moves it to 2, and unpinning index 0 moves it to 1.
    const std::size_t others_pinned = pinned_count() - (pinned ? 0 : 1);
    tabs_[*index].pinned = pinned;
    relocate(*index, others_pinned);
    reveal_active_tab();
    return emit(fmt::format("pin:{}:{}", id, pinned));
}

std::optional<std::string> TabBar::toggle_pin(std::string id) {
    const Tab* tab = get(id);
    return tab ? set_pinned(std::move(id), !tab->pinned) : std::nullopt;
}

std::optional<std::string> TabBar::set_dirty(std::string_view id, bool dirty) {
    const auto index = index_of(id);
    if (!index || tabs_[*index].dirty == dirty) {
        return std::nullopt;
    }
    tabs_[*index].dirty = dirty;
    return emit(fmt::format("dirty:{}:{}", id, dirty));
}

// index is the place wanted after the tab is taken out, kept within the tab's own group: with 2
// pinned of 5, an unpinned tab sent to 0 goes to 2.
std::optional<std::string> TabBar::move_tab(std::string_view id, std::size_t index) {
    const auto from = index_of(id);
    if (!from) {
        return std::nullopt;
    }
    const std::size_t pinned = pinned_count();
    const std::size_t to = *from < pinned ? std::min(index, pinned - 1) : std::clamp(index, pinned, tabs_.size() - 1);
    if (to == *from) {
        return std::nullopt;
    }
    relocate(*from, to);
    // Reads the id from the strip, because the view passed in may point into the string that
    // relocate moved.
    return emit(fmt::format("move:{}:{}", tabs_[to].id, to));
}

// Takes its own copy of the id: handle_key passes *active_, which remove resets.
bool TabBar::close(std::string id) {
    const Tab* tab = get(id);
    if (!tab || !tab->closable) {
        return false;
    }
    // The guard may change the strip, so it gets a copy, and the tab may be gone when it returns.
    if (close_guard && (!close_guard(Tab(*tab)) || !get(id))) {
        return false;
    }
    end_walk();
    remove(id);
    // Closing the active tab hands over to the one used before it: with c, a, b in mru_, closing c
    // activates a.
    if (!active_ && !mru_.empty()) {
        set_active(mru_.front());
    }
    first_index_ = tabs_.empty() ? 0 : std::min(first_index_, tabs_.size() - 1);
    emit("close:" + id);
    return true;
}

CloseOutcome TabBar::close_others(std::string_view id) {
    std::vector<std::string> others = ids();
    if (std::erase(others, id) == 0) {
        misuse(fmt::format("no tab {}", id));
    }
    return close_each(others, true);
}

CloseOutcome TabBar::close_to_the_right(std::string_view id) {
    const std::vector<std::string> all = ids();
    return close_each(std::span(all).subspan(require_index(id) + 1), true);
}

CloseOutcome TabBar::close_all(bool keep_pinned) {
    return close_each(ids(), keep_pinned);
}

CloseOutcome TabBar::close_each(std::span<const std::string> candidates, bool keep_pinned) {
    CloseOutcome outcome;
    for (const std::string& id : candidates) {
        // Looked up afresh for each id, because a guard or listener may have removed the tab.
        // Pinned tabs passed over go in neither list.
        const Tab* tab = get(id);
        if (tab && !(keep_pinned && tab->pinned)) {
            (close(id) ? outcome.closed : outcome.refused).push_back(id);
        }
    }
    return outcome;
}

std::optional<std::string> TabBar::mru_walk(bool backwards) {
    if (tabs_.size() < 2) {
        return std::nullopt;
    }
    if (!walk_) {
        // Outside a walk the active tab heads the order.
        walk_ = Walk{.order = mru_, .position = 0};
    }
    const std::size_t count = walk_->order.size();
    // Adding count - 1 steps back without going below 0: in an order of 3, position 0 goes to 2.
    // The order is a copy, so it holds still while the walk activates tabs.
    walk_->position = (walk_->position + (backwards ? count - 1 : 1)) % count;
    return activate(walk_->order[walk_->position]);
}

std::optional<std::string> TabBar::commit_mru() {
    return end_walk() ? std::optional(emit("mru-commit:" + *active_)) : std::nullopt;
}

/// Returns whether a walk ended on a tab.
bool TabBar::end_walk() {
    if (!std::exchange(walk_, std::nullopt) || !active_) {
        return false;
    }
    mark_used(*active_);
    return true;
}

void TabBar::drop_from_walk(const std::string& id) {
    auto& [order, position] = *walk_;
    // A tab inserted after the walk began is not in the order; its index is then past position,
    // and nothing shifts.
    const std::size_t index = std::ranges::find(order, id) - order.begin();
    std::erase(order, id);
    if (order.empty()) {
        end_walk();
    } else if (index <= position) {
        // One place back, so that the next step forwards skips no tab.
        position = (position + order.size() - 1) % order.size();
    }
}

// A call made from within on_event still returns its event but does not trigger on_event again.
std::string TabBar::emit(std::string event) {
    if (!emitting_) {
        const ScopedValue guard(emitting_, true);
        on_event(event);
    }
    return event;
}

void TabBar::insert(Tab tab, bool make_active) {
    const std::string id = tab.id;
    if (get(id)) {
        misuse("duplicate tab id " + id);
    }
    const std::size_t index = tab.pinned ? pinned_count() : tabs_.size();
    tabs_.insert(tabs_.begin() + index, std::move(tab));
    // Must precede set_active, since mark_used needs the id in mru_. A tab that is not activated
    // ranks as least recently used.
    mru_.push_back(id);
    if (make_active || !active_) {
        set_active(id);
    }
}

void TabBar::set_active(const std::string& id) {
    if (!get(id)) {
        misuse("no tab " + id);
    }
    active_ = id;
    if (!walk_) {
        mark_used(*active_);
    }
    reveal_pending_ = true;
    reveal_active_tab();
}

/// Leaves no tab active when this one was.
void TabBar::remove(const std::string& id) {
    tabs_.erase(tabs_.begin() + require_index(id));
    std::erase(mru_, id);
    // Comes before drop_from_walk, whose end_walk would otherwise mark an id that mru_ no longer
    // holds.
    if (active_ == id) {
        active_.reset();
    }
    if (walk_) {
        drop_from_walk(id);
    }
}

// Brings the id to the front and keeps the others in order: c, a, b with b used becomes b, c, a.
// The id must be present, or used + 1 runs past the end.
void TabBar::mark_used(const std::string& id) {
    const auto used = std::ranges::find(mru_, id);
    std::rotate(mru_.begin(), used, used + 1);
}

std::size_t TabBar::require_index(std::string_view id) const {
    const auto index = index_of(id);
    require(index.has_value(), "no such tab");
    return *index;
}

// The target index counts places after the tab is taken out. active_ and mru_ need no update, as
// they hold ids.
void TabBar::relocate(std::size_t from, std::size_t to) {
    Tab tab = std::move(tabs_[from]);
    tabs_.erase(tabs_.begin() + from);
    tabs_.insert(tabs_.begin() + to, std::move(tab));
}

}  // namespace kestro::tabs
