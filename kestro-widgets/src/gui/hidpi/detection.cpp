/*
 * Decides which scale to use and records where it came from. The command line goes first, then the
 * environment variable, then hints from the desktop, and last the default. An explicit setting
 * that cannot be used is an error, whereas an unusable hint is passed over.
 */
#include "kestro/gui/hidpi/detection.hpp"

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/process.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/gui/hidpi/scale_model.hpp"

namespace kestro::hidpi {
namespace {

constexpr std::string_view kScaleVariable = "VELTRANO_SCALE";
constexpr std::string_view kDpiResource = "Xft.dpi:";
constexpr double kUnscaledDpi = 96.0;

Result<ResolvedScale> requested_scale(std::string_view text, std::string_view source) {
    const Result<std::optional<double>> scale = parse_scale(text);
    if (!scale) {
        return failure(scale.error());
    }
    // Blank text parses to no value and means 1.0 here, still credited to its source.
    return ResolvedScale{scale->value_or(1.0), std::string(source)};
}

}  // namespace

Result<ResolvedScale> resolve_scale(std::optional<std::string_view> cli_scale, const EnvGetter& env,
                                    std::optional<double> xft_dpi, std::optional<double> gdk_scale_factor) {
    // "auto", in any case and with spaces around it, counts as if no scale had been given.
    if (cli_scale && to_lower(trim(*cli_scale)) != "auto") {
        return requested_scale(*cli_scale, "--scale");
    }
    if (const std::string text = env(kScaleVariable).value_or(""); !text.empty()) {
        return requested_scale(text, kScaleVariable);
    }
    // NaN stands for a missing or unreadable hint, which the validity check below has to reject.
    const auto number_in = [&](std::string_view name) { return parse_f64(env(name).value_or("")).value_or(kNaN); };
    // The order is the order of precedence. A DPI of 144 gives 144 / 96 = 1.5.
    const ResolvedScale hints[] = {
        {gdk_scale_factor.value_or(kNaN), "gdk-scale-factor"},
        {number_in("GDK_SCALE"), "GDK_SCALE"},
        {xft_dpi.value_or(kNaN) / kUnscaledDpi, "Xft.dpi/96"},
        {number_in("GDK_DPI_SCALE"), "GDK_DPI_SCALE(font-only-hint)"},
    };
    for (const ResolvedScale& hint : hints) {
        if (is_valid_scale(hint.scale)) {
            return hint;
        }
    }
    return ResolvedScale{};
}

std::optional<double> parse_xft_dpi(std::string_view text) {
    for (const std::string_view line : lines(text)) {
        if (!line.starts_with(kDpiResource)) {
            continue;
        }
        // A line whose number cannot be read is skipped in favour of a later one, but a readable
        // number that is not positive ends the search with nothing.
        if (const std::optional<double> dpi = parse_f64(trim(line.substr(kDpiResource.size())))) {
            return *dpi > 0.0 ? dpi : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<double> query_xft_dpi() {
    // Without a display there is no X server to ask, so no process is started.
    if (!env_value("DISPLAY")) {
        return std::nullopt;
    }
    return parse_xft_dpi(run_command({"xrdb", "-query"}).stdout_text);
}

}  // namespace kestro::hidpi
