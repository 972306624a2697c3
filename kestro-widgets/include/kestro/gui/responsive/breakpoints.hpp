// Named ranges of container widths, and bounds on a container.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"

namespace kestro::responsive {

/// Both ends are inclusive, so a width such as 479.5 can lie between two neighbours.
struct Breakpoint {
    std::string name;
    double min_width = 0.0;
    std::optional<double> max_width;

    [[nodiscard]] static Result<Breakpoint> create(std::string name, double min_width, std::optional<double> max_width);
};

using Breakpoints = std::vector<Breakpoint>;

/// "xs", "sm", "md", "lg" and "xl".
const Breakpoints& default_breakpoints();

/// The set sorted by width, when it is not empty, its names are unique and no ranges overlap.
[[nodiscard]] Result<Breakpoints> validate_breakpoints(Breakpoints breakpoints);

[[nodiscard]] Result<std::size_t> breakpoint_index(const Breakpoints& breakpoints, std::string_view name);
std::vector<std::string> breakpoint_names(const Breakpoints& breakpoints);

/// The first whose range holds the width; null when there is none.
const Breakpoint* breakpoint_for_width(const Breakpoints& breakpoints, double width);

/// For the host to test its containers against; the layout itself does not consult it.
struct ContainerQuery {
    std::optional<double> min_width;
    std::optional<double> max_width;
    std::optional<double> min_height;
    std::optional<double> max_height;
    std::optional<double> min_aspect;
    std::optional<double> max_aspect;

    [[nodiscard]] Result<> validate() const;
};

}  // namespace kestro::responsive
