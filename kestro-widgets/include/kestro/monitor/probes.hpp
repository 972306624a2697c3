// Measuring the machine. Every probe blocks its caller, and none fails: a missing source reads as nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kestro/base/process.hpp"

namespace kestro {

/// Where the probes look.
struct ProbeHost {
    std::string proc_root = "/proc";
    std::function<Result<CapturedProcess>(const std::vector<std::string>&)> run = [](const auto& argv) {
        return capture_process(argv);
    };
};

enum class ServiceState { Up, Down, Unknown };

/// "UP", "DOWN" or "UNKNOWN".
std::string_view service_state_word(ServiceState state);

struct ServiceStatus {
    ServiceState state = ServiceState::Unknown;
    std::string detail;

    bool operator==(const ServiceStatus&) const = default;
};

struct ServiceProbe {
    /// Up while a process of this name runs.
    struct Process {
        std::string name;
    };
    /// Whatever `systemctl is-active` says, however long that takes.
    struct Unit {
        std::string name;
    };
    /// Up when 127.0.0.1 accepts a TCP connection within 200 ms.
    struct Port {
        std::uint16_t number = 0;
    };

    ServiceStatus check(const ProbeHost& host = {}) const;

    std::variant<Process, Unit, Port> target;
};

struct ServiceTile {
    std::string label;
    ServiceProbe probe;
    ServiceState state = ServiceState::Unknown;
    std::string detail{};
};

struct LoadInfo {
    double load1 = 0.0;
    double load5 = 0.0;
    double load15 = 0.0;
    std::uint64_t uptime_secs = 0;
};

struct ProcessSample {
    std::string name;
    double cpu = 0.0;  ///< percent, averaged over the process's life
    double mem = 0.0;  ///< MiB
    std::uint32_t pid = 0;
};

enum class ProcessColumn { Pid, Name, Cpu, Memory };

bool process_running(std::string_view name, const ProbeHost& host = {});
std::optional<LoadInfo> read_load_info(const ProbeHost& host = {});

/// The `limit` processes with the highest `cpu`, in that order.
std::vector<ProcessSample> scan_processes(std::size_t limit, const ProbeHost& host = {});

/// Stable in both directions.
void sort_process_rows(std::vector<ProcessSample>& rows, ProcessColumn column, bool descending);

/// The first three words, when they are all numbers.
std::optional<std::array<double, 3>> parse_three_floats(std::string_view text);

/// The processors that this process may use.
std::optional<int> available_parallelism();

}  // namespace kestro
