/*
 * Turns a command line into one widget run. The common parser goes first, `parse_request` sorts
 * the arguments it leaves, and `carry_out` reads the CSV data, stores the common options and
 * starts the widget. Usage errors are printed here and give exit code 2. Other failures travel
 * back as errors, which `run_viewer` prints and turns into 1, while `run_fixed_widget` leaves them
 * to its caller.
 */
#include "kestro/viewer/command_line.hpp"

#include <iostream>

#include <fmt/core.h>

#include "kestro/base/files.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/market/csv_text.hpp"
#include "kestro/options/common_options.hpp"
#include "kestro/widget/registry.hpp"

#include "viewer/stage.hpp"

namespace kestro::viewer {
namespace {

constexpr const char* kVersion = "0.1.0";
// Matched with the "=" included. `--hold 5` works too, because the common parser hands it on
// joined as `--hold=5`.
constexpr std::string_view kHoldOption = "--hold=";
constexpr std::string_view kCsvOption = "--csv=";

/// What the common parser left for the viewer.
struct Request {
    WidgetRun run;
    // Kept apart from `run.name`, so that a second name and a missing one can both be told.
    std::optional<std::string> name;
    // Just the path: `carry_out` reads the file and puts its text into `run.csv`.
    std::optional<std::string> csv_path;
    bool list = false;
};

// Whether the program takes a widget name. With `None`, `--list` is refused as well.
enum class Names { One, None };

// Starts from `defaults` and overwrites what the arguments give, so a later `--hold` or `--csv`
// replaces an earlier one. The test for `Names::None` must stay between the shared options and
// `--list`, or a program with a fixed widget would accept `--list`.
Result<Request> parse_request(WidgetRun defaults, const std::vector<std::string>& args, Names names) {
    Request request{std::move(defaults)};
    for (const std::string& arg : args) {
        if (arg == "--dark") {
            request.run.dark = true;
        } else if (arg.starts_with(kHoldOption)) {
            // An empty result means that the text was no valid number, as with "5s" or "-1". It
            // must be refused here, since an empty hold would later mean running without an end.
            request.run.hold = parse_int<std::uint64_t>(arg.substr(kHoldOption.size()));
            if (!request.run.hold) {
                return failure("--hold needs seconds");
            }
        } else if (arg.starts_with(kCsvOption)) {
            request.csv_path = arg.substr(kCsvOption.size());
        } else if (names == Names::None) {
            return failure(fmt::format("unexpected argument '{}'", arg));
        } else if (arg == "--list") {
            request.list = true;
        } else if (request.name) {
            return failure("only one widget name");
        } else {
            request.name = arg;
        }
    }
    return request;
}

int usage_error(std::string_view message) {
    std::cerr << "error: " << message << '\n';
    return kUsageExitCode;
}

// Reads the data before it stores the options, so an unreadable file leaves nothing stored.
Result<int> carry_out(Request request, CommonOptions options) {
    if (request.csv_path) {
        const std::string& path = *request.csv_path;
        auto text = is_gzip_path(path) ? read_csv_file(path) : read_csv_text(path);
        if (!text) {
            return failure(csv_error_text(path, text.error()));
        }
        request.run.csv = std::move(*text);
    }
    // Must come before `run_widget`, which takes its options from this store.
    set_common_options(std::move(options));
    return run_widget(std::move(request.run));
}

}  // namespace

int run_viewer(const std::vector<std::string>& args) {
    const AppInfo app{
        .name = "kestro-demo",
        .version = kVersion,
        .usage = "app options: <WidgetName> [--dark] [--hold SECS] [--csv FILE] [--list]",
        .options = {"--dark", "--list", "--hold=", "--csv="},
        .log_columns = log_columns(),
    };
    const auto options = parse_common_options(args, app, std::cout, std::cerr);
    if (!options) {
        return options.error().code;
    }
    auto request = parse_request({}, options->app_args, Names::One);
    if (!request) {
        return usage_error(request.error());
    }
    // Comes before the check for a name, so `--list` needs none, and before any connection to a
    // display.
    if (request->list) {
        for (const std::string_view name : registry_names()) {
            std::cout << name << '\n';
        }
        // A full disk or a closed output must not pass for a complete list.
        if (!std::cout.flush()) {
            std::cerr << "kestro-demo: cannot write the list to standard output\n";
            return 1;
        }
        return 0;
    }
    if (!request->name) {
        return usage_error("no widget name\n" + usage_text(app));
    }
    // Copied while `request` is still whole, since the next line moves it away.
    request->run.name = *request->name;
    const auto code = carry_out(std::move(*request), *options);
    // An exit code comes with its message already printed, so just an error is printed here.
    if (!code) {
        std::cerr << "kestro-demo: " << code.error() << '\n';
    }
    return code.value_or(1);
}

Result<int> run_fixed_widget(WidgetRun run, const std::vector<std::string>& args) {
    // Stored options mean that a command line was handled before, so `args` is not looked at.
    if (common_options()) {
        return run_widget(std::move(run));
    }
    const AppInfo app{
        .name = run.name,
        .version = kVersion,
        .usage = "app options: [--dark] [--hold SECS] [--csv FILE]",
        .options = {"--dark", "--hold=", "--csv="},
        .log_columns = log_columns(),
    };
    const auto options = parse_common_options(args, app, std::cout, std::cerr);
    if (!options) {
        return options.error().code;
    }
    auto request = parse_request(std::move(run), options->app_args, Names::None);
    if (!request) {
        return usage_error(request.error());
    }
    return carry_out(std::move(*request), *options);
}

// Leaves out the program's name, which `run_viewer` puts in front when it prints the error.
std::string csv_error_text(std::string_view path, std::string_view error) {
    return fmt::format("--csv {}: {}", path, error);
}

}  // namespace kestro::viewer
