// A declarative layout: items, breakpoints and one arrangement for each breakpoint.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kestro/base/result.hpp"
#include "kestro/gui/responsive/breakpoints.hpp"
#include "kestro/gui/responsive/solvers.hpp"

namespace kestro::responsive {

/// The arrangement at one breakpoint. It is checked only when it is used.
struct LayoutVariant {
    std::string mode;  ///< "stack", "flow" or "grid"
    double gap = kDefaultGap;
    double padding = 0.0;

    StackDirection direction = StackDirection::Row;
    StackAlign align = StackAlign::Stretch;
    StackJustify justify = StackJustify::Start;

    std::optional<std::size_t> columns;
    std::optional<double> min_column_width;
    std::optional<double> row_height;
    std::optional<std::vector<double>> tracks;

    std::optional<std::vector<std::string>> order;  ///< every item's id once, the hidden ones too
    std::vector<std::string> hidden;
    std::map<std::string, std::size_t> spans;  ///< in place of the items' own
};

/// By breakpoint name.
using LayoutVariants = std::map<std::string, LayoutVariant>;

/// The layout of one container, resolved again whenever its size changes.
class ResponsiveSpec {
public:
    /// A given breakpoint set is used as it is: pass one that `validate_breakpoints` returned. `hysteresis` is how
    /// many pixels the width may leave the current breakpoint's range before its neighbour takes over.
    [[nodiscard]] static Result<ResponsiveSpec> create(std::vector<LayoutItem> items, LayoutVariants variants,
                                                       std::optional<Breakpoints> breakpoints = std::nullopt,
                                                       OverflowPolicy overflow = OverflowPolicy::Report,
                                                       double hysteresis = 0.0);

    /// One layout, without a spec, for the named breakpoint or else the width's. A breakpoint without a variant
    /// borrows the nearest narrower one, or else the nearest wider one; a width in no breakpoint takes the first.
    [[nodiscard]] static Result<ResolvedLayout> layout_at(const std::vector<LayoutItem>& items, double width,
                                                          double height, const LayoutVariants& variants,
                                                          const Breakpoints& breakpoints = default_breakpoints(),
                                                          OverflowPolicy overflow = OverflowPolicy::Report,
                                                          std::optional<std::string> breakpoint = std::nullopt);

    /// Nothing when the size is unchanged, so that `last_layout` still holds.
    [[nodiscard]] Result<std::optional<ResolvedLayout>> resolve(double width, double height);

    const std::vector<LayoutItem>& items() const { return items_; }
    const Breakpoints& breakpoints() const { return breakpoints_; }
    const LayoutVariants& variants() const { return variants_; }
    double hysteresis() const { return hysteresis_; }
    OverflowPolicy overflow() const { return overflow_; }

    /// Width and height; absent at first and after a layout has failed.
    const std::optional<std::pair<double, double>>& last_size() const { return last_size_; }
    const std::optional<ResolvedLayout>& last_layout() const { return last_layout_; }
    std::optional<std::string> current_breakpoint() const;

    /// Layouts computed, and calls answered with "unchanged".
    std::size_t resolve_count() const { return resolve_count_; }
    std::size_t cache_hits() const { return cache_hits_; }

private:
    ResponsiveSpec() = default;

    std::optional<std::size_t> choose_breakpoint(double width) const;

    std::vector<LayoutItem> items_;
    Breakpoints breakpoints_;
    LayoutVariants variants_;
    double hysteresis_ = 0.0;
    OverflowPolicy overflow_ = OverflowPolicy::Report;
    std::optional<std::pair<double, double>> last_size_;
    std::optional<ResolvedLayout> last_layout_;
    std::optional<std::size_t> current_;  ///< an index into `breakpoints_`
    std::size_t resolve_count_ = 0;
    std::size_t cache_hits_ = 0;
};

}  // namespace kestro::responsive
