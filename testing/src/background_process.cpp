/*
 * Starts a program with fork and exec, sends its output to files in a temporary folder, and
 * watches it by polling. The waiting methods pass a condition to eventually(), while exit_code()
 * reaps the child and stores its status for them.
 */
#include "kestro/testing/background_process.hpp"

#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kestro/base/deadline.hpp"
#include "kestro/base/file_descriptor.hpp"
#include "kestro/base/misuse.hpp"

namespace kestro::test {
namespace {

constexpr double kPatienceSeconds = 60;

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = deadline_after(kPatienceSeconds);
    while (!condition()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv) {
    // One element more than argv; it stays null, which is how execvp finds the end.
    std::vector<char*> arguments(argv.size() + 1);
    for (std::size_t i = 0; i < argv.size(); ++i) {
        arguments[i] = const_cast<char*>(argv[i].c_str());
    }
    const auto out = FileDescriptor::open(output_.path("stdout"), O_WRONLY | O_CREAT).value();
    const auto err = FileDescriptor::open(output_.path("stderr"), O_WRONLY | O_CREAT).value();

    // fork, because posix_spawn cannot ask for a signal at the parent's death.
    pid_ = fork();
    require(pid_ >= 0, "cannot fork");
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(out.get(), STDOUT_FILENO);
        dup2(err.get(), STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached when execvp fails; _exit skips the exit handlers and buffered output copied from
        // the test program.
        _exit(127);
    }
}

BackgroundProcess::~BackgroundProcess() {
    stop();
}

std::string BackgroundProcess::await_first_line() {
    // An exit also ends the wait, so a program that dies early does not cost the full 60 seconds.
    const bool settled = eventually([this] { return stdout_text().contains('\n') || exit_code(); });
    const std::string text = stdout_text();
    if (!settled || !text.contains('\n')) {
        throw std::runtime_error("the program printed no line: " + stderr_text());
    }
    return text.substr(0, text.find('\n'));
}

std::optional<int> BackgroundProcess::exit_code() {
    // waitpid yields the final status once, so it is kept. An end by SIGTERM, 15, gives 128 + 15 =
    // 143.
    if (int status = 0; !exit_code_ && waitpid(pid_, &status, WNOHANG) == pid_) {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exit_code_;
}

std::optional<int> BackgroundProcess::await_exit() {
    return eventually([this] { return exit_code().has_value(); }) ? exit_code_ : std::nullopt;
}

void BackgroundProcess::stop(int signal) {
    for (const int attempt : {signal, SIGKILL}) {
        // SIGKILL follows if the first signal has not ended the program within the wait. Asking
        // exit_code() first avoids signalling a pid that was already reaped and may belong to
        // another process.
        if (!exit_code()) {
            kill(pid_, attempt);
            await_exit();
        }
    }
}

}  // namespace kestro::test
