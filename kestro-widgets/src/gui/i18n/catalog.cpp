/*
 * Stores messages per locale tag, finds them along a locale's fallback chain and fills in their
 * placeholders. Entries arrive through store(), either directly or after add_locale has normalized
 * the tag. translate and translate_plural pick a text, hand it to format_message, and on a miss
 * log the id in the catalog and return it as the text. For plurals, plural_category first turns
 * the count into a category name that selects the form.
 */
#include "kestro/gui/i18n/catalog.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"

namespace kestro::i18n {
namespace {

constexpr std::string_view kOther = "other";

// Returns a pointer into the map rather than a copy, so it is usable only while that entry stays
// in place.
template <typename Map>
const typename Map::mapped_type* find_value(const Map& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// Null without a message, and for plural forms that have neither the category nor "other".
const std::string* text_of(const Message* message, std::string_view category) {
    // std::get_if accepts a null pointer and returns null, so a missing message falls through both
    // checks without a test of its own.
    if (const auto* forms = std::get_if<PluralForms>(message)) {
        const std::string* form = find_value(*forms, category);
        return form ? form : find_value(*forms, kOther);
    }
    return std::get_if<std::string>(message);
}

std::string record_miss(MessageCatalog& catalog, const Locale& locale, std::string_view id) {
    // The returned id becomes the visible text, so a gap shows up on screen as its key. Repeated
    // misses are appended again.
    return catalog.missing.emplace_back(locale.tag, id).second;
}

std::string_view arabic_category(std::int64_t count) {
    switch (count) {
        case 0: return "zero";
        case 1: return "one";
        case 2: return "two";
        default: break;
    }
    // Only the last two digits matter from here on: 103 gives 3 and "few", 111 gives 11 and
    // "many", 100 gives 0 and "other". A negative count leaves a remainder of zero or less and
    // ends as "other".
    const std::int64_t last_two_digits = count % 100;
    if (last_two_digits >= 11) {
        return "many";
    }
    return last_two_digits >= 3 ? "few" : kOther;
}

}  // namespace

Result<> MessageCatalog::add_locale(std::string_view tag, MessageEntries entries) {
    const Result<Locale> locale = parse_locale_tag(tag);
    if (!locale) {
        return failure(locale.error());
    }
    // Storing under the parsed tag lets "es_es" and "es-ES" share one set of messages, the same
    // one that lookups ask for.
    store(locale->tag, std::move(entries));
    return {};
}

void MessageCatalog::store(const std::string& tag, MessageEntries entries) {
    Messages& messages = locales_[tag];
    for (auto& [id, message] : entries) {
        // New entries merge into what the tag already has; an id that exists is replaced, and the
        // last duplicate wins.
        messages.insert_or_assign(std::move(id), std::move(message));
    }
}

const Message* MessageCatalog::find(std::string_view tag, std::string_view id) const {
    const Messages* messages = find_value(locales_, tag);
    return messages ? find_value(*messages, id) : nullptr;
}

const Message* MessageCatalog::lookup(const Locale& locale, std::string_view id) const {
    // The chain runs from the most specific tag to English, so a regional text overrides its
    // language's text.
    for (const std::string& tag : locale_fallback_chain(locale)) {
        if (const Message* message = find(tag, id)) {
            return message;
        }
    }
    return nullptr;
}

std::string_view plural_category(const Locale& locale, double count) {
    // NaN, infinities and fractions such as 2.5 stop here, which leaves whole numbers for the
    // integer rules below.
    if (!std::isfinite(count) || std::trunc(count) != count) {
        return kOther;
    }
    if (locale.plural_rules == "ar") {
        return arabic_category(saturate_cast<std::int64_t>(count));
    }
    return count == 1.0 ? "one" : kOther;
}

Result<std::string> format_message(std::string_view pattern, std::string_view id, const MessageArgs& args) {
    std::string text;
    while (true) {
        const std::size_t open = pattern.find('{');
        // Without a '{', open is npos and this search finds nothing either, so one test covers
        // both plain text and an unclosed brace; the rest is copied as it stands.
        const std::size_t close = pattern.find('}', open);
        if (close == std::string_view::npos) {
            return text.append(pattern);
        }
        text += pattern.substr(0, open);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        if (name.empty()) {
            text += "{}";
        } else if (const auto arg = std::ranges::find(args, name, &MessageArgs::value_type::first); arg != args.end()) {
            // Arguments are searched in order and the first match wins. The value goes straight to
            // the output, so braces inside it are not expanded.
            text += arg->second;
        } else {
            return failure(fmt::format("message {} needs argument '{}'", quote(id), name));
        }
        pattern.remove_prefix(close + 1);
    }
}

Result<std::string> translate(MessageCatalog& catalog, const Locale& locale, std::string_view id,
                              const MessageArgs& args) {
    // A plural message read this way uses its "other" form, and any {count} in it must come from
    // args.
    if (const std::string* text = text_of(catalog.lookup(locale, id), kOther)) {
        return format_message(*text, id, args);
    }
    return record_miss(catalog, locale, id);
}

Result<std::string> translate_plural(MessageCatalog& catalog, const Locale& locale, std::string_view id, double count,
                                     const MessageArgs& args) {
    // The category follows the requested locale even when the text comes from a fallback. Arabic
    // with a count of 2 asks for "two"; an English message without that form then supplies
    // "other".
    const std::string_view category = plural_category(locale, count);
    for (const std::string& tag : locale_fallback_chain(locale)) {
        if (const std::string* text = text_of(catalog.find(tag, id), category)) {
            return format_message(*text, id, args);
        }
    }
    return record_miss(catalog, locale, id);
}

}  // namespace kestro::i18n
