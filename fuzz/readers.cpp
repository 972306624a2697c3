// A libFuzzer target for each reader of outside bytes. KESTRO_FUZZ_READER chooses one, and the first argument is its
// corpus folder; without the variable the program lists the readers.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <tuple>

#include <sys/mman.h>
#include <sys/stat.h>

#include "kestro/base/env.hpp"
#include "kestro/base/file_uris.hpp"
#include "kestro/base/files.hpp"
#include "kestro/base/text.hpp"
#include "kestro/chart/demo_bars.hpp"
#include "kestro/codec/icon.hpp"
#include "kestro/codec/png.hpp"
#include "kestro/codec/zlib.hpp"
#include "kestro/gui/accessibility/contrast.hpp"
#include "kestro/gui/accessibility/preferences.hpp"
#include "kestro/gui/animation/animated_panel.hpp"
#include "kestro/gui/animation/easing.hpp"
#include "kestro/gui/clipboard/image_meta.hpp"
#include "kestro/gui/clipboard/tables.hpp"
#include "kestro/gui/commands/demo.hpp"
#include "kestro/gui/commands/recents_file.hpp"
#include "kestro/gui/docking/demo.hpp"
#include "kestro/gui/hidpi/detection.hpp"
#include "kestro/gui/i18n/locale.hpp"
#include "kestro/gui/printing/paginator.hpp"
#include "kestro/gui/session/demo.hpp"
#include "kestro/gui/session/json.hpp"
#include "kestro/gui/shortcuts/shortcut_registry.hpp"
#include "kestro/gui/table_edit/column.hpp"
#include "kestro/gui/touch/input_devices.hpp"
#include "kestro/gui/tray/freedesktop_adapter.hpp"
#include "kestro/gui/validation/pattern.hpp"
#include "kestro/indicators/instance.hpp"
#include "kestro/market/csv_bar.hpp"
#include "kestro/market/massive.hpp"
#include "kestro/market/ohlcv_csv.hpp"
#include "kestro/market/option_ticker.hpp"
#include "kestro/media/thumbnail.hpp"
#include "kestro/monitor/probes.hpp"
#include "kestro/options/event_log.hpp"
#include "kestro/options/state_files.hpp"
#include "kestro/spreadsheet/sheet.hpp"
#include "kestro/viewer/command_line.hpp"

namespace {

using namespace kestro;
using namespace std::string_literals;

// Feeds fuzzer input to one parser, chosen when the process starts. `LLVMFuzzerInitialize`
// searches the table from `readers()` for the wanted name, keeps that row's function in
// `chosen_reader` and writes its samples to the corpus folder; `LLVMFuzzerTestOneInput` then hands
// each input to that function. Adapters like this one turn a single byte string into what a parser
// takes: several arguments cut at NUL bytes, a file in memory, or a made-up environment. Parsed
// values are thrown away or passed on to a further step, so that code is exercised too.
void read_plain_csv(std::string_view text) {
    if (const auto bars = parse_ohlcv_csv(text)) {
        csv_bars_to_bars(*bars);
    }
}

/// The path of a file in memory that holds `bytes`, for readers that take a path. Each name has one file.
std::string file_holding(std::string_view bytes, const char* name) {
    static std::map<std::string, std::string> paths;
    // Creates an entry only for a new name, so a long run does not use up a descriptor for each
    // input.
    auto [entry, added] = paths.try_emplace(name);
    if (added) {
        // The descriptor is never closed, which keeps the path valid until the process ends.
        entry->second = "/proc/self/fd/" + std::to_string(memfd_create(name, 0));
    }
    // A later call with the same name changes what an earlier path shows, so two contents needed
    // at once must have different names.
    write_file(entry->second, bytes).value();
    return entry->second;
}

/// The text cut at NUL bytes into `count` pieces; missing ones are empty.
std::vector<std::string_view> pieces(std::string_view text, std::size_t count) {
    std::vector<std::string_view> parts = split(text, '\0');
    // Only ever lengthens the list: "a\0b" with a count of 3 gives "a", "b" and "", while five
    // pieces stay five. Callers may therefore index up to `count - 1` without a check. The pieces
    // are views into `text`.
    parts.resize(std::max(parts.size(), count));
    return parts;
}

/// The inverse of `pieces`, for samples.
std::string pieces_of(const std::vector<std::string_view>& parts) {
    // The separator needs its explicit length, since a view made from the bare literal would stop
    // at the NUL and be empty.
    return join(parts, std::string_view("\0", 1));
}

/// A folder of the fuzzer's own, made once and removed when the process ends.
const std::string& scratch_folder() {
    // Left alive, so that it is still there when the exit handler runs.
    static const std::string* const folder = [] {
        // `mkdtemp` writes the final name over the X characters, so it needs a buffer that it may
        // change.
        std::string pattern = "/tmp/kestro-fuzz-XXXXXX";
        const auto* made = new std::string(mkdtemp(pattern.data()));
        std::atexit([] {
            // With an error code, `remove_all` reports a failed removal there instead of throwing
            // inside the exit handler.
            std::error_code ignored;
            std::filesystem::remove_all(scratch_folder(), ignored);
        });
        return made;
    }();
    return *folder;
}

void read_ppm(std::string_view bytes) {
    // The renderer takes a path, so the bytes go through a file in memory.
    media::render_thumbnail({.path = file_holding(bytes, "image")}, 16);
}

// Piece 0 is the reply that each faked command gives, piece 1 the last field of its output, and
// piece 2 chooses its code. No command is run.
void read_bus_replies(std::string_view text) {
    const auto parts = pieces(text, 3);
    const std::string reply(parts[0]);
    // Maps the first byte to 0, 1 or 2: "\x01" gives 1 and 'A' (65) gives 2. Without the cast, a
    // byte above 127 could be negative where `char` is signed, and so could the remainder.
    const int code = parts[2].empty() ? 0 : static_cast<unsigned char>(parts[2][0]) % 3;
    // Puts an empty file called "gdbus" into the folder that the faked `PATH` names. Once is
    // enough, as its content does not depend on the input.
    static const std::string tools = [] {
        std::ignore = write_file(scratch_folder() + "/gdbus", "");
        return scratch_folder();
    }();
    // Variables other than `PATH` all get the same bus address.
    const EnvGetter env = [](std::string_view name) { return name == "PATH" ? tools : "unix:path=/bus"; };
    const CommandRunner runner = [&](const tray::Argv&) { return CommandOutput{reply, code, std::string(parts[1])}; };
    tray::FreedesktopAdapter adapter("fuzz", runner, env);
    tray::Notification notification;
    tray::delivery_line(adapter.send(notification, false));
    adapter.probe(true).status_line();
    tray::probe_status_notifier(runner, env);
    std::ignore = tray::parse_notify_reply(reply);
    // The monitor parser takes single lines, so it gets the whole input line by line, separators
    // between pieces included.
    for (const std::string_view line : lines(text)) {
        std::ignore = tray::parse_monitor_line(line);
    }
}

// Piece 0 is the requested scale, piece 1 the value of whatever variable is asked for, and piece 2
// the resource text with the DPI.
void read_scale(std::string_view text) {
    const auto parts = pieces(text, 3);
    const EnvGetter env = [&](std::string_view) { return std::optional<std::string>(parts[1]); };
    const auto dpi = hidpi::parse_xft_dpi(parts[2]);
    std::ignore = hidpi::resolve_scale(parts[0], env, dpi, std::nullopt);
    // Without a request, and with a last argument of 2.0, so that the sources behind the request
    // are tried as well.
    std::ignore = hidpi::resolve_scale(std::nullopt, env, dpi, 2.0);
}

/// Each NUL-separated piece is one argument; "--list" keeps the viewer from opening any window or file.
void read_viewer_args(std::string_view text) {
    const std::vector<std::string_view> words = split(text, '\0');
    std::vector<std::string> args(words.begin(), words.end());
    args.emplace_back("--list");
    // Static, because `std::cout` and `std::cerr` still point at these buffers after the call
    // returns.
    static std::ostringstream out;
    static std::ostringstream err;
    // Drops the text of the run before; otherwise the buffers would grow with each input.
    out.str("");
    err.str("");
    std::cout.rdbuf(out.rdbuf());
    std::cerr.rdbuf(err.rdbuf());
    std::cout.clear();
    viewer::run_viewer(args);
}

// Builds a small process folder with one process, 42. Pieces 0 to 4 become its files and piece 5
// is the process name to look for.
void read_proc(std::string_view text) {
    const auto parts = pieces(text, 6);
    static const std::string root = [] {
        // `mkdir` makes one level at a time, so "proc" has to come before "proc/42".
        mkdir((scratch_folder() + "/proc").c_str(), 0700);
        mkdir((scratch_folder() + "/proc/42").c_str(), 0700);
        return scratch_folder() + "/proc";
    }();
    // The order ties each file to the piece with the same index. Another file here needs a higher
    // count in the call to `pieces`, and moves the process name along.
    const std::string_view names[] = {"loadavg", "uptime", "42/stat", "42/status", "42/comm"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        std::ignore = write_file(root + "/" + std::string(names[i]), parts[i]);
    }
    const ProbeHost host{.proc_root = root};
    std::ignore = read_load_info(host);
    scan_processes(3, host);
    process_running(parts[5], host);
    std::ignore = parse_three_floats(text);
}

void read_input_devices(std::string_view text) {
    // The scanner reads from a path, here a file in memory with the input as its content.
    touch::scan_input_devices(file_holding(text, "devices"));
}

// Piece 0 is the explicit setting and piece 1 the value given for any variable. The second call
// leaves the setting out, so that the environment is tried without it.
void read_motion(std::string_view text) {
    const auto parts = pieces(text, 2);
    const EnvGetter env = [&](std::string_view) { return std::optional<std::string>(parts[1]); };
    std::ignore = accessibility::reduced_motion(parts[0], env);
    std::ignore = accessibility::reduced_motion(std::nullopt, env);
}

void read_page_range(std::string_view text) {
    const auto parts = pieces(text, 2);
    // The first byte of piece 1 sets the number of pages in thousands: "\x01" gives 1000 and
    // "\xFF" gives 255000. It cannot give 0, since a NUL byte would have been taken as a
    // separator. Without that piece there are 12 pages.
    const std::size_t count = parts[1].empty() ? 12 : static_cast<unsigned char>(parts[1][0]) * 1000;
    std::ignore = printing::parse_page_range(std::string(parts[0]), count);
}

void read_dates(std::string_view text) {
    // Two separate date parsers get the same text, so one corpus serves both.
    std::ignore = parse_date_time(text);
    std::ignore = table_edit::parse_date_text(text);
}

void read_motion_names(std::string_view text) {
    // The first piece is tried as an easing name and also as a transition name; the second piece
    // goes to the transition alone.
    const auto parts = pieces(text, 2);
    std::ignore = animation::parse_easing(parts[0]);
    std::ignore = animation::parse_transition(parts[0], parts[1]);
}

void read_selection(std::string_view text) {
    // The reader below takes no path, so the environment names the file instead. The static
    // initialiser sets the variable once; later inputs only rewrite the file behind the same path.
    static const bool pointed = [] {
        return setenv("VELTRANO_SELECTION", file_holding("", "selection").c_str(), 1) == 0;
    }();
    file_holding(text, "selection");
    std::ignore = pointed;
    std::ignore = selection_file_lines();
}

// The input is already in the log when `open` runs, so it meets an existing file. The sample's
// header ends with the two field names passed here.
void read_log_header(std::string_view text) {
    const std::string path = file_holding(text, "log");
    std::ignore = CsvEventLog::open(path, "fuzz", {"widget", "width"});
}

void read_session(std::string_view text) {
    const auto json = session::parse_session_json(text);
    // Bad JSON is turned into a failure of the second step, so one condition covers both. Its
    // message is left empty because nothing reads it.
    if (const auto state = json ? session::SessionState::from_json(*json, true) : failure("")) {
        // Writes an accepted state out again, which takes the parsed values through the serialiser
        // too.
        session::to_pretty_text(state->to_json(""));
    }
}

void read_dock(std::string_view text) {
    if (auto layout = docking::DockLayout::from_json(text)) {
        // An accepted layout is also arranged in an area of 800 by 600 and written back as JSON.
        layout->layout(0, 0, 800, 600);
        layout->to_json();
    }
}

void read_recents(std::string_view text) {
    // A new registry for each input, so that the outcome does not depend on the inputs before it
    // and a crash can be repeated from one file.
    commands::CommandRegistry registry = commands::default_commands();
    std::ignore = commands::parse_recents(registry, text);
}

void read_formulas(std::string_view text) {
    Sheet sheet(3, 4);
    for (int cell = 0; const std::string_view line : lines(text)) {
        // Lines fill the cells three to a row: the first goes to (0, 0), the fifth to (1, 1) and
        // the twelfth to (2, 3). A thirteenth gives (0, 4), beyond the corner read below, so
        // longer inputs also try a position outside that range.
        sheet.set_cell(cell % 3, cell / 3, line);
        ++cell;
    }
    // Sorting waits until all lines are set, and the range is read after it, so formulas are also
    // read from their sorted places.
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
    // Parsed addresses are formatted again, and then the same text goes to the parser of the
    // second clipboard format.
    clipboard::to_uri_list(clipboard::parse_uri_list(text));
    clipboard::parse_gnome_copied_files(text);
}

void read_indicator(std::string_view text) {
    // Made once and shared, since the bars are constant and only the indicator text changes.
    static const std::vector<Bar> bars = demo_bars(60);
    if (const auto indicator = parse_spec(text)) {
        indicator->compute(bars);
    }
}

// One header and one row for each of three layouts. In the second, the quoted "1,2" is a single
// field with a comma in it, and the empty field after it fills `indicators`.
std::vector<std::string> vendor_samples() {
    return {
        "ticker,volume,open,close,high,low,window_start,transactions\nA,1,2,3,4,1,1700000000000000000,5\n",
        "ticker,ask_exchange,ask_price,ask_size,bid_exchange,bid_price,bid_size,conditions,indicators,"
        "participant_timestamp,sequence_number,sip_timestamp,tape,trf_timestamp\nA,1,2,3,4,1,1,\"1,2\",,5,6,7,1,0\n",
        "ticker,conditions,correction,exchange,id,participant_timestamp,price,sequence_number,sip_timestamp,size,tape,"
        "trf_id,trf_timestamp\nA,,0,1,2,3,4.5,6,7,8,1,0,0\n",
    };
}

/// Each row with its defaults, and with a period long enough that the windows reach back to the first of the 60 bars.
std::vector<std::string> indicator_samples() {
    std::vector<std::string> samples;
    for (const IndicatorDef& row : INDICATOR_TABLE) {
        samples.push_back(std::string(row.name) + '(' + std::string(row.default_params) + ')');
        samples.push_back(std::string(row.name) + "(40)");
    }
    return samples;
}

// `read` is a plain function pointer, so a lambda in the table cannot capture anything.
struct Reader {
    std::string_view name;
    void (*read)(std::string_view);
    std::vector<std::string> samples;  ///< valid inputs to start from
};

// Builds all samples on each call, whichever reader is wanted, so the icon file must be readable
// even when the names are just listed.
std::vector<Reader> readers() {
    using Text = std::string_view;
    // A sample with NUL bytes needs the `s` suffix or `pieces_of`, since a plain literal would be
    // cut at the first one.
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
        {"bus-replies",
         read_bus_replies,
         {"(uint32 7,)\n", "method return time=1 sender=:1.5\n   uint32 42\n", "(true,)",
          pieces_of({"", "oops", "\x01"}),
          "/org/freedesktop/Notifications: org.freedesktop.Notifications.ActionInvoked (uint32 3, 'open')\n"
          "/org/freedesktop/Notifications: org.freedesktop.Notifications.NotificationClosed (uint32 3, uint32 2)\n"}},
        {"scale",
         read_scale,
         {pieces_of({"auto", "1.5", "Xft.dpi:\t144\nXft.antialias:\t1\n"}), pieces_of({"2", "x", ""})}},
        {"viewer-args",
         read_viewer_args,
         {pieces_of({"GtkButton", "--geometry", "800x600", "--hold", "5", "--csv=a.csv", "--dark"}),
          pieces_of({"--theme=nord", "--interval=0.25", "--logging", "l.csv", "--", "--help"})}},
        {"proc",
         read_proc,
         {pieces_of({"0.52 0.58 0.59 3/912 4242\n", "12345.67 890.12\n",
                     "42 (kestro (demo)) S 1 42 42 0 -1 4194560 9 0 0 0 120 30 0 0 20 0 4 0 1200 1 2 3\n",
                     "Name:\tkestro\nVmRSS:\t  20480 kB\n", "kestro-demo\n", "kestro-demo"})}},
        {"input-devices",
         read_input_devices,
         {"I: Bus=0018 Vendor=04f3 Product=2a1c Version=0100\nN: Name=\"ELAN Touchscreen\"\n"
          "H: Handlers=event5\nB: PROP=2\nB: EV=b\nB: ABS=3273800000000003\n\n"
          "N: Name=\"Wacom Pen\"\nB: KEY=1c03 0 0 0\n"}},
        {"image-meta",
         [](Text text) { std::ignore = clipboard::ImageMeta::parse(text); },
         {R"({"mime": "image/png", "width": 64, "height": 48, "byte_len": 900})"}},
        {"locale", [](Text text) { std::ignore = i18n::parse_locale_tag(text); }, {"de-DE", "ar_EG.UTF-8@latn", "en"}},
        {"motion", read_motion, {pieces_of({"on", "1"}), pieces_of({"", "reduce"})}},
        {"page-range", read_page_range, {"1-3,5,7-", "all", " 2 , 4-4"}},
        {"option-ticker",
         [](Text text) { std::ignore = parse_option_ticker(text); },
         {"O:SPY240119C00450000", "O:BRKB251219P00300500"}},
        {"dates", read_dates, {"2024-01-02 09:30:00", "20240102", "1704186000", "2024/02/29T23:59:59Z"}},
        {"hex-colour",
         [](Text text) { std::ignore = accessibility::parse_hex_rgb(text); },
         {"#1a2B3c", "fff", "#abcd"}},
        {"motion-names", read_motion_names, {pieces_of({"ease-in-out", "left"}), pieces_of({"fade-slide", "up"})}},
        {"selection", read_selection, {"GtkButton\n42\n", "name\r\n +7 \n"}},
        {"log-header", read_log_header, {"timestamp,app,event,widget,width\n2024-01-01T00:00:00Z,fuzz,sample,a,1"}},
    };
}

// Set before the first input arrives, or else the process has already exited, so it is called
// without a test. It points to a function, not into the table, and stays valid when the table is
// gone.
void (*chosen_reader)(std::string_view) = nullptr;

}  // namespace

// Without the variable, prints the names and exits with 0. With an unknown name, or no argument to
// serve as the folder, nothing is chosen and it exits with 2.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::optional<std::string> wanted = env_value("KESTRO_FUZZ_READER");
    for (const Reader& reader : readers()) {
        if (!wanted) {
            std::cout << reader.name << '\n';
        } else if (reader.name == *wanted && *argc > 1) {
            chosen_reader = reader.read;
            // Writes "sample-0", "sample-1" and so on, over files of the same names from an
            // earlier run.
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

// The input has no closing NUL and may contain some, so it is passed on with its length. Returning
// 0 lets libFuzzer keep the input in its corpus.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    chosen_reader({data, size});
    return 0;
}
