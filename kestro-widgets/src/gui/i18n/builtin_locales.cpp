/*
 * Supplies the built-in locale samples that parse_locale_tag searches and builtin_locale_tags
 * lists. One factory per language fills in separators, calendar names, a date pattern, markers and
 * layout flags from the name tables above it. builtin_locales() runs each factory twice, keeping
 * one bare-language entry and one that with_region has given a region. The table is built on first
 * use and then handed out as a view.
 */
#include "kestro/gui/i18n/locale.hpp"

namespace kestro::i18n {
namespace {

// Month tables run from January to December because worded_date reads them at month - 1.
constexpr MonthNames kEnglishMonthsShort{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr MonthNames kEnglishMonths{"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
// Weekday tables start on Monday: weekday_name computes 0 for Monday and 6 for Sunday.
constexpr WeekdayNames kEnglishWeekdaysShort{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr WeekdayNames kEnglishWeekdays{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

constexpr MonthNames kSpanishMonthsShort{"ene", "feb", "mar",  "abr", "may", "jun",
                                         "jul", "ago", "sept", "oct", "nov", "dic"};
constexpr MonthNames kSpanishMonths{"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                    "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
constexpr WeekdayNames kSpanishWeekdaysShort{"lun", "mar", "mié", "jue", "vie", "sáb", "dom"};
constexpr WeekdayNames kSpanishWeekdays{"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};

// clang-format off
constexpr MonthNames kArabicMonths{
    "يناير",
    "فبراير",
    "مارس",
    "أبريل",
    "مايو",
    "يونيو",
    "يوليو",
    "أغسطس",
    "سبتمبر",
    "أكتوبر",
    "نوفمبر",
    "ديسمبر",
};
constexpr WeekdayNames kArabicWeekdays{
    "الاثنين",
    "الثلاثاء",
    "الأربعاء",
    "الخميس",
    "الجمعة",
    "السبت",
    "الأحد",
};
// clang-format on

Locale english() {
    // Designated initializers must follow the order in which Locale declares its fields. Fields
    // left out, such as region, keep their defaults.
    return {
        .tag = "en",
        .language = "en",
        .decimal_separator = ".",
        .group_separator = ",",
        .percent_sign = "%",
        .currency_code = "USD",
        .date_pattern = "M/d/yyyy",
        .months_short = kEnglishMonthsShort,
        .months_full = kEnglishMonths,
        .weekdays_short = kEnglishWeekdaysShort,
        .weekdays_full = kEnglishWeekdays,
        .am_marker = "AM",
        .pm_marker = "PM",
        .plural_rules = "en",
        .font_family = "Sans",
        .clock_12h = true,
    };
}

Locale spanish() {
    // An amount of 12.5 with two decimals becomes "12,50 €": currency_after puts the symbol last
    // and currency_space sets a space before it.
    return {
        .tag = "es",
        .language = "es",
        .decimal_separator = ",",
        .group_separator = ".",
        .percent_sign = "%",
        .currency_code = "EUR",
        .date_pattern = "d/M/yyyy",
        .months_short = kSpanishMonthsShort,
        .months_full = kSpanishMonths,
        .weekdays_short = kSpanishWeekdaysShort,
        .weekdays_full = kSpanishWeekdays,
        .am_marker = "AM",
        .pm_marker = "PM",
        .plural_rules = "es",
        .font_family = "Sans",
        .percent_space = true,
        .currency_after = true,
        .currency_space = true,
    };
}

Locale arabic() {
    // Short and full names share one table here, so the medium and long date styles read the same.
    // native_digits converts ASCII digits only, which leaves these separators and markers as
    // written.
    return {
        .tag = "ar",
        .language = "ar",
        .decimal_separator = "\u066B",
        .group_separator = "\u066C",
        .percent_sign = "\u066A",
        .currency_code = "EGP",
        .date_pattern = "d/M/yyyy",
        .months_short = kArabicMonths,
        .months_full = kArabicMonths,
        .weekdays_short = kArabicWeekdays,
        .weekdays_full = kArabicWeekdays,
        .am_marker = "\u0635",
        .pm_marker = "\u0645",
        .plural_rules = "ar",
        .font_family = "DejaVu Sans",
        .rtl = true,
        .native_digits = true,
        .currency_after = true,
        .currency_space = true,
        .clock_12h = true,
    };
}

}  // namespace

std::span<const Locale> builtin_locales() {
    // Static storage keeps the entries alive behind the returned span; a plain local array would
    // leave it dangling. The tags are distinct, so the order affects just the listing in the
    // unknown-locale message.
    static const std::array locales{
        arabic(),  with_region(arabic(), "EG"),  english(), with_region(english(), "US"),
        spanish(), with_region(spanish(), "ES"),
    };
    return locales;
}

}  // namespace kestro::i18n
