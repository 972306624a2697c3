// Running other programs, always from an argument vector and never through a shell.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"

namespace kestro {

struct CommandOutput {
    std::string stdout_text;
    int code = 0;  ///< the exit code, or 128 + the number of the signal that ended the process
    std::string stderr_text;
};

/// A run whose streams are still the bytes that the program wrote.
struct CapturedProcess {
    CommandOutput output;
    bool exceeded_limit = false;  ///< the program was killed for writing too much
    bool timed_out = false;       ///< the program was killed for running too long
};

/// Runs `argv[0]`, found on PATH, with an empty standard input, and waits for it, without a time-out unless one is
/// given. Fails, with the system's text, only when the program cannot be started.
[[nodiscard]] Result<CapturedProcess> capture_process(
    const std::vector<std::string>& argv, std::size_t max_output_bytes = std::numeric_limits<std::size_t>::max(),
    std::optional<std::chrono::milliseconds> time_limit = std::nullopt);

/// `capture_process` for callers that want text: invalid UTF-8 is replaced, and a program that cannot be started
/// gives code 1 with the reason in `stderr_text`.
CommandOutput run_command(const std::vector<std::string>& argv);
/// The same, but a program still running after `time_limit` is killed, and `stderr_text` says that it gave no answer.
CommandOutput run_command_within(const std::vector<std::string>& argv, std::chrono::milliseconds time_limit);

/// What code that runs programs is handed, so that a test can stand in for `run_command`.
using CommandRunner = std::function<CommandOutput(const std::vector<std::string>&)>;

/// The first file called `name` in a colon-separated list of folders. An empty entry is skipped, not taken as
/// the current folder; execute permission is not examined.
std::optional<std::string> search_path_list(std::string_view name, std::string_view list);

/// `search_path_list` over the process's PATH.
std::optional<std::string> find_in_path(std::string_view name);

}  // namespace kestro
