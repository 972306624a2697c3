/*
 * Turns registered pairs of benchmarks into a report with one line per pair. A `Comparison` built
 * at namespace scope registers its two sides with Google Benchmark under a shared name and adds a
 * row to a common list. `main` then runs them with a reporter that collects the runs by name and,
 * at the end, matches them to the rows. The suffixes `/ours` and `/reference` are what ties the
 * two halves together, so they must agree wherever they appear.
 */
#include "comparison.hpp"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <vector>

#include <malloc.h>

#include <fmt/core.h>

namespace kestro::bench {
namespace {

// Ten times the work takes ten times as long if linear and a hundred times if quadratic; 15 leaves
// room for noise and for a logarithm.
constexpr double kScalingTarget = 15.0;

struct Row {
    std::string name;
    double target;
    Measure measure;
};

// A function-local static, since comparisons in other source files register during static
// initialisation, when a plain global here might not be constructed yet.
std::vector<Row>& rows() {
    static std::vector<Row> registered;
    return registered;
}

// Times come in nanoseconds: 1,500 prints as 1.5 us. A megabyte is counted as 1,000,000 bytes.
std::string with_unit(double amount, Measure measure) {
    if (measure == Measure::Bytes) {
        return fmt::format("{:.1f} MB", amount / 1e6);
    }
    if (amount < 1e3) {
        return fmt::format("{:.1f} ns", amount);
    }
    return amount < 1e6 ? fmt::format("{:.1f} us", amount / 1e3) : fmt::format("{:.1f} ms", amount / 1e6);
}

/// Shows the best repetition of each side, since noise only ever adds, and beside it the median, which tells
/// how steady they were. The ratio is of the best.
class RatioReporter final : public benchmark::BenchmarkReporter {
public:
    explicit RatioReporter(std::string group) : group_(std::move(group)) {}

    bool failed() const { return failed_; }

    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                fmt::print(stderr, "{}: {}\n", run.benchmark_name(), run.error_message);
                failed_ = true;
            } else if (run.run_type == Run::RT_Iteration) {
                // Keeps the single repetitions and passes over the library's own aggregates. The
                // function name carries no suffix for options, so all repetitions of a side meet
                // under one key.
                runs_[run.run_name.function_name].push_back(run);
            }
        }
    }

    void Finalize() override {
        for (const Row& row : rows()) {
            // A filter on the command line or an error can leave a side without runs, and then
            // there is no ratio to print.
            if (!runs_.contains(row.name + "/ours") || !runs_.contains(row.name + "/reference")) {
                continue;
            }
            const double ours = best(row.name + "/ours", row.measure);
            const double reference = best(row.name + "/reference", row.measure);
            const double median_ratio =
                median(row.name + "/ours", row.measure) / median(row.name + "/reference", row.measure);
            fmt::print("{:<52} {:>11} {:>11} {:>8.3f} {:>8.3f} {:>8}\n", group_ + "/" + row.name,
                       with_unit(ours, row.measure), with_unit(reference, row.measure), ours / reference, median_ratio,
                       row.target);
        }
    }

private:
    static double amount_of(const Run& run, Measure measure) {
        if (measure == Measure::Bytes) {
            // Throws if the body never stored the counter.
            return run.counters.at("bytes");
        }
        return measure == Measure::CpuTime ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
    }

    double best(const std::string& side, Measure measure) const {
        double least = std::numeric_limits<double>::infinity();
        for (const Run& run : runs_.at(side)) {
            least = std::min(least, amount_of(run, measure));
        }
        return least;
    }

    double median(const std::string& side, Measure measure) const {
        std::vector<double> amounts;
        for (const Run& run : runs_.at(side)) {
            amounts.push_back(amount_of(run, measure));
        }
        std::ranges::sort(amounts);
        const std::size_t middle = amounts.size() / 2;
        // With four amounts 1, 2, 3 and 10, `middle` is 2 and the result is 2.5. The list is never
        // empty, as a side exists only once a run was added to it.
        return amounts.size() % 2 == 1 ? amounts[middle] : (amounts[middle - 1] + amounts[middle]) / 2;
    }

    std::string group_;
    std::map<std::string, std::vector<Run>> runs_;
    bool failed_ = false;
};

void register_side(const std::string& name, Body body, Measure measure) {
    auto* side = benchmark::RegisterBenchmark(name.c_str(), std::move(body));
    if (measure != Measure::CpuTime) {
        // Lets elapsed time, not CPU time, decide how many iterations are run.
        side->UseRealTime();
    }
}

// Fresh pages are dear on virtual machines, and would be measured in place of the code.
void keep_the_heap() {
    // Large blocks come from the heap instead of their own mappings, and freed memory is not
    // handed back, so later passes reuse pages already touched.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
}

}  // namespace

Comparison::Comparison(std::string name, double target, Body ours, Body reference, Measure measure) {
    register_side(name + "/ours", std::move(ours), measure);
    register_side(name + "/reference", std::move(reference), measure);
    // The name is moved last, since both calls above still read it.
    rows().push_back({std::move(name), target, measure});
}

Scaling::Scaling(std::string name, std::size_t size, const std::function<void(benchmark::State&, std::size_t)>& body,
                 Measure measure) {
    const auto at = [&body](std::size_t count) {
        // Copies `body` into the closure, as the reference ends with this constructor while the
        // benchmark runs later. For a size of 10,000 the pairs are 1,000 against 100 and 10,000
        // against 1,000.
        return [body, count](benchmark::State& state) { body(state, count); };
    };
    // Three sizes, since one step can hide a growth that only a larger one shows, or the reverse.
    const Comparison smaller(name + ", a tenth", kScalingTarget, at(size / 10), at(size / 100), measure);
    const Comparison larger(std::move(name), kScalingTarget, at(size), at(size / 10), measure);
}

}  // namespace kestro::bench

int main(int argc, char** argv) {
    kestro::bench::keep_the_heap();
    const std::string program = std::filesystem::path(argv[0]).filename();
    benchmark::Initialize(&argc, argv);
    // Keeps what follows the first dash, so `bench-chart` reports as `chart`. Without a dash
    // `find` gives `npos`, adding one wraps to 0, and the whole name stays.
    kestro::bench::RatioReporter reporter(program.substr(program.find('-') + 1));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.failed() ? 1 : 0;
}
