// The command-line options that every application of the toolkit understands.
#pragma once

#include <cstdint>
#include <expected>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/style/theme.hpp"

namespace kestro {

/// A window's size in pixels.
struct Geometry {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool operator==(const Geometry&) const = default;
};

struct CommonOptions {
    /// What is left for the application, in order. Its options come with their values attached: "--hold=5".
    std::vector<std::string> app_args;
    std::optional<std::string> screenshot;
    std::optional<std::string> logging;
    const Theme* theme = nullptr;
    double interval = 5.0;  ///< seconds between the log's samples
    std::optional<Geometry> geometry;
    int verbosity = 0;  ///< -1 is quiet, 1 verbose
    bool fullscreen = false;

    bool operator==(const CommonOptions&) const = default;
};

/// How an application describes itself to the parser.
struct AppInfo {
    std::string name;
    std::string version;
    std::string usage;                     ///< its own line of the help text, or empty
    std::vector<std::string> options;      ///< a name that ends in "=" takes a value
    std::vector<std::string> log_columns;  ///< none when it cannot log
};

/// The parser has printed all there is to say, and the caller should end the process with this code.
struct ExitRequest {
    int code = 0;
};

inline constexpr int kUsageExitCode = 2;

/// `args` come without the program's name. Help, version and theme list go to `out`, usage errors to `err`.
/// A theme chosen by --theme or `VELTRANO_THEME` becomes the current one.
[[nodiscard]] std::expected<CommonOptions, ExitRequest> parse_common_options(const std::vector<std::string>& args,
                                                                             const AppInfo& app, std::ostream& out,
                                                                             std::ostream& err);

std::string usage_text(const AppInfo& app);

/// "WxH", from 200x150 to 7680x4320.
std::optional<Geometry> parse_geometry(std::string_view text);

/// Keeps the options for the life of the process. Only the first call has an effect.
void set_common_options(CommonOptions options);

/// Null before `set_common_options`.
const CommonOptions* common_options();

/// For tests: the store is empty, and can be set anew, until the scope ends.
class [[nodiscard]] ScopedCommonOptions {
public:
    ScopedCommonOptions();
    ScopedCommonOptions(const ScopedCommonOptions&) = delete;
    ScopedCommonOptions& operator=(const ScopedCommonOptions&) = delete;
    ~ScopedCommonOptions();

private:
    const CommonOptions* previous_;
};

}  // namespace kestro
