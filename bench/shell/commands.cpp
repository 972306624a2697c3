/*
 * Times a search of the command palette and an import of key bindings, each for a given number of
 * commands. Both draw on the same numbered registry, whose ids the exported bindings also use.
 * Registries and text are ready before timing starts.
 */
#include <string>
#include <tuple>

#include "kestro/gui/shortcuts/shortcut_registry.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

commands::CommandRegistry numbered_commands(std::size_t count) {
    commands::CommandRegistry registry;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        // Number 4 becomes "Open Report 4" and number 5 "Drop Region 5", which holds the letters
        // of "open" in order but apart.
        const std::string title = (i % 2 == 0 ? "Open Report " : "Drop Region ") + number;
        std::ignore = registry.register_command({"command." + number, title, [] { return ""; }});
    }
    return registry;
}

/// Half of the commands match by word and half as an abbreviation.
void search_palette(benchmark::State& state, std::size_t count) {
    const commands::CommandRegistry registry = numbered_commands(count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.search("open"));
    }
}

void import_bindings(benchmark::State& state, std::size_t count) {
    shortcuts::ShortcutRegistry source;
    for (std::size_t i = 0; i < count; ++i) {
        // Index 25 gives "Ctrl+F2" and "1"; remainder and quotient together differ for each index,
        // so no two commands share both.
        std::ignore = source.bind_default("command." + std::to_string(i), "Ctrl+F" + std::to_string(i % 24 + 1),
                                          std::to_string(i / 24));
    }
    const std::string text = source.export_bindings();
    shortcuts::ShortcutRegistry registry(numbered_commands(count));
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.import_bindings(text, true));
    }
}

const Scaling kSearch{"palette_search", 10'000, search_palette};
const Scaling kImport{"import_bindings", 1'000, import_bindings};

}  // namespace
}  // namespace kestro::bench
