#include "kestro/gui/commands/command_entry.hpp"

#include "kestro/base/misuse.hpp"
#include "kestro/base/text.hpp"

namespace kestro::commands {
namespace {

constexpr std::string_view kDefaultCategory = "General";

template <typename T>
T evaluate(const FixedOrComputed<T>& value) {
    const T* fixed = std::get_if<T>(&value);
    return fixed != nullptr ? *fixed : std::get<Callback<T()>>(value)();
}

}  // namespace

CommandEntry::CommandEntry(std::string command_id, std::string command_title, Callback<std::string()> command_action)
    : id(std::move(command_id)),
      title(std::move(command_title)),
      category(kDefaultCategory),
      action(std::move(command_action)) {
    require(!trim(id).empty(), "command id must be non-empty");
    require(!trim(title).empty(), "command title must be non-empty");
}

CommandEntry CommandEntry::with_category(std::string text) && {
    category = text.empty() ? std::string(kDefaultCategory) : std::move(text);
    return std::move(*this);
}

CommandEntry CommandEntry::with_shortcut(std::string text) && {
    shortcut = std::move(text);
    return std::move(*this);
}

CommandEntry CommandEntry::with_keywords(std::vector<std::string> texts) && {
    keywords = std::move(texts);
    return std::move(*this);
}

CommandEntry CommandEntry::with_description(CommandText text) && {
    description = std::move(text);
    return std::move(*this);
}

CommandEntry CommandEntry::with_disabled_reason(CommandText text) && {
    disabled_reason_ = std::move(text);
    return std::move(*this);
}

CommandEntry CommandEntry::with_enabled(CommandEnabled state) && {
    enabled = std::move(state);
    return std::move(*this);
}

bool CommandEntry::is_enabled() const {
    return evaluate(enabled);
}

std::string CommandEntry::disabled_reason() const {
    if (is_enabled()) {
        return {};
    }
    const std::string reason = evaluate(disabled_reason_);
    return reason.empty() ? "Unavailable" : reason;
}

std::string CommandEntry::search_text() const {
    return title + ' ' + evaluate(description) + ' ' + category + ' ' + id + ' ' + shortcut + ' ' + join(keywords, " ");
}

}  // namespace kestro::commands
