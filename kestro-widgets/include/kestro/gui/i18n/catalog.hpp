// The texts of message ids in each locale, with placeholders and plural forms.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "kestro/base/result.hpp"
#include "kestro/gui/i18n/locale.hpp"

namespace kestro::i18n {

/// Texts by plural category. "other" stands in for a category that has none.
using PluralForms = std::map<std::string, std::string, std::less<>>;
using Message = std::variant<std::string, PluralForms>;
using MessageEntries = std::vector<std::pair<std::string, Message>>;

/// Placeholder names with their values. Of two with one name, the first counts.
using MessageArgs = std::vector<std::pair<std::string_view, std::string_view>>;

class MessageCatalog {
public:
    /// Sample texts in English, Spanish and Arabic.
    static MessageCatalog builtin();

    /// Stores the entries under the tag's canonical form, replacing those with the same ids.
    [[nodiscard]] Result<> add_locale(std::string_view tag, MessageEntries entries);

    /// The first message along the locale's fallback chain, or null.
    const Message* lookup(const Locale& locale, std::string_view id) const;
    bool contains(const Locale& locale, std::string_view id) const { return lookup(locale, id) != nullptr; }

    /// The message stored under exactly this tag, or null.
    const Message* find(std::string_view tag, std::string_view id) const;

    /// The locale tag and the id of every translation that found no text, in order and with repeats.
    std::vector<std::pair<std::string, std::string>> missing;

private:
    using Messages = std::map<std::string, Message, std::less<>>;

    void store(const std::string& tag, MessageEntries entries);

    std::map<std::string, Messages, std::less<>> locales_;
};

/// "zero", "one", "two", "few", "many" or "other".
std::string_view plural_category(const Locale& locale, double count);

/// Fills each "{name}" from `args`, failing on a name that they lack. "{}" and an unclosed brace are literal; there
/// is no escape. The id only names the message in the error.
[[nodiscard]] Result<std::string> format_message(std::string_view pattern, std::string_view id,
                                                 const MessageArgs& args);

/// An id without a text is no error: it stands for itself and is recorded in the catalogue's `missing`.
[[nodiscard]] Result<std::string> translate(MessageCatalog& catalog, const Locale& locale, std::string_view id,
                                            const MessageArgs& args = {});

/// Like `translate`. The count only chooses the form: a "{count}" in it is filled from `args`.
[[nodiscard]] Result<std::string> translate_plural(MessageCatalog& catalog, const Locale& locale, std::string_view id,
                                                   double count, const MessageArgs& args = {});

}  // namespace kestro::i18n
