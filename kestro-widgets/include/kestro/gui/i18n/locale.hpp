// What the formatters need to know of a language and region, and the tags that name one.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"

namespace kestro::i18n {

using MonthNames = std::array<std::string_view, 12>;   ///< January first
using WeekdayNames = std::array<std::string_view, 7>;  ///< Monday first

/// The texts behind the views must outlive the locale.
struct Locale {
    std::string tag;       ///< "en" or "en-US"
    std::string language;  ///< in lower case
    std::string region{};  ///< in upper case, or empty
    std::string_view decimal_separator;
    std::string_view group_separator;
    std::string_view percent_sign;
    std::string_view currency_code;
    std::string_view date_pattern;  ///< of the "short" style, from "yyyy", "MM", "M", "dd" and "d"
    MonthNames months_short;
    MonthNames months_full;
    WeekdayNames weekdays_short;
    WeekdayNames weekdays_full;
    std::string_view am_marker;
    std::string_view pm_marker;
    std::string_view plural_rules;  ///< "ar" for the Arabic rule; anything else tells only one from other
    std::string_view font_family;
    bool rtl = false;
    bool native_digits = false;   ///< numbers, dates and times use Arabic-Indic digits
    bool percent_space = false;   ///< a blank stands before the percent sign
    bool currency_after = false;  ///< the symbol follows the amount
    bool currency_space = false;  ///< a blank stands between amount and symbol
    bool clock_12h = false;
};

/// The same data under the tag of another region; an empty region gives the plain language.
Locale with_region(Locale locale, std::string_view region);

/// In the order of their tags.
std::span<const Locale> builtin_locales();
std::vector<std::string> builtin_locale_tags();

/// By exact tag.
std::optional<Locale> find_builtin_locale(std::string_view tag);

/// Takes any case and "_" for "-". A region that is not built in gets its language's data: "es_mx" is Spanish under
/// the tag "es-MX".
[[nodiscard]] Result<Locale> parse_locale_tag(std::string_view text);

/// The tags under which a message is looked for: the locale's own, its language, then English.
std::vector<std::string> locale_fallback_chain(const Locale& locale);

}  // namespace kestro::i18n
