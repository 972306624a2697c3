#include "kestro/gui/shortcuts/bindings_file.hpp"

#include <algorithm>
#include <unordered_set>

#include <fmt/core.h>

#include "kestro/base/files.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/text_filters.hpp"
#include "kestro/gui/shortcuts/shortcut_registry.hpp"
#include "kestro/json/search.hpp"
#include "kestro/json/strings.hpp"

namespace kestro::shortcuts {
namespace {

constexpr int kFormatVersion = 1;
constexpr std::string_view kCommandMember = R"("command")";
constexpr std::string_view kChordMember = R"("chord")";

constexpr std::string_view kEntryLayout = R"(
    {{
      "chord": {},
      "command": {},
      "scope": {},
      "source": {}
    }})";

/// A binding as the file has it; what is absent is empty.
struct Entry {
    std::string command;
    std::string chord;
    std::string scope;
    std::string source;
};

std::vector<Entry> scan_entries(std::string_view text) {
    std::vector<Entry> entries;
    while (const auto opening = find_json_mark(text, '{', 0)) {
        const auto closing = find_json_mark(text, '}', *opening);
        if (!closing) {
            break;
        }
        const std::string_view object = text.substr(*opening, *closing - *opening);
        text.remove_prefix(*closing + 1);
        const auto field = [&](std::string_view name) { return shortcut_json_string_field(object, name).value_or(""); };
        if (object.contains(kCommandMember) || object.contains(kChordMember)) {
            entries.push_back({field(kCommandMember), field(kChordMember), field(R"("scope")"), field(R"("source")")});
        }
    }
    return entries;
}

Result<std::vector<Entry>> read_entries(std::string_view text) {
    const std::string version_text = leading_decimal_text(find_json_member(text, R"("version")").value_or(""));
    if (const double version = parse_f64(version_text).value_or(0); version > kFormatVersion) {
        return failure(fmt::format("shortcut format version {} is newer than supported {}", format_shortest(version),
                                   kFormatVersion));
    }
    const std::size_t list = text.find(R"("bindings")");
    if (list == std::string_view::npos) {
        return failure("not a shortcut export dict");
    }
    return scan_entries(text.substr(list));
}

/// Of bindings with the same command, chord and scope keeps the last.
void drop_superseded(std::vector<Binding>& bindings) {
    std::unordered_set<std::string> seen;
    std::ranges::reverse(bindings);
    std::erase_if(bindings, [&](const Binding& binding) {
        return !seen.insert(json_quote(binding.command) + json_quote(binding.scope) + binding.chord.text()).second;
    });
    std::ranges::reverse(bindings);
}

}  // namespace

std::string shortcut_json_quote(std::string_view text) {
    return json_quote(text);
}

std::optional<std::string> shortcut_json_string_field(std::string_view object, std::string_view quoted_name) {
    const std::string_view value = find_json_member(object, quoted_name).value_or("");
    if (!value.starts_with('"')) {
        return std::nullopt;
    }
    std::size_t offset = 0;
    auto text = scan_json_string(value, offset, JsonEscapes::Forgiving);
    return text ? std::optional(std::move(*text)) : std::nullopt;
}

std::string ShortcutRegistry::export_bindings() const {
    std::vector<std::string> entries;
    entries.reserve(bindings_.size());
    for (const Binding& binding : bindings_) {
        entries.push_back(fmt::format(kEntryLayout, json_quote(binding.chord.stored_text()),
                                      json_quote(binding.command), json_quote(binding.scope),
                                      json_quote(binding.source)));
    }
    return fmt::format("{{\n  \"bindings\": [{}{}],\n  \"version\": {}\n}}\n", join(entries, ","),
                       entries.empty() ? "" : "\n  ", kFormatVersion);
}

Result<> ShortcutRegistry::export_bindings_to_file(const std::string& path) const {
    const auto written = write_atomic(path, export_bindings());
    return written ? Result<>{} : failure(written.error());
}

Result<ImportReport> ShortcutRegistry::import_bindings(std::string_view text, bool replace) {
    const Result<std::vector<Entry>> entries = read_entries(text);
    if (!entries) {
        return failure(entries.error());
    }
    if (replace) {
        bindings_.clear();
    }
    ImportReport report;
    for (const Entry& entry : *entries) {
        const Result<Chord> chord = parse_chord(entry.chord);
        Result<Binding> binding =
            chord ? make_binding(entry.command, *chord, {entry.scope, entry.source}) : failure(chord.error());
        if (!binding) {
            report.errors.push_back({entry.command + '=' + entry.chord, binding.error()});
            continue;
        }
        ++report.imported;
        // Only a listener can see the states in between; without one, tidying up once at the end is enough.
        if (on_change) {
            append(*binding);
        } else {
            bindings_.push_back(std::move(*binding));
        }
    }
    drop_superseded(bindings_);
    changed();
    report.conflicts = conflicts();
    return report;
}

Result<ImportReport> ShortcutRegistry::import_bindings_from_file(const std::string& path, bool replace) {
    const Result<std::string> text = read_text_file(path);
    return text ? import_bindings(*text, replace) : failure(text.error());
}

}  // namespace kestro::shortcuts
