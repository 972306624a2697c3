// An application's current locale, with the catalogue and the formatters bound to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kestro/base/change_callback.hpp"
#include "kestro/gui/i18n/catalog.hpp"
#include "kestro/gui/i18n/format.hpp"

namespace kestro::i18n {

/// Digits are always grouped, money has two decimals and times have no seconds.
class Translator {
public:
    /// With the built-in catalogue.
    [[nodiscard]] static Result<Translator> create(std::string_view tag);
    [[nodiscard]] static Result<Translator> with_catalog(std::string_view tag, MessageCatalog catalog);

    const Locale& locale() const { return locale_; }

    /// Gives the event "locale:" with the new tag, or nothing when that is the current one.
    [[nodiscard]] Result<std::optional<std::string>> set_locale(std::string_view tag);

    [[nodiscard]] Result<std::string> translate(std::string_view id, const MessageArgs& args = {});

    /// Fills "{count}" with the formatted count, unless `args` has a value for it.
    [[nodiscard]] Result<std::string> translate_plural(std::string_view id, std::int64_t count, MessageArgs args = {});

    [[nodiscard]] Result<std::string> format_date(const Date& date, std::string_view style) const;
    std::string format_time(const TimeOfDay& time) const;
    [[nodiscard]] Result<std::string> format_number(double x, std::size_t decimals) const;
    std::string format_integer(std::int64_t n) const;
    [[nodiscard]] Result<std::string> format_percent(double x, std::size_t decimals) const;
    [[nodiscard]] Result<std::string> format_currency(double amount, std::optional<std::string_view> code = {}) const;

    MessageCatalog catalog;

    /// Hears the events of `set_locale`, but not those that it causes itself.
    ChangeCallback<const std::string&> on_change;

private:
    Translator(Locale locale, MessageCatalog messages);

    Locale locale_;
};

}  // namespace kestro::i18n
