// A libFuzzer target for each reader of outside bytes. KESTRO_FUZZ_READER chooses one, and the first argument is its
// corpus folder; without the variable the program lists the readers.
#include <cstdlib>
#include <iostream>
#include <tuple>

#include <sys/mman.h>

#include "kestro/base/env.hpp"
#include "kestro/base/file_uris.hpp"
#include "kestro/base/files.hpp"
#include "kestro/base/text.hpp"
#include "kestro/chart/demo_bars.hpp"
#include "kestro/codec/icon.hpp"
#include "kestro/codec/png.hpp"
#include "kestro/codec/zlib.hpp"
#include "kestro/gui/clipboard/tables.hpp"
#include "kestro/gui/commands/demo.hpp"
#include "kestro/gui/commands/recents_file.hpp"
#include "kestro/gui/docking/demo.hpp"
#include "kestro/gui/session/demo.hpp"
#include "kestro/gui/session/json.hpp"
#include "kestro/gui/shortcuts/shortcut_registry.hpp"
#include "kestro/gui/validation/pattern.hpp"
#include "kestro/indicators/instance.hpp"
#include "kestro/market/massive.hpp"
#include "kestro/market/ohlcv_csv.hpp"
#include "kestro/media/thumbnail.hpp"
#include "kestro/spreadsheet/sheet.hpp"

namespace {

using namespace kestro;
using namespace std::string_literals;

void read_plain_csv(std::string_view text) {
    if (const auto bars = parse_ohlcv_csv(text)) {
        csv_bars_to_bars(*bars);
    }
}

void read_ppm(std::string_view bytes) {
    static const std::string path = "/proc/self/fd/" + std::to_string(memfd_create("image", 0));
    write_file(path, bytes).value();
    media::render_thumbnail({.path = path}, 16);
}

void read_session(std::string_view text) {
    const auto json = session::parse_session_json(text);
    if (const auto state = json ? session::SessionState::from_json(*json, true) : failure("")) {
        session::to_pretty_text(state->to_json(""));
    }
}

void read_dock(std::string_view text) {
    if (auto layout = docking::DockLayout::from_json(text)) {
        layout->layout(0, 0, 800, 600);
        layout->to_json();
    }
}

void read_recents(std::string_view text) {
    commands::CommandRegistry registry = commands::default_commands();
    std::ignore = commands::parse_recents(registry, text);
}

void read_formulas(std::string_view text) {
    Sheet sheet(3, 4);
    for (int cell = 0; const std::string_view line : lines(text)) {
        sheet.set_cell(cell % 3, cell / 3, line);
        ++cell;
    }
    sheet.sort_by_column(0, true);
    sheet.range_text({{0, 0}, {2, 3}});
}

/// The first line is the pattern, and the whole text is matched against it.
void read_pattern(std::string_view text) {
    if (const auto pattern = validation::compile_pattern(split(text, '\n').front())) {
        pattern->is_match(text);
    }
}

void read_uris(std::string_view text) {
    clipboard::to_uri_list(clipboard::parse_uri_list(text));
    clipboard::parse_gnome_copied_files(text);
}

void read_indicator(std::string_view text) {
    static const std::vector<Bar> bars = demo_bars(60);
    if (const auto indicator = parse_spec(text)) {
        indicator->compute(bars);
    }
}

std::vector<std::string> vendor_samples() {
    return {
        "ticker,volume,open,close,high,low,window_start,transactions\nA,1,2,3,4,1,1700000000000000000,5\n",
        "ticker,ask_exchange,ask_price,ask_size,bid_exchange,bid_price,bid_size,conditions,indicators,"
        "participant_timestamp,sequence_number,sip_timestamp,tape,trf_timestamp\nA,1,2,3,4,1,1,\"1,2\",,5,6,7,1,0\n",
        "ticker,conditions,correction,exchange,id,participant_timestamp,price,sequence_number,sip_timestamp,size,tape,"
        "trf_id,trf_timestamp\nA,,0,1,2,3,4.5,6,7,8,1,0,0\n",
    };
}

std::vector<std::string> indicator_samples() {
    std::vector<std::string> samples;
    for (const IndicatorDef& row : INDICATOR_TABLE) {
        samples.push_back(std::string(row.name) + '(' + std::string(row.default_params) + ')');
    }
    return samples;
}

struct Reader {
    std::string_view name;
    void (*read)(std::string_view);
    std::vector<std::string> samples;  ///< valid inputs to start from
};

std::vector<Reader> readers() {
    using Text = std::string_view;
    return {
        {"csv", read_plain_csv, {"date,open,high,low,close,volume\n2024-01-02 09:30:00,10,11,9,10.5,1200\n"}},
        {"vendor-csv", [](Text text) { std::ignore = parse_market_csv(text); }, vendor_samples()},
        {"zlib", [](Text bytes) { std::ignore = zlib_decompress(bytes); }, {zlib_stored("abc"), "x\x9CKL\x84\x03\0"s}},
        {"png", [](Text bytes) { std::ignore = decode_png(bytes); }, {demo_figure_png(4, 3)}},
        {"ico", [](Text bytes) { decode_ico16(bytes); }, {read_file(icon_path("GtkAccelLabel")).value()}},
        {"ppm", read_ppm, {"P6\n2 1\n255\nabcdef"}},
        {"session", read_session, {session::to_compact_text(session::demo_session("nord").to_json(""))}},
        {"dock", read_dock, {docking::demo_dock_layout().to_json()}},
        {"recents", read_recents, {R"({"version": 1, "recent": ["file.open", "\u00e9"]})"}},
        {"bindings",
         [](Text text) { std::ignore = shortcuts::ShortcutRegistry().import_bindings(text, true); },
         {R"({"version": 1, "bindings": [{"command": "a", "chord": "Ctrl+plus", "scope": "global"}]})"}},
        {"formulas", read_formulas, {"1e3\n=SUM(A1:C2)*-(B2+.5)\n=AVG(A1)/COUNT(A1:B9)\n=MIN(C1)-MAX(A1)"}},
        {"pattern", read_pattern, {".*[^@\\s]+[a-z]{2,15}\\d?\nabc"}},
        {"chord", [](Text text) { std::ignore = shortcuts::normalize_chord(text); }, {"Ctrl+Shift+F5", "<Alt>plus"}},
        {"uris", read_uris, {"copy\nfile://localhost/a%20b\r\n# note\nhttp://x/"}},
        {"tsv", [](Text text) { clipboard::parse_tsv(text); }, {"a\t\"b\"\"\n\"\r\nc\t"}},
        {"html",
         [](Text text) { clipboard::parse_html_table(text); },
         {"<table><tr><th>a&amp;&#233;<td>b<br/>c</table>"}},
        {"indicator", read_indicator, indicator_samples()},
    };
}

void (*chosen_reader)(std::string_view) = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::optional<std::string> wanted = env_value("KESTRO_FUZZ_READER");
    for (const Reader& reader : readers()) {
        if (!wanted) {
            std::cout << reader.name << '\n';
        } else if (reader.name == *wanted && *argc > 1) {
            chosen_reader = reader.read;
            for (std::size_t i = 0; i < reader.samples.size(); ++i) {
                // This fails when the argument is one input to run again, which needs no samples.
                std::ignore = write_file((*argv)[1] + "/sample-"s + std::to_string(i), reader.samples[i]);
            }
        }
    }
    if (!chosen_reader) {
        std::exit(wanted ? 2 : 0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    chosen_reader({data, size});
    return 0;
}
