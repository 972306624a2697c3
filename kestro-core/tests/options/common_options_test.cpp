/*
 * Runs the command-line scan against two small app descriptions and compares the exit code, both
 * output streams, the options and the theme in force. A helper isolates a run by clearing the
 * theme and fixing the environment variable, then gathers the results in one record. The code
 * tells the endings apart: -1 when the app goes on, 0 after help, version or a theme list, and 2
 * after an error. The last test covers the stored options, where the first record wins.
 */
#include "kestro/options/common_options.hpp"

#include <sstream>

#include <gtest/gtest.h>

#include "kestro/testing/scoped_env.hpp"

namespace kestro {
namespace {

using Args = std::vector<std::string>;

// The trailing "=" in "--hold=" marks an app option that takes a value; "--dark" takes none, so
// "--dark=1" is an error.
const AppInfo kApp{"app", "1.2", "app options: NAME", {"--dark", "--hold="}, {"a", "b"}};
// Without log columns the app has no --logging, and without a usage text its help goes straight to
// the common options.
const AppInfo kBareApp{"bare", "1"};

struct Outcome {
    int code = -1;  ///< -1 when the run goes on
    std::string out;
    std::string err;
    CommonOptions options;
    const Theme* current = nullptr;
};

Outcome parse(const Args& args, const AppInfo& app = kApp, const std::optional<std::string>& env_theme = {}) {
    // Both guards last until the returned record is built, so current_theme() is read while the
    // run's own choice is in force. A caller that asked for it afterwards would ask too late.
    const ScopedTheme no_theme("");
    const test::ScopedEnv env("VELTRANO_THEME", env_theme);
    std::ostringstream out;
    std::ostringstream err;
    const auto parsed = parse_common_options(args, app, out, err);
    return {parsed ? -1 : parsed.error().code, out.str(), err.str(), parsed.value_or(CommonOptions{}), current_theme()};
}

TEST(CommonOptions, ReadsValuesInBothFormsAndPassesOnTheRest) {
    // The app's "--hold" takes "-5" although it starts with a dash, and the two words are passed
    // on joined as "--hold=-5". The later --verbose decides over --quiet. "--" is dropped and
    // shields the words after it, so the final --help reaches the app instead of printing the
    // usage.
    const Outcome run =
        parse({"--quiet", "Name", "--geometry", "+800x+600", "--interval=1e-3", "--hold", "-5", "-x", "--screenshot",
               "a.png", "--logging=x=y", "--dark", "--hold=", "--verbose", "--fullscreen", "--", "--help"});
    const CommonOptions expected{.app_args = {"Name", "--hold=-5", "-x", "--dark", "--hold=", "--help"},
                                 .screenshot = "a.png",
                                 .logging = "x=y",
                                 .interval = 0.001,
                                 .geometry = Geometry{800, 600},
                                 .verbosity = 1,
                                 .fullscreen = true};
    EXPECT_EQ(run.code, -1);
    EXPECT_EQ(run.options, expected);
    EXPECT_EQ(run.out + run.err, "");
    EXPECT_EQ(parse({}).options.interval, 5.0);
}

TEST(CommonOptions, GeometryAcceptsOnlySizesInRange) {
    EXPECT_EQ(parse_geometry("200x150"), (Geometry{200, 150}));
    EXPECT_EQ(parse_geometry("7680x4320"), (Geometry{7680, 4320}));
    // Both limits belong to the range, so each near miss is one pixel outside it: 199 and 7681 for
    // the width, 149 and 4321 for the height.
    for (const auto* text : {"199x150", "200x149", "7681x150", "200x4321", "x600", "800x", "-800x600", "800x600x1"}) {
        EXPECT_FALSE(parse_geometry(text)) << text;
    }
}

TEST(CommonOptions, TheFirstErrorIsPrintedWithTheUsage) {
    // The scan stops at its first error, so the --help after "--bogus" has no effect. Names must
    // match in full: "--darkness" is not "--dark". A common option does not swallow a following
    // long option as its value, hence "--interval --verbose" lacks its seconds, and an empty
    // "--screenshot=" counts as missing.
    const std::pair<Args, std::string> cases[] = {
        {{"--bogus", "--help"}, "unknown option --bogus"},
        {{"--darkness"}, "unknown option --darkness"},
        {{"--dark=1"}, "unknown option --dark=1"},
        {{"--quiet=1"}, "unknown option --quiet=1"},
        {{"--hold"}, "--hold needs a value"},
        {{"--geometry"}, "--geometry needs WxH"},
        {{"--geometry=800X600"}, "invalid --geometry '800X600' (want WxH, 200x150..7680x4320)"},
        {{"--interval", "--verbose"}, "--interval needs seconds"},
        {{"--interval", "0"}, "invalid --interval '0' (must be a finite number > 0)"},
        {{"--interval=inf"}, "invalid --interval 'inf' (must be a finite number > 0)"},
        {{"--interval=nan"}, "invalid --interval 'nan' (must be a finite number > 0)"},
        {{"--screenshot="}, "--screenshot needs a file"},
        {{"--logging"}, "--logging needs a file"},
    };
    for (const auto& [args, message] : cases) {
        const Outcome run = parse(args);
        EXPECT_EQ(run.code, 2) << message;
        EXPECT_EQ(run.err, "error: " + message + "\n" + usage_text(kApp) + "\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_TRUE(parse({"--logging", "a"}, kBareApp).err.starts_with("error: --logging not supported by this app\n"));
}

TEST(CommonOptions, HelpAndVersionEndTheScan) {
    // The scan ends at the help option, so the unknown option behind it is not reported and the
    // code stays 0.
    const Outcome help = parse({"-h", "--bogus"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(
        help.out.starts_with("usage: app [common options] [app options]\napp options: NAME\ncommon options:\n"));
    EXPECT_TRUE(help.out.contains("\n\n  --logging FILE.csv     CSV log (append; header timestamp,app,event,a,b)\n"));

    const std::string bare = parse({"--help"}, kBareApp).out;
    EXPECT_TRUE(bare.starts_with("usage: bare [common options] [app options]\ncommon options:\n"));
    EXPECT_TRUE(bare.ends_with("\n\n  --logging/--interval   not supported by this app (see README)\n"));

    const Outcome version = parse({"--version", "--bogus"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "app 1.2\n");
}

TEST(CommonOptions, TheCommandLineChoosesTheThemeBeforeTheEnvironment) {
    // A theme on the command line keeps the environment from being judged, so "unknown" there does
    // no harm. Names are looked up after the scan: the last one given wins, the earlier
    // "--theme=unknown" is forgiven, and a bare "--theme" at the end does not undo "nord".
    const struct {
        Args args;
        std::string env;
        std::string_view key;
    } cases[] = {
        {{}, "", ""},
        {{}, "nord", "nord"},
        {{"--theme", "dracula"}, "unknown", "dracula"},
        {{"--theme=unknown", "--theme=nord", "--theme"}, "", "nord"},
    };
    for (const auto& [args, env, key] : cases) {
        const Outcome run = parse(args, kApp, env);
        EXPECT_EQ(run.code, -1) << key;
        EXPECT_EQ(run.options.theme, find_theme(key)) << key;
        EXPECT_EQ(run.current, find_theme(key)) << key;
    }
}

TEST(CommonOptions, ABareOrUnknownThemeListsTheThemes) {
    // "--fullscreen" is not taken as a theme name, so the option counts as bare and asks for the
    // list, even though the environment names a theme.
    const Outcome list = parse({"--theme", "--fullscreen"}, kApp, "nord");
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(list.out, theme_list_text());

    EXPECT_EQ(parse({"--theme="}).err, "error: unknown theme ''\n" + theme_list_text());
    // Theme names are case-sensitive, and a bad one from the environment ends the run just as one
    // from the command line does.
    const Outcome unknown = parse({}, kApp, "Nord");
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.err, "error: unknown theme 'Nord'\n" + theme_list_text());
}

TEST(CommonOptions, OnlyTheFirstRecordIsStored) {
    // Starts from an empty store, without which an earlier record would make both calls below
    // ineffective.
    const ScopedCommonOptions store;
    EXPECT_EQ(common_options(), nullptr);
    set_common_options({.verbosity = 1});
    set_common_options({.verbosity = -1});
    EXPECT_EQ(common_options()->verbosity, 1);
}

}  // namespace
}  // namespace kestro
