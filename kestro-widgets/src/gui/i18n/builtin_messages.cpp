/*
 * Holds the built-in message texts and loads them into a catalog under the bare language tags. A
 * regional locale such as es-ES reaches them through its fallback chain, which also ends in
 * English for ids that a language lacks. Each plural message maps category names to patterns, and
 * those names have to match what plural_category returns.
 */
#include "kestro/gui/i18n/catalog.hpp"

namespace kestro::i18n {
namespace {

// clang-format off
MessageEntries english_messages() {
    // English and Spanish need two forms, as plural_category yields just "one" or "other" under
    // their rules.
    const PluralForms files{
        {"one", "{count} file"},
        {"other", "{count} files"},
    };
    return {
        {"app.title", "Settings"},
        {"greeting", "Hello, {name}!"},
        {"save", "Save"},
        {"cancel", "Cancel"},
        {"search", "Search"},
        {"language", "Language"},
        {"price", "Price"},
        {"total", "Total"},
        {"date", "Date"},
        {"time", "Time"},
        {"progress", "Progress"},
        {"number", "Number"},
        {"files", files},
        {"sync.status", "Synced {when}"},
        {"experimental", "Experimental feature"},
        {"welcome", "Welcome"},
        {"files.label", "Files"},
    };
}

MessageEntries spanish_messages() {
    const PluralForms files{
        {"one", "{count} archivo"},
        {"other", "{count} archivos"},
    };
    return {
        {"app.title", "Configuración"},
        {"greeting", "¡Hola, {name}!"},
        {"save", "Guardar"},
        {"cancel", "Cancelar"},
        {"search", "Buscar"},
        {"language", "Idioma"},
        {"price", "Precio"},
        {"total", "Total"},
        {"date", "Fecha"},
        {"time", "Hora"},
        {"progress", "Progreso"},
        {"number", "Número"},
        {"files", files},
        {"sync.status", "Sincronizado {when}"},
        {"welcome", "Bienvenida"},
        {"files.label", "Archivos"},
    };
}

MessageEntries arabic_messages() {
    // The first three forms spell the quantity out and have no {count}; format_message ignores
    // arguments that a pattern does not use. A count of 5 picks "few", 11 picks "many" and 100
    // picks "other".
    const PluralForms files{
        {"zero", "لا ملفات"},
        {"one", "ملف واحد"},
        {"two", "ملفان"},
        {"few", "{count} ملفات"},
        {"many", "{count} ملفًا"},
        {"other", "{count} ملف"},
    };
    // "sync.status" has no entry here, so an Arabic locale shows the English pattern for it.
    return {
        {"app.title", "الإعدادات"},
        {"greeting", "مرحبا، {name}!"},
        {"save", "حفظ"},
        {"cancel", "إلغاء"},
        {"search", "بحث"},
        {"language", "اللغة"},
        {"price", "السعر"},
        {"total", "المجموع"},
        {"date", "التاريخ"},
        {"time", "الوقت"},
        {"progress", "التقدم"},
        {"number", "الرقم"},
        {"files", files},
        {"welcome", "مرحبا"},
        {"files.label", "الملفات"},
    };
}
// clang-format on

}  // namespace

MessageCatalog MessageCatalog::builtin() {
    // The tags are already in normalized form, so store() is called directly and there is no parse
    // error to pass on.
    MessageCatalog catalog;
    catalog.store("en", english_messages());
    catalog.store("es", spanish_messages());
    catalog.store("ar", arabic_messages());
    return catalog;
}

}  // namespace kestro::i18n
