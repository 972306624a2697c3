// A program that runs beside a test.
#pragma once

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kestro/testing/temp_dir.hpp"

namespace kestro::test {

/// Asks until the answer is yes. False when that takes longer than any healthy run would.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Stopped when the object is destroyed, and also when the test program dies.
class BackgroundProcess {
public:
    explicit BackgroundProcess(const std::vector<std::string>& argv);
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;
    ~BackgroundProcess();

    int pid() const { return pid_; }

    // What it has written so far.
    std::string stdout_text() const { return output_.read("stdout"); }
    std::string stderr_text() const { return output_.read("stderr"); }

    /// The first line it prints, which is how servers announce their address. Throws when none comes.
    std::string await_first_line();

    /// Nothing while it runs; 128 + the signal when one ended it.
    std::optional<int> exit_code();

    /// Nothing when it does not end by itself.
    std::optional<int> await_exit();

    void stop(int signal = SIGTERM);

private:
    TempDir output_;
    int pid_ = 0;
    std::optional<int> exit_code_;
};

}  // namespace kestro::test
