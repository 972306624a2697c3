// One thing that the user can invoke by name.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "kestro/base/callback.hpp"

namespace kestro::commands {

/// A fixed value, or a callback that is asked every time the value is needed.
template <typename T>
using FixedOrComputed = std::variant<T, Callback<T()>>;
using CommandText = FixedOrComputed<std::string>;
using CommandEnabled = FixedOrComputed<bool>;

class CommandEntry {
public:
    /// A blank id or title is misuse. The action returns the command's output.
    CommandEntry(std::string command_id, std::string command_title, Callback<std::string()> command_action);

    /// An empty text gives "General".
    CommandEntry with_category(std::string text) &&;
    CommandEntry with_shortcut(std::string text) &&;
    CommandEntry with_keywords(std::vector<std::string> texts) &&;
    CommandEntry with_description(CommandText text) &&;
    CommandEntry with_disabled_reason(CommandText text) &&;
    CommandEntry with_enabled(CommandEnabled state) &&;

    bool is_enabled() const;
    /// Empty exactly when the command is enabled.
    std::string disabled_reason() const;
    /// Title, description, category, id, shortcut and keywords, joined with spaces.
    std::string search_text() const;

    std::string id;
    std::string title;
    std::string category;
    std::string shortcut;  ///< only shown; empty for none
    std::vector<std::string> keywords;
    CommandText description;
    Callback<std::string()> action;
    CommandEnabled enabled = true;

private:
    CommandText disabled_reason_;
};

}  // namespace kestro::commands
