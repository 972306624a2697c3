/*
 * Checks the translation code from locale tags to painted text. A tag parses to a locale with a
 * fallback chain, patterns are filled with arguments, and a Translator looks messages up along
 * that chain. Script direction, mirrored layout, pseudo text and a demo page have their own tests.
 * Several tables compare one string that holds either the value or the error. Within a Translator
 * test the order of lines matters, because added texts, the current locale and recorded misses
 * stay in the object.
 */
#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/i18n/demo.hpp"
#include "kestro/gui/i18n/direction.hpp"
#include "kestro/gui/i18n/pseudo.hpp"
#include "kestro/gui/i18n/translator.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::i18n {
namespace {

using Texts = std::vector<std::string>;

// Parsing trims spaces, takes an underscore for a hyphen, repairs the case and drops trailing
// parts. An unlisted region falls back to its language, so "es_mx" still gives "es-MX es en". The
// error quotes the tag with its spaces, as typed.
TEST(Locale, TagsParseToTheirFallbackChainsOrAnError) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  EN_us  ", "en-US en"},
        {"en-", "en"},
        {"es", "es en"},
        {"es_mx", "es-MX es en"},
        {"ar-eg-x-private", "ar-EG ar en"},
        {" ", "empty locale tag"},
        {" fr ",
         R"(unknown locale " fr " (built-in samples: ar, ar-EG, en, en-US, es, es-ES; add a Locale to extend))"},
    };
    for (const auto& [tag, expected] : cases) {
        const Result<Locale> locale = parse_locale_tag(tag);
        EXPECT_EQ(locale ? join(locale_fallback_chain(*locale), " ") : locale.error(), expected);
    }
    EXPECT_FALSE(parse_locale_tag("-US"));
    // The direct lookup wants the exact spelling "en-US", so callers have to parse first.
    EXPECT_FALSE(find_builtin_locale("en-us"));
}

// Arabic goes by the last two digits of a whole count: 103 ends in 03 and is "few" like 3, 111
// ends in 11 and is "many", while 100 and 102 are "other". Fractions, negatives and NaN are
// "other" too.
TEST(Catalog, PluralCategories) {
    const std::pair<double, std::string_view> arabic_cases[] = {
        {0, "zero"},    {1, "one"},     {2, "two"},   {3, "few"},    {10, "few"},    {11, "many"},  {99, "many"},
        {100, "other"}, {102, "other"}, {103, "few"}, {111, "many"}, {1.5, "other"}, {-3, "other"}, {kNaN, "other"},
    };
    for (const auto& [count, category] : arabic_cases) {
        EXPECT_EQ(plural_category(*find_builtin_locale("ar-EG"), count), category) << count;
        for (const std::string_view tag : {"en", "es-ES"}) {
            EXPECT_EQ(plural_category(*find_builtin_locale(tag), count), count == 1 ? "one" : "other") << count;
        }
    }
}

// Inserted text is not scanned again, so the "{b}" that replaces {a} stays as it is. The first of
// two arguments with the same name wins. Empty or unclosed braces are plain text, and a name runs
// up to the first closing brace, which makes "{{a}}" ask for '{a'.
TEST(Catalog, FillsPlaceholdersOnce) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{a} and {a}!", "{b} and {b}!"},
        {"} {} {a", "} {} {a"},
        {"{b}", R"(message "id" needs argument 'b')"},
        {"{{a}}", R"(message "id" needs argument '{a')"},
    };
    for (const auto& [pattern, expected] : cases) {
        const Result<std::string> text = format_message(pattern, "id", {{"a", "{b}"}, {"a", "second"}});
        EXPECT_EQ(text ? *text : text.error(), expected);
    }
}

TEST(Translator, FallsBackAlongTheChainAndRecordsMisses) {
    Translator translator = Translator::create("es-ES").value();
    const PluralForms only_one{{"one", "uno"}};
    // This override has just the "one" form. A count of 1 uses it, while 5000 needs "other" and
    // gets the built-in Spanish text, with the number grouped the Spanish way.
    ASSERT_TRUE(translator.catalog.add_locale("es_es", {{"files", only_one}, {"save", "Salvar"}}));
    ASSERT_TRUE(translator.catalog.add_locale("es", {{"cancel", "Anular"}}));
    EXPECT_FALSE(translator.catalog.add_locale("fr", {}));
    EXPECT_EQ(translator.translate("save").value(), "Salvar");
    EXPECT_EQ(translator.translate("cancel").value(), "Anular");
    EXPECT_EQ(translator.translate("greeting", {{"name", "Ada"}}).value(), "¡Hola, Ada!");
    EXPECT_EQ(translator.translate("experimental").value(), "Experimental feature");
    EXPECT_EQ(translator.translate_plural("files", 1).value(), "uno");
    EXPECT_EQ(translator.translate_plural("files", 5000).value(), "5.000 archivos");
    // Without a count this lookup finds no text, so it returns the key itself and records a miss.
    EXPECT_EQ(translator.translate("files").value(), "files");
    EXPECT_EQ(translator.translate_plural("nope", 1).value(), "nope");
    // Misses are filed under the current locale, not the end of the chain. Texts found further
    // along, such as the English one for "experimental", don't count as misses.
    EXPECT_EQ(translator.catalog.missing, (decltype(MessageCatalog::missing){{"es-ES", "files"}, {"es-ES", "nope"}}));
}

TEST(Translator, SuppliesTheCountUnlessTheCallerDoes) {
    Translator translator = Translator::create("ar-EG").value();
    EXPECT_EQ(translator.translate_plural("files", 5).value(), "٥ ملفات");
    ASSERT_TRUE(translator.set_locale("en"));
    // The number still picks the form, here "one", but the caller's own count argument is what
    // gets printed.
    EXPECT_EQ(translator.translate_plural("files", 1, {{"count", "a"}}).value(), "a file");
    EXPECT_EQ(translator.translate("files", {{"count", "some"}}).value(), "some files");
}

TEST(Translator, AnnouncesOnlyRealSwitches) {
    Translator translator = Translator::create("en-US").value();
    Texts events;
    translator.on_change = [&](const std::string& event) { events.push_back(event); };
    EXPECT_EQ(translator.set_locale("es-ES").value(), "locale:es-ES");
    // Success without an event: the tag parses to the locale already in use. The unknown "fr"
    // below is an error instead, and leaves Spanish formatting in force.
    EXPECT_EQ(translator.set_locale("es_es").value(), std::nullopt);
    EXPECT_FALSE(translator.set_locale("fr"));
    EXPECT_EQ(translator.format_number(1234.5, 1).value(), "1.234,5");
    EXPECT_EQ(events, Texts{"locale:es-ES"});
    EXPECT_FALSE(Translator::create("fr"));
}

TEST(Direction, MirrorsLayout) {
    EXPECT_EQ(resolve_align(true, "end").value(), "left");
    EXPECT_EQ(resolve_align(false, "end").value(), "right");
    EXPECT_EQ(resolve_align(true, "center").value(), "center");
    EXPECT_EQ(resolve_align(true, "Start").error(), "align must be start|end|center");
    EXPECT_EQ(layout_run({92, 40}, 300, false, 8, 5), (std::vector{5, 105}));
    // Right to left, the first item ends at the padding: 300 - 5 - 92 = 203. The next lies a gap
    // further left: 203 - 8 - 40 = 155.
    EXPECT_EQ(layout_run({92, 40}, 300, true, 8, 5), (std::vector{203, 155}));
}

TEST(Direction, DetectsTheScript) {
    EXPECT_EQ(first_strong_direction("12 \u0635a"), TextDirection::Rtl);
    EXPECT_EQ(first_strong_direction("é\u05D0"), TextDirection::Ltr);
    // Digits, spaces and the multiplication sign have no strong direction, so there is nothing to
    // decide by.
    EXPECT_EQ(first_strong_direction("12 ×!"), std::nullopt);
    EXPECT_TRUE(contains_rtl("a\u05D0b"));
    EXPECT_FALSE(contains_rtl("aéb"));
    EXPECT_EQ(isolate_bidi("x"), "\u2068x\u2069");
}

// The tail is the length times the factor, so 4 * 0.4 = 1.6 gives two tildes. It has at least one,
// even for empty text or NaN, and at most kMaxPseudoTail. The 4 added to that limit counts both
// brackets, the space and the x.
TEST(Pseudo, TheTailGrowsWithTheTextWithinBounds) {
    EXPECT_EQ(pseudo_localize("Save", 0.4), "[Sàvé ~~]");
    EXPECT_EQ(pseudo_localize("OUi", 0.5), "[ØÛî ~~]");
    EXPECT_EQ(pseudo_localize("", 9), "[ ~]");
    EXPECT_EQ(pseudo_localize("x", kNaN), "[x ~]");
    EXPECT_EQ(pseudo_localize("x", kInfinity).size(), kMaxPseudoTail + 4);
}

TEST(I18nPage, ShowsThreeLocalesAndMirrorsTheButtons) {
    test::RecordingPainter painter;
    i18n_page(painter, {}, {0, 0, 620, 200});
    const Texts expected{
        "17 i18n / RTL",
        "catalog fallback, plurals, mirrored layout (no shaping)",
        "en-US ltr | 5 files | $1,234.50 | Dec 9, 2026",
        "es-ES ltr | 5 archivos | 1.234,50 € | 9 dic 2026",
        "ar-EG rtl | [arabic text: shaping owed] | 1,234.50 EGP | 2026-12-09",
        "Save (a...",
        "Cancel",
        "progress origin rtl=right forward=left pseudo=[S~v~ ~~]",
    };
    ASSERT_EQ(painter.texts(), expected);
    // The search matches part of a text, since the label was painted as "Save (a...".
    EXPECT_EQ(painter.find_text("Save")->box, (Rect{526, 124}));
    EXPECT_EQ(painter.calls.back().box, (Rect{410, 156, 200, 8}));
    // Nothing is compared here: the page just has to get through empty, tiny and huge areas.
    for (const int size : {0, 20, 1'000'000}) {
        i18n_page(painter, {}, {0, 0, size, size});
    }
}

}  // namespace
}  // namespace kestro::i18n
