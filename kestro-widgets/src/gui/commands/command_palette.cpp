#include "kestro/gui/commands/command_palette.hpp"

#include <algorithm>
#include <limits>

#include "kestro/base/ascii.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::commands {
namespace {

constexpr int kPageRows = 8;

bool is_toggle_chord(KeyCode key, bool ctrl, bool shift) {
    const char32_t letter = ascii_lower(key.character().value_or(0));
    return ctrl && (letter == U'k' || (shift && letter == U'p'));
}

}  // namespace

PaletteOutcome CommandPalette::toggle() {
    return open_ ? close() : open_with("");
}

PaletteOutcome CommandPalette::open_with(std::string query) {
    open_ = true;
    set_query(std::move(query));
    return Opened{};
}

PaletteOutcome CommandPalette::close() {
    open_ = false;
    on_change(*this);
    return Closed{};
}

std::size_t CommandPalette::set_query(std::string query) {
    query_ = std::move(query);
    notice_.clear();
    selected_ = 0;
    on_change(*this);
    return result_count();
}

std::optional<PaletteMatch> CommandPalette::selected() const {
    std::vector<PaletteMatch> matches = results();
    return selected_ < matches.size() ? std::optional(std::move(matches[selected_])) : std::nullopt;
}

std::optional<PaletteMatch> CommandPalette::select(std::int64_t index) {
    if (const auto count = static_cast<std::int64_t>(result_count()); count > 0) {
        selected_ = static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, count - 1));
        on_change(*this);
    }
    return selected();
}

std::optional<PaletteMatch> CommandPalette::move_selection(int delta) {
    return select(static_cast<std::int64_t>(selected_) + delta);
}

std::optional<PaletteOutcome> CommandPalette::run_selected() {
    const std::optional<PaletteMatch> match = selected();
    if (!match) {
        return std::nullopt;
    }
    const Result<ExecOutcome> outcome = registry.execute(match->id);
    if (!outcome) {
        return std::nullopt;
    }
    if (const auto* disabled = std::get_if<Disabled>(&*outcome)) {
        notice_ = disabled->reason;
        on_change(*this);
        return *disabled;
    }
    notice_.clear();
    close();
    return std::get<Ran>(*outcome);
}

std::optional<PaletteOutcome> CommandPalette::handle_key(KeyCode key, bool ctrl, bool shift) {
    if (is_toggle_chord(key, ctrl, shift)) {
        return toggle();
    }
    if (!open_) {
        return std::nullopt;
    }
    if (const auto named = key.named(); named && named != NamedKey::Space) {
        return handle_named_key(*named);
    }
    if (ctrl) {
        return std::nullopt;
    }
    return Updated{set_query(query_ + char_to_string(key.character().value_or(U' ')))};
}

std::optional<PaletteOutcome> CommandPalette::handle_named_key(NamedKey key) {
    switch (key) {
        case NamedKey::Escape:
            if (query_.empty()) {
                return close();
            }
            set_query("");
            return QueryCleared{};
        case NamedKey::Backspace:
            if (query_.empty()) {
                return std::nullopt;
            }
            return Updated{set_query(take_chars(query_, count_chars(query_) - 1))};
        case NamedKey::Enter: return run_selected();
        case NamedKey::Down: move_selection(1); break;
        case NamedKey::Up: move_selection(-1); break;
        case NamedKey::PageDown: move_selection(kPageRows); break;
        case NamedKey::PageUp: move_selection(-kPageRows); break;
        case NamedKey::Home: select(0); break;
        case NamedKey::End: select(std::numeric_limits<std::int64_t>::max()); break;
        default: return std::nullopt;
    }
    return Updated{result_count()};
}

}  // namespace kestro::commands
