/*
 * Runs a child process with no input, collects its two output streams, and finds programs in a
 * list of folders. capture_process calls spawn, drain and wait_for_exit in that order, killing the
 * child in between when drain stopped early. The run_command functions put text decoding on top
 * and report a failed start as a failed command.
 */
#include "kestro/base/process.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <filesystem>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include "kestro/base/deadline.hpp"
#include "kestro/base/env.hpp"
#include "kestro/base/file_descriptor.hpp"
#include "kestro/base/misuse.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/scope_guard.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro {
namespace {

/// One output stream of the child.
struct Stream {
    // Closed once the stream has ended, which is how drain knows that it is done.
    FileDescriptor read_end;
    // Open in this process only until the child has started.
    FileDescriptor write_end;
    std::string bytes;
};

using Streams = std::array<Stream, 2>;

Result<pid_t> spawn(const std::vector<std::string>& argv, Streams& streams) {
    std::vector<char*> arguments;
    for (const std::string& argument : argv) {
        // The child gets C strings, which would end at the zero byte and silently drop the rest.
        if (argument.contains('\0')) {
            return failure(system_error_text(EINVAL));
        }
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    // posix_spawnp finds the end of the arguments by this null pointer.
    arguments.push_back(nullptr);

    for (Stream& stream : streams) {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            return failure(system_error_text(errno));
        }
        stream.read_end = FileDescriptor(ends[0]);
        stream.write_end = FileDescriptor(ends[1]);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const ScopeGuard destroy_actions([&] { posix_spawn_file_actions_destroy(&actions); });
    // The duplicates lose the close-on-exec flag of the pipes, so the child keeps its standard
    // streams but not the original ends.
    posix_spawn_file_actions_adddup2(&actions, streams[0].write_end.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, streams[1].write_end.get(), STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    pid_t child = 0;
    // The error comes back as the return value, not in errno.
    if (const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ)) {
        return failure(system_error_text(error));
    }
    // While this process held a write end, its own reads would never see the end of the stream.
    for (Stream& stream : streams) {
        stream.write_end = {};
    }
    return child;
}

enum class Drained { Whole, TooLong, TooLate };

/// Reads both streams as they come, or the child would block on the one we are not reading.
Drained drain(Streams& streams, std::size_t limit, std::optional<Clock::time_point> deadline) {
    while (streams[0].read_end.is_open() || streams[1].read_end.is_open()) {
        int wait_ms = -1;
        if (deadline) {
            // Rounded up, so that 0.4 ms left still waits for 1 ms instead of counting as too
            // late.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
            if (left <= 0) {
                return Drained::TooLate;
            }
            wait_ms = static_cast<int>(std::min<std::int64_t>(left, INT_MAX));
        }
        std::array waits{pollfd{streams[0].read_end.get(), POLLIN, 0}, pollfd{streams[1].read_end.get(), POLLIN, 0}};
        // A timeout or a signal leaves `revents` at zero; the loop then comes round and works out
        // the time left again.
        poll(waits.data(), waits.size(), wait_ms);
        for (std::size_t i = 0; i < streams.size(); ++i) {
            // Any event leads to a read, because a hang-up can arrive without POLLIN. A failed
            // read ends the stream just as an empty one does.
            if (waits[i].revents != 0 && streams[i].read_end.read_some(streams[i].bytes).value_or(0) == 0) {
                streams[i].read_end = {};
            }
        }
        // The limit covers both streams together and is checked after reading, so the bytes kept
        // can exceed it.
        if (streams[0].bytes.size() + streams[1].bytes.size() > limit) {
            return Drained::TooLong;
        }
    }
    return Drained::Whole;
}

// Reaps the child. A death by signal is reported as shells do it, as 128 plus the signal: 137 for
// SIGKILL, which is 9.
int wait_for_exit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return 1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

Result<CapturedProcess> capture_process(const std::vector<std::string>& argv, std::size_t max_output_bytes,
                                        std::optional<std::chrono::milliseconds> time_limit) {
    require(!argv.empty(), "argv must not be empty");
    Streams streams;
    const auto child = spawn(argv, streams);
    if (!child) {
        return failure(child.error());
    }
    const auto deadline = time_limit ? std::optional(Clock::now() + *time_limit) : std::nullopt;
    const Drained drained = drain(streams, max_output_bytes, deadline);
    if (drained != Drained::Whole) {
        // Nobody reads the pipes any more, and without the kill the wait below could last as long
        // as the child does.
        kill(*child, SIGKILL);
    }
    const int code = wait_for_exit(*child);
    return CapturedProcess{.output = {std::move(streams[0].bytes), code, std::move(streams[1].bytes)},
                           .exceeded_limit = drained == Drained::TooLong,
                           .timed_out = drained == Drained::TooLate};
}

namespace {

CommandOutput run_text_command(const std::vector<std::string>& argv,
                               std::optional<std::chrono::milliseconds> time_limit) {
    // No total can exceed this maximum, so `exceeded_limit` needs no check below.
    const auto process = capture_process(argv, std::numeric_limits<std::size_t>::max(), time_limit);
    if (!process) {
        return {.code = 1, .stderr_text = process.error()};
    }
    const CommandOutput& raw = process->output;
    // The message takes the place of the child's own error text, while the output read so far is
    // kept. Only a run with a deadline can time out, so `time_limit` holds a value here.
    if (process->timed_out) {
        const double seconds = std::chrono::duration<double>(*time_limit).count();
        return {decode_utf8_lossy(raw.stdout_text), raw.code,
                fmt::format("{} gave no answer within {} seconds", argv[0], format_shortest(seconds))};
    }
    return {decode_utf8_lossy(raw.stdout_text), raw.code, decode_utf8_lossy(raw.stderr_text)};
}

}  // namespace

CommandOutput run_command(const std::vector<std::string>& argv) {
    return run_text_command(argv, std::nullopt);
}

CommandOutput run_command_within(const std::vector<std::string>& argv, std::chrono::milliseconds time_limit) {
    return run_text_command(argv, time_limit);
}

std::optional<std::string> search_path_list(std::string_view name, std::string_view list) {
    for (const std::string_view folder : split(list, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        std::error_code ignored;
        // Empty entries are skipped, not taken as the current folder. With the error code, a
        // folder that is missing or unreadable counts as no match instead of throwing.
        if (!folder.empty() && std::filesystem::is_regular_file(candidate, ignored)) {
            return candidate.string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> find_in_path(std::string_view name) {
    // An unset PATH acts as an empty list, whose single empty piece is skipped, so nothing is
    // found.
    return search_path_list(name, env_value("PATH").value_or(""));
}

}  // namespace kestro
