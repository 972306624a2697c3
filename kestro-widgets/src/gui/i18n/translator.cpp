/*
 * Binds one current locale to one message catalog and forwards translation and formatting calls
 * with both. The create functions validate the tag first, so a Translator starts with a parsed
 * locale. set_locale swaps the locale and announces it, and later calls use the new one while the
 * catalog and its record of misses stay.
 */
#include "kestro/gui/i18n/translator.hpp"

#include <utility>

namespace kestro::i18n {
namespace {

constexpr std::size_t kMoneyDecimals = 2;

}  // namespace

Translator::Translator(Locale locale, MessageCatalog messages)
    : catalog(std::move(messages)), locale_(std::move(locale)) {}

Result<Translator> Translator::create(std::string_view tag) {
    return with_catalog(tag, MessageCatalog::builtin());
}

Result<Translator> Translator::with_catalog(std::string_view tag, MessageCatalog catalog) {
    Result<Locale> locale = parse_locale_tag(tag);
    // A bad tag returns here, before any Translator exists.
    if (!locale) {
        return failure(locale.error());
    }
    return Translator(std::move(*locale), std::move(catalog));
}

Result<std::optional<std::string>> Translator::set_locale(std::string_view tag) {
    Result<Locale> parsed = parse_locale_tag(tag);
    if (!parsed) {
        return failure(parsed.error());
    }
    // Both tags are normalized, so "en_us" counts as no change when en-US is current. The empty
    // optional tells the caller that no event was sent.
    if (parsed->tag == locale_.tag) {
        return std::nullopt;
    }
    // Replaced before the event goes out, so a listener that reads the locale sees the new one. A
    // parse failure has already returned and left the old locale in place.
    locale_ = std::move(*parsed);
    const std::string event = "locale:" + locale_.tag;
    on_change(event);
    return event;
}

Result<std::string> Translator::translate(std::string_view id, const MessageArgs& args) {
    return i18n::translate(catalog, locale_, id, args);
}

Result<std::string> Translator::translate_plural(std::string_view id, std::int64_t count, MessageArgs args) {
    // The shown count is formatted from the integer in the locale's own digits; the conversion to
    // double below serves only to choose the plural category.
    const std::string count_text = format_integer(count);
    args.emplace_back("count", count_text);  // last, so that the caller's own wins
    return i18n::translate_plural(catalog, locale_, id, static_cast<double>(count), args);
}

Result<std::string> Translator::format_date(const Date& date, std::string_view style) const {
    return i18n::format_date(locale_, date, style);
}

std::string Translator::format_time(const TimeOfDay& time) const {
    return i18n::format_time(locale_, time, /*with_seconds=*/false);
}

Result<std::string> Translator::format_number(double x, std::size_t decimals) const {
    return i18n::format_number(locale_, x, decimals, /*group=*/true);
}

std::string Translator::format_integer(std::int64_t n) const {
    return i18n::format_integer(locale_, n, /*group=*/true);
}

Result<std::string> Translator::format_percent(double x, std::size_t decimals) const {
    return i18n::format_percent(locale_, x, decimals);
}

Result<std::string> Translator::format_currency(double amount, std::optional<std::string_view> code) const {
    // Money has two decimals here whatever the currency; a missing code falls back to the locale's
    // own.
    return i18n::format_currency(locale_, amount, code, kMoneyDecimals);
}

}  // namespace kestro::i18n
