#include "kestro/options/common_options.hpp"

#include <atomic>
#include <cmath>
#include <ostream>
#include <span>

#include <fmt/core.h>

#include "kestro/base/env.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/result.hpp"
#include "kestro/base/text.hpp"

namespace kestro {
namespace {

constexpr Geometry kSmallestWindow{200, 150};
constexpr Geometry kLargestWindow{7680, 4320};

constexpr std::string_view kCommonOptionsHelp =
    "common options:\n"
    "  --help                 show this help and exit 0 (no GUI)\n"
    "  --version              print app name + version and exit 0\n"
    "  --theme <name>         color theme (bare --theme lists themes, exit 0)\n"
    "  --theme=<name>         same; VELTRANO_THEME env fallback, CLI wins\n"
    "  --geometry WxH         window size, 200x150..7680x4320\n"
    "  --fullscreen           fullscreen window\n"
    "  --screenshot FILE.png  capture own window after settle, then exit\n"
    "  --verbose / --quiet    log verbosity\n"
    "\n";

constinit std::atomic<const CommonOptions*> stored_options = nullptr;

std::unexpected<ExitRequest> exit_with(int code) {
    return std::unexpected(ExitRequest{code});
}

/// One pass over the arguments, from left to right.
class Parser {
public:
    Parser(std::span<const std::string> args, const AppInfo& app, std::ostream& out, std::ostream& err)
        : rest_(args), app_(app), out_(out), err_(err) {}

    std::expected<CommonOptions, ExitRequest> parse() {
        while (!rest_.empty()) {
            const std::string& arg = take_next();
            if (arg == "--") {
                options_.app_args.insert(options_.app_args.end(), rest_.begin(), rest_.end());
                break;
            }
            if (arg == "-h" || arg == "--help") {
                out_ << usage_text(app_);
                return exit_with(0);
            }
            if (arg == "--version") {
                out_ << app_.name << ' ' << app_.version << '\n';
                return exit_with(0);
            }
            if (const Result<> read = read_argument(arg); !read) {
                err_ << fmt::format("error: {}\n{}\n", read.error(), usage_text(app_));
                return exit_with(kUsageExitCode);
            }
        }
        return finish_with_theme();
    }

private:
    const std::string& take_next() {
        const std::string& arg = rest_.front();
        rest_ = rest_.subspan(1);
        return arg;
    }

    /// What follows the "=", or else the next argument unless that is an option.
    std::optional<std::string> take_value(const std::string& arg) {
        if (const std::size_t equals = arg.find('='); equals != std::string::npos) {
            return arg.substr(equals + 1);
        }
        if (rest_.empty() || rest_.front().starts_with("--")) {
            return std::nullopt;
        }
        return take_next();
    }

    Result<> read_argument(const std::string& arg) {
        const std::string name = arg.substr(0, arg.find('='));
        if (!arg.starts_with("--")) {
            options_.app_args.push_back(arg);
        } else if (arg == "--quiet") {
            options_.verbosity = -1;
        } else if (arg == "--verbose") {
            options_.verbosity = 1;
        } else if (arg == "--fullscreen") {
            options_.fullscreen = true;
        } else if (name == "--theme") {
            read_theme(take_value(arg));
        } else if (name == "--geometry") {
            return read_geometry(take_value(arg));
        } else if (name == "--interval") {
            return read_interval(take_value(arg));
        } else if (name == "--screenshot") {
            return read_path(name, take_value(arg), options_.screenshot);
        } else if (name == "--logging") {
            return app_.log_columns.empty() ? failure("--logging not supported by this app")
                                            : read_path(name, take_value(arg), options_.logging);
        } else {
            return read_app_option(arg);
        }
        return {};
    }

    void read_theme(const std::optional<std::string>& name) {
        theme_requested_ = true;
        if (name) {
            theme_name_ = name;
        }
    }

    Result<> read_geometry(const std::optional<std::string>& value) {
        if (!value) {
            return failure("--geometry needs WxH");
        }
        options_.geometry = parse_geometry(*value);
        if (!options_.geometry) {
            return failure(fmt::format("invalid --geometry '{}' (want WxH, 200x150..7680x4320)", *value));
        }
        return {};
    }

    Result<> read_interval(const std::optional<std::string>& value) {
        if (!value) {
            return failure("--interval needs seconds");
        }
        options_.interval = parse_f64(*value).value_or(0.0);
        if (!std::isfinite(options_.interval) || options_.interval <= 0.0) {
            return failure(fmt::format("invalid --interval '{}' (must be a finite number > 0)", *value));
        }
        return {};
    }

    static Result<> read_path(std::string_view name, const std::optional<std::string>& value,
                              std::optional<std::string>& path) {
        if (!value || value->empty()) {
            return failure(fmt::format("{} needs a file", name));
        }
        path = value;
        return {};
    }

    Result<> read_app_option(const std::string& arg) {
        for (const std::string& option : app_.options) {
            if (option.ends_with('=') ? arg.starts_with(option) : arg == option) {
                options_.app_args.push_back(arg);
                return {};
            }
            if (option == arg + '=') {
                const std::optional<std::string> value = take_value(arg);
                if (!value) {
                    return failure(fmt::format("{} needs a value", arg));
                }
                options_.app_args.push_back(option + *value);
                return {};
            }
        }
        return failure(fmt::format("unknown option {}", arg));
    }

    std::expected<CommonOptions, ExitRequest> finish_with_theme() {
        if (!theme_requested_) {
            theme_name_ = env_value("VELTRANO_THEME");
            if (!theme_name_ || theme_name_->empty()) {
                return options_;
            }
        }
        if (!theme_name_) {
            out_ << theme_list_text();
            return exit_with(0);
        }
        options_.theme = find_theme(*theme_name_);
        if (options_.theme == nullptr) {
            err_ << fmt::format("error: unknown theme '{}'\n", *theme_name_) << theme_list_text();
            return exit_with(kUsageExitCode);
        }
        set_current_theme(*options_.theme);
        return options_;
    }

    std::span<const std::string> rest_;
    const AppInfo& app_;
    std::ostream& out_;
    std::ostream& err_;
    CommonOptions options_;
    bool theme_requested_ = false;
    std::optional<std::string> theme_name_;
};

}  // namespace

std::expected<CommonOptions, ExitRequest> parse_common_options(const std::vector<std::string>& args, const AppInfo& app,
                                                               std::ostream& out, std::ostream& err) {
    return Parser(args, app, out, err).parse();
}

std::string usage_text(const AppInfo& app) {
    std::string text = fmt::format("usage: {} [common options] [app options]\n", app.name);
    if (!app.usage.empty()) {
        text += app.usage + '\n';
    }
    text += kCommonOptionsHelp;
    if (app.log_columns.empty()) {
        return text + "  --logging/--interval   not supported by this app (see README)\n";
    }
    return text + fmt::format(
                      "  --logging FILE.csv     CSV log (append; header timestamp,app,event,{})\n"
                      "  --interval SECONDS     logging sample interval (default 5, must be > 0)\n",
                      join(app.log_columns, ","));
}

std::optional<Geometry> parse_geometry(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const Geometry size{parse_int<std::uint32_t>(text.substr(0, cross)).value_or(0),
                        parse_int<std::uint32_t>(text.substr(cross + 1)).value_or(0)};
    const bool in_range = size.width >= kSmallestWindow.width && size.width <= kLargestWindow.width &&
                          size.height >= kSmallestWindow.height && size.height <= kLargestWindow.height;
    return in_range ? std::optional(size) : std::nullopt;
}

void set_common_options(CommonOptions options) {
    // The stored record is never freed, so that it can be read until the very end of the process.
    const auto* record = new CommonOptions(std::move(options));
    const CommonOptions* none = nullptr;
    if (!stored_options.compare_exchange_strong(none, record)) {
        delete record;
    }
}

const CommonOptions* common_options() {
    return stored_options.load();
}

ScopedCommonOptions::ScopedCommonOptions() : previous_(stored_options.exchange(nullptr)) {}

ScopedCommonOptions::~ScopedCommonOptions() {
    delete stored_options.exchange(previous_);
}

}  // namespace kestro
