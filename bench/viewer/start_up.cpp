#include "kestro/base/number_text.hpp"
#include "kestro/base/process.hpp"
#include "kestro/base/text.hpp"
#include "kestro/testing/x_server.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

using Command = std::vector<std::string>;

const Command kViewer{KESTRO_DEMO, "GtkButton", "--theme", "nord", "--hold", "0"};
const Command kBareWindow{KESTRO_BARE_WINDOW};

/// Returns what the last run wrote to its standard error.
std::string run_repeatedly(benchmark::State& state, const Command& command) {
    static const test::XServer server;
    CommandOutput output;
    for (auto _ : state) {
        output = run_command(command);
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
    command.insert(command.begin(), {"time", "--format=%M"});
    return [command](benchmark::State& state) {
        state.counters["bytes"] = 1024 * parse_f64(trim(run_repeatedly(state, command))).value_or(0);
    };
}

const Comparison kTime{"start_up", 3.0, whole_process(kViewer), whole_process(kBareWindow), Measure::WallTime};
const Comparison kMemory{"peak_memory", 4.0, peak_memory(kViewer), peak_memory(kBareWindow), Measure::Bytes};

}  // namespace
}  // namespace kestro::bench
