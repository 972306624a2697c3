// Paper, margins and the box that is left for content. All lengths are points, of 1/72 inch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kestro/base/result.hpp"

namespace kestro::printing {

/// In portrait terms.
struct PageSize {
    std::string name;
    double width_pt = 0.0;
    double height_pt = 0.0;

    [[nodiscard]] static Result<PageSize> create(std::string name, double width_pt, double height_pt);
    [[nodiscard]] static Result<PageSize> custom(double width_pt, double height_pt);
    [[nodiscard]] static Result<PageSize> custom_mm(double width_mm, double height_mm);
};

/// A4, A5, Legal or Letter, in any case.
[[nodiscard]] Result<PageSize> page_size_named(std::string_view name);

struct Margins {
    double top = 54.0;
    double right = 54.0;
    double bottom = 54.0;
    double left = 54.0;

    [[nodiscard]] static Result<Margins> create(double top, double right, double bottom, double left);
    [[nodiscard]] static Result<Margins> from_mm(double top, double right, double bottom, double left);
};

/// Every setup that these functions give leaves room for content.
struct PageSetup {
    PageSize size;
    Margins margins;
    double dpi = 300.0;
    double header_height = 20.0;  ///< reserved below the top margin
    double footer_height = 20.0;  ///< reserved above the bottom margin
    bool landscape = false;

    [[nodiscard]] static Result<PageSetup> create(PageSize size, bool landscape, const Margins& margins, double dpi,
                                                  double header_height, double footer_height);
    [[nodiscard]] static Result<PageSetup> with_defaults(PageSize size, bool landscape);
    [[nodiscard]] static Result<PageSetup> named(std::string_view name, bool landscape);
    static PageSetup a4();

    [[nodiscard]] Result<PageSetup> with_landscape(bool turned) const;
    [[nodiscard]] Result<PageSetup> with_size(PageSize paper) const;

    double page_width() const { return landscape ? size.height_pt : size.width_pt; }
    double page_height() const { return landscape ? size.width_pt : size.height_pt; }
    double content_width() const { return page_width() - margins.left - margins.right; }
    double content_height() const {
        return page_height() - margins.top - margins.bottom - header_height - footer_height;
    }

    /// The page's width and height at the given resolution, or at the setup's own.
    [[nodiscard]] Result<std::pair<std::int64_t, std::int64_t>> pixel_size(std::optional<double> at_dpi = {}) const;
    std::string summary() const;
};

}  // namespace kestro::printing
