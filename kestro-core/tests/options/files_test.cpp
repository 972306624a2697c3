/*
 * Checks the CSV event log and the small state files against real files in a temporary directory.
 * The log tests write through one fixture, which opens logs with fixed columns and masks
 * timestamps so that whole files can be compared. The state tests point an environment variable at
 * a file in that directory, then read and write the selection through it. Both groups also plant
 * links, pipes or foreign content to pin down what is refused and what must stay untouched.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "kestro/base/dates.hpp"
#include "kestro/base/text.hpp"
#include "kestro/options/event_log.hpp"
#include "kestro/options/state_files.hpp"
#include "kestro/testing/file_size_limit.hpp"
#include "kestro/testing/scoped_env.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro {
namespace {

// Opens logs for an app whose name holds a comma, so the rows also show that the name gets quoted.
class EventLog : public testing::Test {
protected:
    Result<CsvEventLog> open(std::string_view name) { return CsvEventLog::open(dir.path(name), "my,app", {"a", "b"}); }

    /// With "NOW" for every timestamp that lies within the test's run.
    std::string read(std::string_view name) const {
        std::string text = dir.read(name);
        // A test may cross a second boundary, so each second from the fixture's start until now is
        // tried. The upper end is read anew on each pass.
        for (std::int64_t second = start; second <= unix_seconds_now(); ++second) {
            text = replace_all(text, format_utc_timestamp(second), "NOW");
        }
        return text;
    }

    test::TempDir dir;
    std::int64_t start = unix_seconds_now();
};

TEST_F(EventLog, RunsAccumulateUnderOneHeaderAndEachEndsOnce) {
    {
        auto log = open("new/log.csv");
        // The third value has no column and is dropped, while the next row lacks a value and is
        // filled up to "1,". Quotes are doubled, and a line break stays inside its quoted cell.
        log->log({"5\" wide", "x\ny", "surplus"}, "sample");
        log->log({"1"}, "sample");
        // Writes the shutdown row. The later log() call is then ignored, and the destructor must
        // not add a second shutdown row.
        log->finish();
        log->log({}, "late");
    }
    // The temporary log dies at the end of this statement, which writes the second run's shutdown
    // row without a new header.
    EXPECT_TRUE(open("new/log.csv"));
    EXPECT_EQ(read("new/log.csv"),
              "timestamp,app,event,a,b\n"
              "NOW,\"my,app\",sample,\"5\"\" wide\",\"x\ny\"\n"
              "NOW,\"my,app\",sample,1,\n"
              "NOW,\"my,app\",shutdown,,\n"
              "NOW,\"my,app\",shutdown,,\n");
}

TEST_F(EventLog, AnExistingFileIsCompletedBeforeTheFirstRow) {
    // A header ending in "\r\n" is accepted as it stands. A last line without a line break is
    // closed first, or the new row would be glued to it; the cut-off row keeps even its incomplete
    // UTF-8 byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", "timestamp,app,event,a,b\n"},
        {"timestamp,app,event,a,b\r\n", ""},
        {"timestamp,app,event,a,b", "\n"},
        {"timestamp,app,event,a,b\ncut \xC3", "\n"},
    };
    for (const auto& [before, added] : cases) {
        dir.write("log.csv", before);
        EXPECT_TRUE(open("log.csv"));
        EXPECT_EQ(read("log.csv"), before + added + "NOW,\"my,app\",shutdown,,\n");
    }
}

TEST_F(EventLog, AnotherHeaderIsRefusedAndLeftAlone) {
    // The last line has no line break, so the comparison below would also reveal a repair made
    // before the header was checked.
    const std::string path = dir.write("log.csv", "x,y\n1,2");
    EXPECT_EQ(
        open("log.csv").error(),
        "logging file " + path +
            " exists with different header 'x,y', expected 'timestamp,app,event,a,b'; refusing to append/truncate");
    EXPECT_EQ(dir.read("log.csv"), "x,y\n1,2");
}

TEST_F(EventLog, FailuresToOpenAreReported) {
    dir.write("file", "x");
    EXPECT_EQ(open("file/log.csv").error(), "Not a directory");

    // The link exists but its target's directory does not, so the error names the link and gives
    // the reason found behind it.
    ASSERT_EQ(symlink("missing/log.csv", dir.path("link").c_str()), 0);
    EXPECT_EQ(open("link").error(), "cannot open logging file " + dir.path("link") + ": No such file or directory");

    // A pipe that nobody reads would hold the run for ever.
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(open("pipe").error(), "cannot open logging file " + dir.path("pipe") + ": not a regular file");

    // Comes last because the limit holds until the test ends and the steps above still have to
    // write. Opening fails here since the header of the new file cannot be written.
    const test::FileSizeLimit full_disk(0);
    EXPECT_EQ(open("log.csv").error(), "File too large");
}

class StateFiles : public testing::Test {
protected:
    // Must be declared before env, whose initialiser asks it for a path; members are built in
    // order of declaration.
    test::TempDir dir;
    test::ScopedEnv env{"VELTRANO_SELECTION", dir.path("selection")};
};

TEST_F(StateFiles, AnEmptyVariableStillOverridesTheDefault) {
    const test::ScopedEnv layout("VELTRANO_LAYOUT_STATE", std::nullopt);
    const test::ScopedEnv icons("VELTRANO_ICONS", "");
    EXPECT_EQ(layout_state_path(), "/tmp/veltrano-layout-state.txt");
    EXPECT_EQ(icons_dir(), "");
}

TEST_F(StateFiles, TheSelectionIsReadLeniently) {
    EXPECT_FALSE(selection_file_lines());
    // An empty file gives no selection, but a name alone is enough, with -1 standing for a missing
    // or unreadable number. The name keeps its leading space and loses only the line ending, while
    // " +42 " is read as 42.
    const std::pair<std::string_view, std::optional<SharedSelection>> cases[] = {
        {"", std::nullopt},
        {"name", SharedSelection{"name", -1}},
        {" name\r\n +42 \n", SharedSelection{" name", 42}},
        {"name\nx\n", SharedSelection{"name", -1}},
    };
    for (const auto& [text, expected] : cases) {
        dir.write("selection", text);
        EXPECT_EQ(selection_file_lines(), expected) << text;
    }
}

TEST_F(StateFiles, WritingReplacesTheSelectionUnlessTheNameWouldForgeALine) {
    ASSERT_TRUE(write_selection("a much longer name", 1));
    // The shorter text must not leave the tail of the longer one behind.
    ASSERT_TRUE(write_selection("b", -7));
    // Written as it is, this name would make 99 the second line, which readers take for the
    // number. The refusal leaves the file as it was.
    EXPECT_FALSE(write_selection("c\n99", 1));
    EXPECT_EQ(dir.read("selection"), "b\n-7\n");
}

TEST_F(StateFiles, WritingReplacesPlantedLinksWithoutFollowingThemAndRefusesPipes) {
    const std::string victim = dir.write("victim", "precious");
    const std::string path = dir.path("selection");
    // Truncating the file in place would destroy the victim through either kind of link: a
    // symbolic link leads to it, and a hard link is the same file. The selection must therefore
    // become a new file under the old name.
    for (const auto plant : {symlink, link}) {
        ASSERT_EQ(plant(victim.c_str(), path.c_str()), 0);
        EXPECT_TRUE(write_selection("name", 1));
        EXPECT_EQ(selection_file_lines(), (SharedSelection{"name", 1}));
        // Frees the name, since neither call can create a link where a file already exists.
        unlink(path.c_str());
    }
    EXPECT_EQ(dir.read("victim"), "precious");

    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(write_selection("name", 1), failure("not a regular file"));
    EXPECT_FALSE(selection_file_lines());
}

TEST_F(StateFiles, ModificationTimesCountNanosecondsFrom1970) {
    const std::string path = dir.write("file", "");
    const auto mtime_after_setting = [&](timespec time) {
        const timespec times[] = {time, time};
        EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        return file_mtime_ns(path);
    };
    // 12 seconds are 12,000,000,000 nanoseconds, to which the 345 are added. A time before 1970
    // yields no value instead of wrapping round to a huge one.
    EXPECT_TRUE(mtime_after_setting({12, 345}) == 12'000'000'345U);
    EXPECT_FALSE(mtime_after_setting({-1, 0}).has_value());
    EXPECT_FALSE(file_mtime_ns(dir.path("missing")).has_value());
}

}  // namespace
}  // namespace kestro
