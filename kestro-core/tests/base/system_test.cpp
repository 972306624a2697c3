#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>
#include <tuple>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "kestro/base/env.hpp"
#include "kestro/base/files.hpp"
#include "kestro/base/process.hpp"
#include "kestro/testing/file_size_limit.hpp"
#include "kestro/testing/scoped_env.hpp"
#include "kestro/testing/temp_dir.hpp"

#include "base/shared_folders.hpp"

namespace kestro {
namespace {

namespace fs = std::filesystem;

TEST(Files, ReadingRefusesWhatTheCallerRulesOut) {
    const test::TempDir dir;
    EXPECT_EQ(read_text_file(dir.write("a", "12345"), {.max_bytes = 5}), "12345");
    EXPECT_EQ(read_file(dir.path("a"), {.max_bytes = 4}), failure("File too large"));
    EXPECT_EQ(read_file("/dev/zero", {.max_bytes = 100'000}), failure("File too large"));
    EXPECT_EQ(read_file(dir.path("a") + '\0' + "b"), failure("Invalid argument"));
    EXPECT_EQ(read_text_file(dir.write("b", "\xFF")), failure("stream did not contain valid UTF-8"));
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(read_file(dir.path("pipe"), {.regular_only = true}), failure("not a regular file"));
}

TEST(Files, AtomicWriteKeepsTheModeAndFollowsNoPlantedLink) {
    const test::TempDir dir;
    const std::string path = dir.path("settings");
    EXPECT_EQ(write_atomic(path, "old", {.new_file_mode = 0600}), 3U);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms{0600});

    fs::permissions(path, fs::perms{0666});
    fs::create_symlink(dir.write("victim", "untouched"), dir.path("settings.tmp" + std::to_string(getpid())));
    EXPECT_EQ(write_atomic(path, "newer", {.new_file_mode = 0600}), 5U);
    EXPECT_EQ(dir.read("settings"), "newer");
    EXPECT_EQ(dir.read("victim"), "untouched");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms{0666});
}

TEST(Files, FailedAtomicWriteLeavesOnlyTheOldFile) {
    const test::TempDir dir;
    const std::string path = dir.write("settings", "old");
    const auto written = [&] {
        const test::FileSizeLimit limit(10);
        return write_atomic(path, std::string(100, 'x'));
    }();
    EXPECT_EQ(written, failure("File too large"));
    EXPECT_EQ(dir.read("settings"), "old");
    EXPECT_EQ(dir.list(), std::vector<std::string>{"settings"});
}

/// The id of a process that has ended.
pid_t dead_process() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

TEST(Files, AtomicWriteSurvivesKillsAndClearsWhatTheyLeft) {
    const test::TempDir dir;
    const std::string path = dir.path("target");
    // Large enough that a kill often lands inside the write.
    const std::string versions[] = {std::string(1 << 20, 'a'), std::string(1 << 19, 'b')};
    ASSERT_EQ(write_atomic(path, versions[0]), versions[0].size());
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (std::size_t save = 0;; ++save) {
                std::ignore = write_atomic(path, versions[save % 2]);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const std::string bytes = dir.read("target");
        EXPECT_TRUE(bytes == versions[0] || bytes == versions[1]) << "round " << round << ": " << bytes.size();
        // Each saver clears its killed predecessor's temporary, so at most the last one is left.
        EXPECT_LE(dir.list().size(), 2U) << "round " << round;
    }
    ASSERT_EQ(write_atomic(path, "done"), 4U);
    EXPECT_EQ(dir.list(), std::vector<std::string>{"target"});
}

TEST(Files, OnlyTemporariesOfTheTargetWhoseProcessEndedAreCleared) {
    const test::TempDir dir;
    const std::string dead = std::to_string(dead_process());
    const std::string alive = std::to_string(getppid());
    const std::vector<std::string> kept = {
        ".s-" + alive + "-5.tmp", ".s-" + dead + ".tmp",    ".s-" + dead + "-5.tmpx",
        ".s-" + dead + "-.tmp",   ".s-x" + dead + "-5.tmp", "other.tmp" + dead,
    };
    for (const std::string& name : kept) {
        dir.write(name, "");
    }
    dir.write(".s-" + dead + "-123.tmp", "");
    const AtomicWriteOptions options{.temporary_prefix = ".s-", .temporary_suffix = ".tmp", .clocked = true};
    ASSERT_EQ(write_atomic(dir.path("target"), "x", options), 1U);
    std::vector<std::string> expected = kept;
    expected.emplace_back("target");
    std::ranges::sort(expected);
    EXPECT_EQ(dir.list(), expected);

    dir.write("target.tmp" + dead, "");
    dir.write("target.tmp" + dead + "x", "");
    ASSERT_EQ(write_atomic(dir.path("target"), "y"), 1U);
    expected.push_back("target.tmp" + dead + "x");
    std::ranges::sort(expected);
    EXPECT_EQ(dir.list(), expected);
}

TEST(Files, AtomicWriteThroughALinkReplacesWhatItPointsTo) {
    const test::TempDir dir;
    const std::string target = dir.write("data/report", "old");
    fs::permissions(target, fs::perms{0640});
    // What a killed save of the target left, which only a temporary beside the target clears.
    const std::string stale = "report.tmp" + std::to_string(dead_process());
    dir.write("data/" + stale, "");
    fs::create_directory(dir.path("links"));
    fs::create_symlink("../data/report", dir.path("links/report"));

    EXPECT_EQ(write_atomic(dir.path("links/report"), "newer"), 5U);
    EXPECT_EQ(dir.read("data/report"), "newer");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms{0640});
    EXPECT_EQ(fs::read_symlink(dir.path("links/report")), "../data/report");
    EXPECT_EQ(dir.list("links"), std::vector<std::string>{"report"});
    EXPECT_EQ(dir.list("data"), std::vector<std::string>{"report"});
}

TEST(Files, AtomicWriteFollowsAChainOfLinksAndOneThatDangles) {
    const test::TempDir dir;
    dir.write("target", "old");
    fs::create_symlink(dir.path("target"), dir.path("second"));
    fs::create_symlink("second", dir.path("first"));
    EXPECT_EQ(write_atomic(dir.path("first"), "chained"), 7U);
    EXPECT_EQ(dir.read("target"), "chained");
    EXPECT_TRUE(fs::is_symlink(dir.path("first")) && fs::is_symlink(dir.path("second")));

    fs::create_symlink("later/new", dir.path("dangling"));
    fs::create_directory(dir.path("later"));
    EXPECT_EQ(write_atomic(dir.path("dangling"), "fresh"), 5U);
    EXPECT_EQ(dir.read("later/new"), "fresh");
    EXPECT_EQ(fs::read_symlink(dir.path("dangling")), "later/new");

    fs::create_symlink("loop-b", dir.path("loop-a"));
    fs::create_symlink("loop-a", dir.path("loop-b"));
    EXPECT_EQ(write_atomic(dir.path("loop-a"), "x"), failure("Too many levels of symbolic links"));
    const std::vector<std::string> expected{"dangling", "first", "later", "loop-a", "loop-b", "second", "target"};
    EXPECT_EQ(dir.list(), expected);
}

// Another user's link in a shared folder such as /tmp could aim the write at any file of ours.
TEST(Files, OnlyOwnLinksAreFollowedInASharedFolder) {
    constexpr uid_t kUs = 1000;
    constexpr uid_t kOther = 1001;
    const struct {
        mode_t folder;
        uid_t folder_owner, link_owner;
        bool followed;
    } cases[] = {
        {01777, 0, kOther, false},   {01777, 0, kUs, true},         {01777, kOther, kOther, true},
        {01777, kUs, kOther, false}, {00777, 0, kOther, true},      {01775, 0, kOther, true},
        {01770, 0, kOther, true},    {00755, kOther, kOther, true},
    };
    for (const auto& [folder, folder_owner, link_owner, followed] : cases) {
        EXPECT_EQ(may_follow_link(S_IFDIR | folder, folder_owner, link_owner, kUs), followed)
            << std::oct << folder << std::dec << ' ' << folder_owner << ' ' << link_owner;
    }

    // Our own link there is followed.
    const test::TempDir dir;
    fs::create_directory(dir.path("shared"));
    fs::permissions(dir.path("shared"), fs::perms{01777});
    fs::create_symlink("../report", dir.path("shared/report"));
    EXPECT_EQ(write_atomic(dir.path("shared/report"), "ours"), 4U);
    EXPECT_EQ(dir.read("report"), "ours");
}

TEST(Files, AtomicWriteRefusesTargetsThatAreNoFiles) {
    const test::TempDir dir;
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    // Opening the pipe for writing would wait for a reader for ever.
    EXPECT_EQ(write_atomic(dir.path("pipe"), "x"), failure("not a regular file"));
    EXPECT_EQ(write_atomic("/dev/null", "x"), failure("not a regular file"));
    EXPECT_EQ(dir.list(), std::vector<std::string>{"pipe"});
}

TEST(Process, DrainsBothPipesTogether) {
    const auto output =
        run_command({"sh", "-c", "cat; head -c 300000 /dev/zero >&2; head -c 400000 /dev/zero; exit 3"});
    EXPECT_EQ(output.stderr_text.size(), 300'000U);
    EXPECT_EQ(output.stdout_text.size(), 400'000U);
    EXPECT_EQ(output.code, 3);
}

TEST(Process, ReportsEveryWayOfFailing) {
    const auto missing = run_command({"kestro-no-such-program"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.stderr_text, "No such file or directory");
    EXPECT_EQ(run_command({"sh", "-c", "kill -9 $$"}).code, 137);
    EXPECT_TRUE(capture_process({"yes"}, 1000).value().exceeded_limit);

    const auto start = std::chrono::steady_clock::now();
    const CommandOutput stuck = run_command_within({"sleep", "30"}, std::chrono::milliseconds(200));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(stuck.code, 128 + SIGKILL);
    EXPECT_EQ(stuck.stderr_text, "sleep gave no answer within 0.2 seconds");
    const CommandOutput quick = run_command_within({"sh", "-c", "echo out; echo err >&2"}, std::chrono::seconds(30));
    EXPECT_EQ(std::tuple(quick.stdout_text, quick.code, quick.stderr_text), std::tuple("out\n", 0, "err\n"));
}

TEST(Process, ArgumentsMeetNoShell) {
    EXPECT_EQ(run_command({"printf", "%s|", "$HOME; x", "\xFF"}).stdout_text, "$HOME; x|\uFFFD|");
}

TEST(Process, PathSearchSkipsFoldersOfThatName) {
    const test::TempDir dir;
    dir.write("first/tool/inside", "");
    const std::string tool = dir.write("second/tool", "");
    EXPECT_EQ(search_path_list("tool", ":/nonexistent:" + dir.path("first") + "::" + dir.path("second")), tool);
    const test::ScopedEnv no_path("PATH", std::nullopt);
    EXPECT_EQ(find_in_path("sh"), std::nullopt);
}

TEST(EnvSwitch, ReadsItsVariableOnceAndYieldsToAnOverride) {
    for (const auto& [value, enabled] : {std::pair{"0", false}, {"off", false}, {"OFF", true}, {"", true}}) {
        const test::ScopedEnv setting("KESTRO_TEST_SWITCH", value);
        EnvSwitch feature("KESTRO_TEST_SWITCH");
        EXPECT_EQ(feature.enabled(), enabled) << value;

        const test::ScopedEnv later("KESTRO_TEST_SWITCH", enabled ? "0" : "1");
        EXPECT_EQ(read_env_switch("KESTRO_TEST_SWITCH"), !enabled);
        feature.set_override(!enabled);
        EXPECT_EQ(feature.enabled(), !enabled);
        feature.set_override(std::nullopt);
        EXPECT_EQ(feature.enabled(), enabled);
    }
    const test::ScopedEnv unset("KESTRO_TEST_SWITCH", std::nullopt);
    EXPECT_TRUE(read_env_switch("KESTRO_TEST_SWITCH"));
}

}  // namespace
}  // namespace kestro
