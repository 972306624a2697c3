#include <algorithm>
#include <filesystem>

#include <sched.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/files.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/sort.hpp"
#include "kestro/base/text.hpp"
#include "kestro/monitor/probes.hpp"

namespace kestro {
namespace {

constexpr double kTicksPerSecond = 100;

// Counted from the first field after the name in /proc/PID/stat.
constexpr std::size_t kUserTimeField = 11;
constexpr std::size_t kSystemTimeField = 12;
constexpr std::size_t kStartTimeField = 19;

/// Empty when it cannot be read.
std::string read_proc(const ProbeHost& host, const std::string& name) {
    return read_text_file(host.proc_root + "/" + name).value_or("");
}

std::optional<double> first_number(std::string_view text) {
    const auto fields = words(text);
    return fields.empty() ? std::nullopt : parse_f64(fields.front());
}

std::vector<std::string> process_folders(const ProbeHost& host) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(host.proc_root, error), end; entry != end; entry.increment(error)) {
        if (std::string name = entry->path().filename(); is_all_digits(name)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

double resident_mebibytes(std::string_view status) {
    constexpr std::string_view kKey = "VmRSS:";
    for (const std::string_view line : lines(status)) {
        if (line.starts_with(kKey)) {
            return first_number(line.substr(kKey.size())).value_or(0) / 1024;
        }
    }
    return 0;
}

std::optional<ProcessSample> sample_process(const ProbeHost& host, const std::string& folder, double uptime) {
    const auto pid = parse_int<std::uint32_t>(folder);
    const std::string stat = read_proc(host, folder + "/stat");
    // The name may hold parentheses of its own.
    const std::size_t open = stat.find('(');
    const std::size_t close = stat.rfind(')');
    if (!pid || close == std::string::npos || open > close) {
        return std::nullopt;
    }
    const auto fields = words(std::string_view(stat).substr(close + 1));
    if (fields.size() <= kStartTimeField) {
        return std::nullopt;
    }
    const auto ticks = [&](std::size_t field) { return parse_f64(fields[field]).value_or(0); };
    const double lifetime = max_skip_nan(uptime - ticks(kStartTimeField) / kTicksPerSecond, 1.0);
    return ProcessSample{
        .name = stat.substr(open + 1, close - open - 1),
        .cpu = (ticks(kUserTimeField) + ticks(kSystemTimeField)) / kTicksPerSecond / lifetime * 100,
        .mem = resident_mebibytes(read_proc(host, folder + "/status")),
        .pid = *pid,
    };
}

bool comes_before(const ProcessSample& a, const ProcessSample& b, ProcessColumn column) {
    switch (column) {
        case ProcessColumn::Pid: return a.pid < b.pid;
        case ProcessColumn::Name: return a.name < b.name;
        case ProcessColumn::Memory: return a.mem < b.mem;
        default: return a.cpu < b.cpu;
    }
}

}  // namespace

bool process_running(std::string_view name, const ProbeHost& host) {
    return std::ranges::any_of(process_folders(host), [&](const std::string& folder) {
        const std::string command = read_proc(host, folder + "/comm");
        return !command.empty() && trim(command) == name;
    });
}

std::optional<LoadInfo> read_load_info(const ProbeHost& host) {
    const auto loads = parse_three_floats(read_proc(host, "loadavg"));
    const auto uptime = first_number(read_proc(host, "uptime"));
    if (!loads || !uptime) {
        return std::nullopt;
    }
    return LoadInfo{(*loads)[0], (*loads)[1], (*loads)[2], saturate_cast<std::uint64_t>(*uptime)};
}

std::vector<ProcessSample> scan_processes(std::size_t limit, const ProbeHost& host) {
    const double uptime = first_number(read_proc(host, "uptime")).value_or(0);
    std::vector<ProcessSample> rows;
    for (const std::string& folder : process_folders(host)) {
        if (auto row = sample_process(host, folder, uptime)) {
            rows.push_back(std::move(*row));
        }
    }
    sort_process_rows(rows, ProcessColumn::Cpu, true);
    rows.resize(std::min(rows.size(), limit));
    return rows;
}

void sort_process_rows(std::vector<ProcessSample>& rows, ProcessColumn column, bool descending) {
    safe_stable_sort(rows, [=](const ProcessSample& a, const ProcessSample& b) {
        return descending ? comes_before(b, a, column) : comes_before(a, b, column);
    });
}

std::optional<std::array<double, 3>> parse_three_floats(std::string_view text) {
    const auto fields = words(text);
    std::array<double, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto number = i < fields.size() ? parse_f64(fields[i]) : std::nullopt;
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return numbers;
}

std::optional<int> available_parallelism() {
    cpu_set_t allowed;
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? std::optional(CPU_COUNT(&allowed)) : std::nullopt;
}

}  // namespace kestro
