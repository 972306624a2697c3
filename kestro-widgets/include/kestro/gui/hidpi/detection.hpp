// Finding the scale that the user or the desktop asks for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kestro/base/env.hpp"
#include "kestro/base/result.hpp"

namespace kestro::hidpi {

struct ResolvedScale {
    double scale = 1.0;
    std::string source = "default";
};

/// The first that gives a scale wins: the command line (unless it says "auto"), `VELTRANO_SCALE`, the GDK factor,
/// `GDK_SCALE`, Xft.dpi, `GDK_DPI_SCALE`. A bad value is an error in the first two and is skipped in the others.
[[nodiscard]] Result<ResolvedScale> resolve_scale(std::optional<std::string_view> cli_scale, const EnvGetter& env,
                                                  std::optional<double> xft_dpi,
                                                  std::optional<double> gdk_scale_factor);

/// The first numeric Xft.dpi in a resource listing, if it is positive.
std::optional<double> parse_xft_dpi(std::string_view text);

/// Asks `xrdb`, and waits for it.
std::optional<double> query_xft_dpi();

}  // namespace kestro::hidpi
