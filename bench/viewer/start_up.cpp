/*
 * Measures whole runs of the demo program: the time to start, the time to a first screenshot and
 * the peak memory. Every run goes through one helper that launches the command, waits for its
 * output and stops at the first failure. Memory figures come from the text that the `time` command
 * leaves on standard error, and the large CSV file is written once and shared.
 */
#include <cmath>
#include <filesystem>

#include <fmt/core.h>

#include "kestro/base/dates.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/process.hpp"
#include "kestro/base/text.hpp"
#include "kestro/testing/temp_dir.hpp"
#include "kestro/testing/x_server.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

using Command = std::vector<std::string>;

const Command kViewer{KESTRO_DEMO, "GtkButton", "--theme", "nord", "--hold", "0"};
const Command kBareWindow{KESTRO_BARE_WINDOW};

/// Returns what the last run wrote to its standard error.
std::string run_repeatedly(benchmark::State& state, const Command& command) {
    // One X server serves all the commands and is started before the timed loop, so its own start
    // is not counted.
    static const test::XServer server;
    CommandOutput output;
    for (auto _ : state) {
        output = run_command(command);
        // `SkipWithError` marks the benchmark as failed but does not leave the loop, hence the
        // `break`.
        if (output.code != 0) {
            state.SkipWithError(output.stderr_text.c_str());
            break;
        }
    }
    return output.stderr_text;
}

Body whole_process(const Command& command) {
    return [command](benchmark::State& state) { run_repeatedly(state, command); };
}

// Through time(1), because a child's peak starts at that of the process which spawned it.
Body peak_memory(Command command) {
    // The command is taken by value, so the prefix does not reach the caller's constant.
    command.insert(command.begin(), {"time", "--format=%M"});
    return [command](benchmark::State& state) {
        // `%M` is in units of 1024 bytes: "51200" becomes 52,428,800. Only the last run counts,
        // and text that is no number gives 0.
        state.counters["bytes"] = 1024 * parse_f64(trim(run_repeatedly(state, command))).value_or(0);
    };
}

/// A million bars as the charts write them: about 44 MB.
const std::string& million_row_file() {
    // Declared before `path`, whose initialiser writes into it; the folder lasts until the program
    // ends.
    static const test::TempDir folder;
    static const std::string path = [] {
        std::string text = "date,open,high,low,close,volume\n";
        // One row a day puts the last date in the year 4707, still four digits, so ten characters
        // hold any date.
        for (std::int64_t row = 0; row < 1'000'000; ++row) {
            // The open stays between 60 and 140, so prices are positive, and the fixed offsets
            // keep open and close between low and high.
            const double open = 100.0 + 40.0 * std::sin(static_cast<double>(row) * 0.37);
            text += fmt::format("{},{:.2f},{:.2f},{:.2f},{:.2f},{}\n",
                                format_unix_seconds(row * kSecondsPerDay).substr(0, 10), open, open + 1.5, open - 1.25,
                                open + 0.5, 500'000 + row);
        }
        return folder.write("bars.csv", text);
    }();
    return path;
}

/// Start, load the bars, paint, take a screenshot and exit.
Body first_frame(const char* kind) {
    return [kind](benchmark::State& state) {
        static const test::TempDir shots;
        // The arguments are evaluated before the helper's loop, so writing the CSV file is not
        // timed.
        run_repeatedly(state, {KESTRO_DEMO, kind, "--csv", million_row_file(), "--screenshot", shots.path("shot.png")});
    };
}

void size_of_million_row_file(benchmark::State& state) {
    const std::size_t size = std::filesystem::file_size(million_row_file());
    for (auto _ : state) {
        state.counters["bytes"] = static_cast<double>(size);
    }
}

Body loading(std::string kind) {
    return [kind](benchmark::State& state) {
        // Built inside the body, so the large file is written when the benchmark runs and not
        // during static initialisation.
        peak_memory({KESTRO_DEMO, kind, "--csv", million_row_file(), "--hold", "0"})(state);
    };
}

// Wall time, because the work happens in a child process and not on the benchmark's own thread.
const Comparison kTime{"start_up", 3.0, whole_process(kViewer), whole_process(kBareWindow), Measure::WallTime};
const Comparison kFirstFrame{"1M bars to a screenshot, indicator against candles", 2.0,
                             first_frame("IndBollingerBands"), first_frame("StockCandlestickChart"), Measure::WallTime};
const Comparison kMemory{"peak_memory", 4.0, peak_memory(kViewer), peak_memory(kBareWindow), Measure::Bytes};
const Comparison kCandlesMemory{"peak memory of 1M candles, against their file", 2.5, loading("StockCandlestickChart"),
                                size_of_million_row_file, Measure::Bytes};
const Comparison kIndicatorMemory{"peak memory of 1M bars' Bollinger Bands, against their file", 2.5,
                                  loading("IndBollingerBands"), size_of_million_row_file, Measure::Bytes};

}  // namespace
}  // namespace kestro::bench
