/*
 * Tests session files on a real disk: where they live, how a save replaces them, and what a load
 * does when they are damaged. A save writes the main file and keeps the previous good one as a
 * backup; a load tries main, then backup, then the defaults, and lists what went wrong on the way.
 * SessionSaver sits on top and delays saves until changes rest. Several tests need Linux, as they
 * fork, limit file sizes or open special files.
 */
#include "kestro/gui/session/store.hpp"

#include <csignal>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/session/demo.hpp"
#include "kestro/gui/session/saver.hpp"
#include "kestro/testing/background_process.hpp"
#include "kestro/testing/file_size_limit.hpp"
#include "kestro/testing/misuse_message.hpp"
#include "kestro/testing/python.hpp"
#include "kestro/testing/scoped_env.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro::session {
namespace {

using Texts = std::vector<std::string>;

/// A session with `count` texts of 500 bytes in its extra data.
SessionState bulky(std::string_view app, int count) {
    // The texts repeat the first letter of the app name, so sessions of different names also
    // differ throughout their content.
    SessionState state(app);
    for (int i = 0; i < count; ++i) {
        state.extra.as_object()->emplace(std::to_string(i), std::string(500, app.front()));
    }
    return state;
}

class SessionFiles : public testing::Test {
protected:
    // Reads one file directly, without the fallback to the backup, so a test sees the state of
    // that file alone.
    std::string app_in(const std::string& path) const {
        const auto outcome = SessionStore::read_file(false, path);
        return outcome ? outcome->state.app : outcome.error();
    }

    // Must be declared before the store, whose path is built from it; members are initialised in
    // this order.
    test::TempDir dir;
    SessionStore store{dir.path("session.json"), "fresh"};
};

TEST(SessionPath, PrefersTheDirectoryThenTheConfigurationHome) {
    const test::ScopedEnv home("HOME", "/home/u");
    // The directory wins over the configuration home, and its trailing slash is not doubled.
    EXPECT_EQ(SessionStore::path("a", "/d/", "/c").value(), "/d/veltrano/a/session.json");
    EXPECT_EQ(SessionStore::path("a", {}, "/c").value(), "/c/veltrano/a/session.json");
    // An empty configuration home counts as absent, so HOME is used.
    EXPECT_EQ(SessionStore::path("a-1._", {}, "").value(), "/home/u/.config/veltrano/a-1._/session.json");
    const test::ScopedEnv homeless("HOME", std::nullopt);
    // With no HOME either, the path is relative to the working directory.
    EXPECT_EQ(SessionStore::path("a").value(), ".config/veltrano/a/session.json");
}

TEST(SessionPath, RefusesNamesThatAreNoPlainFolder) {
    EXPECT_TRUE(SessionStore::path(std::string(64, 'a')));
    // Besides the length limit of 64, a name may not start with a dash, contain a blank, a slash
    // or two dots in a row, or use letters outside ASCII.
    for (const std::string& name : Texts{"", std::string(65, 'a'), "-a", "a b", "a/b", "a..b", "aé"}) {
        const auto path = SessionStore::path(name);
        ASSERT_FALSE(path) << name;
        EXPECT_EQ(path.error(), "bad app name \"" + name + '"');
    }
}

TEST_F(SessionFiles, KnowsWhatLiesInTheTemporaryDirectory) {
    const std::string inside = dir.write("tmp/a", "");
    // This name begins with the same text as the temporary directory, so comparing plain prefixes
    // would wrongly accept it.
    const std::string beside = dir.write("tmp2/a", "");
    const test::ScopedEnv temp("TMPDIR", dir.path("tmp/"));
    EXPECT_TRUE(is_under_temp_dir(inside));
    EXPECT_TRUE(is_under_temp_dir(dir.path("tmp")));
    EXPECT_FALSE(is_under_temp_dir(beside));
    // The dots must be resolved before the comparison, as the path starts inside but leads out.
    EXPECT_FALSE(is_under_temp_dir(dir.path("tmp/../tmp2/a")));
}

TEST_F(SessionFiles, SavesPrivatelyAndKeepsThePreviousSession) {
    // The folders a and b do not exist yet; the save has to create them.
    SessionStore nested(dir.path("a/b/session.json"), "fresh");
    nested.strip_paths = true;
    // There is no earlier file to keep, so no backup is reported.
    EXPECT_EQ(nested.save(SessionState("first")).value().backup, std::nullopt);
    const SessionState state = demo_session("nord");
    const SaveReport report = nested.save(state).value();
    EXPECT_EQ(report, (SaveReport{nested.main_path(), nested.backup_path(), dir.read("a/b/session.json").size(), 3}));
    EXPECT_EQ(nested.load().state, state);
    EXPECT_EQ(app_in(nested.backup_path()), "first");
    for (const std::string& path : {nested.main_path(), nested.backup_path()}) {
        struct stat status{};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        // Only the owner may read and write, and this holds for the backup as well as the main
        // file.
        EXPECT_EQ(status.st_mode & 0777, 0600u);
    }

    EXPECT_EQ(nested.clear(), (Texts{nested.main_path(), nested.backup_path()}));
    // Only files actually removed are listed, and clearing twice is no error.
    EXPECT_EQ(nested.clear(), Texts{});
    nested.keep_backup = false;
    ASSERT_TRUE(nested.save(state) && nested.save(state));
    // Two saves without backups leave one file, so no temporary file remains either.
    EXPECT_EQ(dir.list("a/b"), Texts{"session.json"});
}

TEST_F(SessionFiles, PythonReadsTheFileAndWritesItBack) {
    SessionState state = demo_session("nord");
    state.extra = Json::object({{"text", "\"é\U0001F600\\\n\x01"}, {"tiny", 1.5e-7}, {"huge", 1e22}});
    ASSERT_TRUE(store.save(state));
    // The saved file is piped to Python, whose assertions check the values, the final newline and
    // the time format. Its rewritten text has another layout and escapes non-ASCII characters, and
    // loading it must still give the same session.
    dir.write("session.json", test::run_python(R"(
import json, sys, time
text = sys.stdin.buffer.read()
session = json.loads(text)
assert text.endswith(b"\n}\n")
assert session["extra"] == {"text": '"\xe9\U0001F600\\\n\x01', "tiny": 1.5e-7, "huge": 1e22}
time.strptime(session["saved_at"], "%Y-%m-%dT%H:%M:%SZ")
print(json.dumps(session)))",
                                               dir.read("session.json")));
    store.strip_paths = true;
    EXPECT_EQ(store.load().state, state);
}

TEST_F(SessionFiles, RepairsWhatItSaves) {
    SessionState state("app");
    state.window.width = 1;
    // The lone byte is not valid UTF-8 and is stored as U+FFFD, after the folders are stripped.
    state.open_tabs = {{.id = "/home/u/caf\xe9"}};
    // JSON has no form for NaN, so it must be replaced before writing.
    state.views["v"].scroll_y = kNaN;
    state.extra = Json::object({{"token", "hidden"}});
    state.strip_paths = true;
    ASSERT_TRUE(store.save(state));
    EXPECT_EQ(session_summary(store.load().state),
              "200x640+80+60 theme=legacy tabs=1 active=caf\uFFFD scroll=0 sel=- dock=no");
    EXPECT_FALSE(dir.read("session.json").contains("hidden"));
}

TEST_F(SessionFiles, LoadFallsBackToTheBackupAndThenTheDefaults) {
    const std::string corrupt = "corrupt session file: unexpected end of JSON";
    // Valid as version 2, but with an unknown theme and an unusable dock, so each load of it adds
    // two warnings.
    const char* old = R"({"version": 2, "app": "old", "theme": "x", "dock": 1})";
    const std::string no_dock = "invalid dock layout dropped; rest of session kept";
    const std::string no_theme = R"(unknown theme "x" dropped)";
    const struct {
        // A null pointer means no file, while an empty text means an empty, hence corrupt, file.
        // The last two cases differ in this: an absent main file gives status missing even if the
        // backup is bad, while an unusable one gives defaults.
        const char* main;
        const char* backup;
        std::string line;
        std::string app;
        std::optional<std::string> source;
        Texts warnings;
    } cases[] = {
        // clang-format off
        {R"({"version": 3, "app": "new"})", old, "status=ok", "new", store.main_path(), {}},
        {R"({"version": 1, "app": "v1"})", old, "status=migrated migrated_from=v1", "v1", store.main_path(), {}},
        {old, nullptr, "status=migrated migrated_from=v2 warnings=2", "old", store.main_path(), {no_dock, no_theme}},
        {"[", old, "status=backup migrated_from=v2 warnings=4", "old", store.backup_path(),
         {corrupt, "recovered last good session from backup", no_dock, no_theme}},
        {nullptr, old, "status=backup migrated_from=v2 warnings=3", "old", store.backup_path(),
         {"main session missing; used backup", no_dock, no_theme}},
        {nullptr, nullptr, "status=missing warnings=1", "fresh", {}, {"no session file; using defaults"}},
        {nullptr, "", "status=missing warnings=2", "fresh", {},
         {"backup unusable: " + corrupt, "no session file; using defaults"}},
        {"{}", "", "status=defaults warnings=3", "fresh", {},
         {"missing/invalid version None", "backup unusable: " + corrupt, "using defaults"}},
        // clang-format on
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.line);
        // Removes the files of the previous case, which a null entry would otherwise leave in
        // place.
        store.clear();
        if (expected.main) {
            dir.write("session.json", expected.main);
        }
        if (expected.backup) {
            dir.write("session.json.bak", expected.backup);
        }
        const LoadReport report = store.load();
        EXPECT_EQ(load_status_line(report), expected.line);
        EXPECT_EQ(report.state.app, expected.app);
        EXPECT_EQ(report.source, expected.source);
        EXPECT_EQ(report.warnings, expected.warnings);
    }
    // Both files of the last case are still there and unusable, so this load reaches the defaults,
    // now supplied by the callback.
    store.defaults = [] { return SessionState("own"); };
    EXPECT_EQ(store.load().state.app, "own");
}

TEST_F(SessionFiles, ReadsOnlyRegularTextFilesWithinTheCap) {
    std::string text = R"({"version": 3, "app": "full"})";
    // Trailing blanks are valid JSON, so padding reaches the cap exactly; one byte more is
    // refused.
    text.resize(1'048'576, ' ');
    EXPECT_EQ(app_in(dir.write("full", text)), "full");
    EXPECT_EQ(app_in(dir.write("over", text + ' ')), "oversized session file (1048577 bytes)");
    EXPECT_TRUE(app_in(dir.path("none")).starts_with("unreadable: "));
    EXPECT_TRUE(app_in(dir.write("latin1", "\"\xe9\"")).starts_with("corrupt session file: "));
    // Opening a pipe without a writer can block, and /dev/zero never ends. Both must be turned
    // down by file type, not by trying to read them through.
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(app_in(dir.path("pipe")), "corrupt session file: not a regular file");
    EXPECT_EQ(app_in("/dev/zero"), "corrupt session file: not a regular file");
}

TEST_F(SessionFiles, NothingUnreadableReplacesAGoodFile) {
    ASSERT_TRUE(store.save(SessionState("first")) && store.save(SessionState("second")));
    // The texts alone take 2100 * 500 = 1,050,000 bytes, more than the cap of 1,048,576. The
    // refusal must come before the main file is touched.
    const auto refused = store.save(bulky("big", 2100));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().starts_with("session too large ("));
    EXPECT_TRUE(refused.error().ends_with(" bytes > 1048576 cap)"));
    EXPECT_EQ(app_in(store.main_path()), "second");

    // The second of these fits the cap only as long as it is compact.
    for (const std::string& main : {std::string("{"), to_compact_text(bulky("tight", 2050).to_json(""))}) {
        ASSERT_LE(main.size(), SESSION_SIZE_CAP);
        dir.write("session.json", main);
        // A main file that could not serve as a backup is replaced without being kept; otherwise
        // it would push out the good backup named first.
        EXPECT_EQ(store.save(SessionState("third")).value().backup, std::nullopt);
        EXPECT_EQ(app_in(store.main_path()), "third");
        EXPECT_EQ(app_in(store.backup_path()), "first");
    }
}

TEST_F(SessionFiles, AKilledSaveLeavesAWholeSession) {
    // The sessions differ in size as well as content, so a mixture of two writes would equal
    // neither.
    const SessionState states[] = {bulky("a", 2), bulky("b", 20)};
    for (unsigned round = 0; round < 25; ++round) {
        store.clear();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Ends the child if the test process dies first, since its loop would otherwise go on
            // saving.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (std::size_t turn = 0; store.save(states[turn % 2]); ++turn) {
            }
            // Leaves without running destructors, which would delete the directory the parent
            // still uses. It is reached only when a save fails, and the parent then sees a normal
            // exit instead of a signal.
            _exit(1);
        }
        // The backup appears with the second save. From then on both files must exist and be whole
        // at any moment.
        const bool started = test::eventually([&] { return access(store.backup_path().c_str(), F_OK) == 0; });
        // The delay grows from 0 to 9.6 milliseconds over the 25 rounds, so the kill hits
        // different points of a save.
        usleep(round * 400);
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped nothing writes to the files any more. The assertion comes
        // afterwards, so a failure leaves no child behind.
        waitpid(child, &status, 0);
        ASSERT_TRUE(started && WIFSIGNALED(status));

        for (const std::string& path : {store.main_path(), store.backup_path()}) {
            const auto found = SessionStore::read_file(false, path);
            ASSERT_TRUE(found) << found.error();
            EXPECT_TRUE(found->state == states[0] || found->state == states[1]);
        }
    }
}

TEST_F(SessionFiles, AutosaveWaitsForTheChangesToRest) {
    SessionSaver saver(store, 500);
    std::vector<SaveReport> heard;
    saver.on_saved = [&](const SaveReport& report) { heard.push_back(report); };
    saver.mark_dirty(SessionState("first"), 0);
    // Each change restarts the wait and replaces the pending session, so the save is due at 300 +
    // 500 = 800. The time of the first change stays 0.
    saver.mark_dirty(SessionState("second"), 300);
    EXPECT_EQ(saver.first_change(), 0.0);
    EXPECT_FALSE(saver.poll(799).value());
    // A clock value of NaN never makes a save due.
    EXPECT_FALSE(saver.poll(kNaN).value());
    const SaveReport report = saver.poll(800).value().value();
    EXPECT_FALSE(saver.poll(2000).value());
    // Nothing is pending after the save, so flushing writes nothing and reports no error.
    EXPECT_FALSE(saver.flush().value());

    EXPECT_EQ(app_in(store.main_path()), "second");
    EXPECT_EQ(heard, std::vector{report});
    EXPECT_EQ(saver.last_report(), report);
    EXPECT_EQ(saver.saves(), 1u);
    EXPECT_EQ(saver.first_change(), std::nullopt);

    for (const double debounce : {-1.0, kNaN}) {
        EXPECT_EQ(test::misuse_message([&] { return SessionSaver(store, debounce); }), "debounce_ms must be >= 0");
    }
}

TEST_F(SessionFiles, AFailedAutosaveLosesNothing) {
    ASSERT_TRUE(store.save(SessionState("old")));
    const std::string before = dir.read("session.json");
    SessionSaver saver(store, 0);
    saver.mark_dirty(SessionState("new"), 0);
    // The lambda ends the 100 byte limit right after the poll, so the checks and the later flush
    // can write normally.
    const auto failed = [&] {
        const test::FileSizeLimit limit(100);
        return saver.poll(0);
    }();
    // This is the error itself, not the empty result of a poll that had nothing to do.
    EXPECT_FALSE(failed);
    EXPECT_EQ(saver.saves(), 0u);
    EXPECT_EQ(dir.read("session.json"), before);
    // The failed save leaves neither a partial file nor a new backup.
    EXPECT_EQ(dir.list(), Texts{"session.json"});

    // The change was still pending, so the flush saves it without another mark_dirty.
    EXPECT_TRUE(saver.flush().value());
    EXPECT_EQ(app_in(store.main_path()), "new");
}

}  // namespace
}  // namespace kestro::session
