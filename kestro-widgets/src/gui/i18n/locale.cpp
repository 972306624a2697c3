/*
 * Parses locale tags, looks them up among the built-in samples and derives the order in which
 * messages are searched. parse_locale_tag matches the language alone and then applies the region
 * through with_region, so a known language works with a region that has no built-in entry.
 */
#include "kestro/gui/i18n/locale.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"

namespace kestro::i18n {

Locale with_region(Locale locale, std::string_view region) {
    locale.region = region;
    // The tag is rebuilt with the region, as catalog lookups and Translator::set_locale compare
    // tags alone.
    locale.tag = region.empty() ? locale.language : locale.language + '-' + locale.region;
    return locale;
}

std::vector<std::string> builtin_locale_tags() {
    std::vector<std::string> tags;
    for (const Locale& locale : builtin_locales()) {
        tags.push_back(locale.tag);
    }
    return tags;
}

std::optional<Locale> find_builtin_locale(std::string_view tag) {
    const std::span<const Locale> locales = builtin_locales();
    const auto found = std::ranges::find(locales, tag, &Locale::tag);
    return found == locales.end() ? std::nullopt : std::optional(*found);
}

Result<Locale> parse_locale_tag(std::string_view text) {
    const std::string tag = replace_all(trim(text), "_", "-");
    if (tag.empty()) {
        return failure("empty locale tag");
    }
    const std::vector<std::string_view> subtags = split(tag, '-');
    // " es_mx " is found as "es" and returned as "es-MX". Subtags after the second are ignored.
    const std::optional<Locale> language = find_builtin_locale(to_lower(subtags[0]));
    if (!language) {
        return failure(fmt::format("unknown locale {} (built-in samples: {}; add a Locale to extend)", quote(text),
                                   join(builtin_locale_tags(), ", ")));
    }
    // The built-in regions differ from their languages only in name.
    return with_region(*language, subtags.size() > 1 ? to_upper(subtags[1]) : "");
}

std::vector<std::string> locale_fallback_chain(const Locale& locale) {
    std::vector<std::string> chain{locale.tag};
    if (!locale.region.empty() && locale.language != locale.tag) {
        chain.push_back(locale.language);
    }
    // English is the last resort and is not added twice: es-ES gives es-ES, es, en, while en-US
    // gives en-US, en.
    if (std::ranges::find(chain, "en") == chain.end()) {
        chain.emplace_back("en");
    }
    return chain;
}

}  // namespace kestro::i18n
