#include <filesystem>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "kestro/base/env.hpp"
#include "kestro/base/files.hpp"
#include "kestro/base/process.hpp"
#include "kestro/testing/file_size_limit.hpp"
#include "kestro/testing/scoped_env.hpp"
#include "kestro/testing/temp_dir.hpp"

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
    fs::create_symlink(dir.write("victim", "untouched"), dir.path("temporary"));
    EXPECT_EQ(write_atomic(path, "newer", {.temporary_name = "temporary", .new_file_mode = 0600}), 5U);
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
