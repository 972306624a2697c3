// Checking that targets are large enough, and far enough apart, for a finger.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kestro/base/rect.hpp"

namespace kestro::touch {

struct TouchTarget {
    std::string name;
    RectF rect;
};

struct TargetReport {
    std::string name;
    std::vector<std::string> problems;
    RectF rect;
    RectF hit_rect;  ///< `rect` grown about its centre to the minimum size

    bool ok() const { return problems.empty(); }
};

struct AuditSummary {
    std::size_t passed = 0;
    std::size_t failed = 0;
};

/// One report for each target, in their order. Targets that touch count as overlapping; a `min_spacing` of 0
/// asks for nothing more.
std::vector<TargetReport> audit_targets(std::span<const TouchTarget> targets, double min_size, double min_spacing,
                                        std::optional<RectF> container = std::nullopt);

AuditSummary audit_summary(std::span<const TargetReport> reports);

/// Whether it reaches past the viewport's right or bottom edge.
bool extends_beyond(const RectF& rect, double viewport_width, double viewport_height);

}  // namespace kestro::touch
