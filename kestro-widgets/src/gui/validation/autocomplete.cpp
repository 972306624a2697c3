#include "kestro/gui/validation/autocomplete.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "kestro/base/ascii.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::validation {
namespace {

constexpr int kPageRows = 7;

struct MoveKey {
    std::string_view name;
    int step = 0;
};

// clang-format off
constexpr std::array kMoveKeys{
    MoveKey{"up", -1},
    MoveKey{"kp_up", -1},
    MoveKey{"down", 1},
    MoveKey{"kp_down", 1},
    MoveKey{"prior", -kPageRows},
    MoveKey{"pageup", -kPageRows},
    MoveKey{"next", kPageRows},
    MoveKey{"pagedown", kPageRows},
};
// clang-format on

}  // namespace

Autocomplete::Autocomplete(std::vector<Suggestion> candidates, std::size_t limit, std::size_t min_query_len)
    : candidates_(std::move(candidates)), limit_(limit), min_query_len_(min_query_len) {}

std::string Autocomplete::set_query(std::string query) {
    query_ = std::move(query);
    highlight_ = -1;
    if (trim(query_).size() < min_query_len_) {
        results_.clear();
        return report("closed");
    }
    results_ =
        provider ? rank_suggestions(query_, provider(query_), limit_) : rank_suggestions(query_, candidates_, limit_);
    const bool typed_in_full = results_.size() == 1 && results_.front().kind == MatchKind::Exact;
    if (!results_.empty() && !typed_in_full) {
        highlight_ = 0;
    }
    return report(std::to_string(results_.size()));
}

std::string Autocomplete::open() {
    if (results_.empty()) {
        set_query(query_);
    }
    if (results_.empty()) {
        return report("closed");
    }
    highlight_ = std::max(highlight_, 0);
    return report("open");
}

std::optional<std::string> Autocomplete::close() {
    if (!is_open()) {
        return std::nullopt;
    }
    highlight_ = -1;
    return report("close");
}

std::optional<std::string> Autocomplete::accept() {
    if (!is_open()) {
        return std::nullopt;
    }
    std::string value = results_[static_cast<std::size_t>(highlight_)].suggestion.value;
    query_ = value;
    close();
    report("accept:" + value);
    return value;
}

std::optional<std::string> Autocomplete::move_highlight(int step) {
    if (results_.empty()) {
        return std::nullopt;
    }
    if (!is_open()) {
        return open();
    }
    highlight_ = saturate_cast<int>(floor_mod(std::int64_t{highlight_} + step, std::ssize(results_)));
    return report("highlight:" + std::to_string(highlight_));
}

std::optional<std::string> Autocomplete::handle_key(std::string_view key) {
    const std::string name = ascii_lower(key);
    for (const MoveKey& move : kMoveKeys) {
        if (name == move.name) {
            return move_highlight(move.step);
        }
    }
    if (name == "return" || name == "kp_enter" || name == "tab") {
        const std::optional<std::string> value = accept();
        return value ? std::optional("accept:" + *value) : std::nullopt;
    }
    return name == "escape" ? close() : std::nullopt;
}

std::string Autocomplete::inline_suffix() const {
    if (results_.empty() || query_.empty()) {
        return {};
    }
    const std::string& value = results_[static_cast<std::size_t>(std::max(highlight_, 0))].suggestion.value;
    // Counted in characters, since the two cases of a letter may differ in bytes.
    return to_lower(value).starts_with(to_lower(query_)) ? skip_chars(value, count_chars(query_)) : "";
}

std::string Autocomplete::report(std::string_view detail) const {
    std::string event = "complete:" + std::string(detail);
    on_event(event);
    return event;
}

}  // namespace kestro::validation
