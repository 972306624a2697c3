// The suggestion popup of a text input.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/callback.hpp"
#include "kestro/base/change_callback.hpp"
#include "kestro/gui/validation/suggestions.hpp"

namespace kestro::validation {

/// Every change is sent to `on_event` as a text that begins with "complete:", and most operations also return it.
class Autocomplete {
public:
    /// A trimmed query of fewer than `min_query_len` bytes is not ranked.
    Autocomplete(std::vector<Suggestion> candidates, std::size_t limit, std::size_t min_query_len);

    /// When set, it is asked for each query's candidates in place of the fixed ones.
    Callback<std::vector<Suggestion>(const std::string& query)> provider;
    /// Must not call back into this popup.
    ChangeCallback<const std::string&> on_event;

    const std::string& query() const { return query_; }
    const std::vector<RankedSuggestion>& results() const { return results_; }
    /// An index into `results`, or -1 while the popup is closed.
    int highlight() const { return highlight_; }
    bool is_open() const { return highlight_ >= 0; }

    /// Opens the popup when there are results, unless the only one is what the user has typed already.
    std::string set_query(std::string query);

    std::string open();
    std::optional<std::string> close();

    /// Returns the highlighted value, for the host to put into its input.
    std::optional<std::string> accept();

    /// Wraps around at both ends. A closed popup only opens.
    std::optional<std::string> move_highlight(int step);

    /// Nothing when the key was not used. Accepting gives "accept:" and the value.
    std::optional<std::string> handle_key(std::string_view key);

    /// What the highlighted, or else the first, result would add to the query.
    std::string inline_suffix() const;

private:
    std::string report(std::string_view detail) const;

    std::vector<Suggestion> candidates_;
    std::size_t limit_;
    std::size_t min_query_len_;
    std::string query_;
    std::vector<RankedSuggestion> results_;
    int highlight_ = -1;
};

}  // namespace kestro::validation
