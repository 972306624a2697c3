#include "kestro/gui/printing/page_setup.hpp"

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"

#include "gui/printing/length_checks.hpp"

namespace kestro::printing {
namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kPointsPerMm = kPointsPerInch / 25.4;

constexpr struct {
    const char* name;
    double width;
    double height;
} kPapers[] = {
    {"Letter", 612.0, 792.0},
    {"Legal", 612.0, 1008.0},
    {"A4", 595.28, 841.89},
    {"A5", 419.53, 595.28},
};

/// The value, unless one of the checks failed.
template <typename T>
Result<T> checked(T value, std::initializer_list<Result<>> checks) {
    for (const Result<>& check : checks) {
        if (!check) {
            return failure(check.error());
        }
    }
    return value;
}

Result<> check_content_area(const PageSetup& setup) {
    if (setup.content_width() > 0 && setup.content_height() > 0) {
        return {};
    }
    return failure(fmt::format("margins/header/footer leave no content area ({}x{}pt page)",
                               format_fixed(setup.page_width(), 1), format_fixed(setup.page_height(), 1)));
}

Result<PageSetup> validated(const PageSetup& setup) {
    return checked(setup, {check_positive("dpi", setup.dpi), check_non_negative("header_height", setup.header_height),
                           check_non_negative("footer_height", setup.footer_height), check_content_area(setup)});
}

}  // namespace

Result<PageSize> PageSize::create(std::string name, double width_pt, double height_pt) {
    if (trim(name).empty()) {
        return failure("page size needs a name");
    }
    return checked(PageSize{std::move(name), width_pt, height_pt},
                   {check_positive("width_pt", width_pt), check_positive("height_pt", height_pt)});
}

Result<PageSize> PageSize::custom(double width_pt, double height_pt) {
    return create("Custom", width_pt, height_pt);
}

Result<PageSize> PageSize::custom_mm(double width_mm, double height_mm) {
    return custom(width_mm * kPointsPerMm, height_mm * kPointsPerMm);
}

Result<PageSize> page_size_named(std::string_view name) {
    for (const auto& paper : kPapers) {
        if (equals_ignore_ascii_case(trim(name), paper.name)) {
            return PageSize{paper.name, paper.width, paper.height};
        }
    }
    return failure(fmt::format("unknown page size {} (want a4/a5/legal/letter or custom)", quote(name)));
}

Result<Margins> Margins::create(double top, double right, double bottom, double left) {
    return checked(Margins{top, right, bottom, left},
                   {check_non_negative("margin top", top), check_non_negative("margin right", right),
                    check_non_negative("margin bottom", bottom), check_non_negative("margin left", left)});
}

Result<Margins> Margins::from_mm(double top, double right, double bottom, double left) {
    return create(top * kPointsPerMm, right * kPointsPerMm, bottom * kPointsPerMm, left * kPointsPerMm);
}

Result<PageSetup> PageSetup::create(PageSize size, bool landscape, const Margins& margins, double dpi,
                                    double header_height, double footer_height) {
    return validated({std::move(size), margins, dpi, header_height, footer_height, landscape});
}

Result<PageSetup> PageSetup::with_defaults(PageSize size, bool landscape) {
    return validated({.size = std::move(size), .landscape = landscape});
}

Result<PageSetup> PageSetup::named(std::string_view name, bool landscape) {
    Result<PageSize> size = page_size_named(name);
    return size ? with_defaults(std::move(*size), landscape) : failure(size.error());
}

PageSetup PageSetup::a4() {
    return named("A4", false).value();
}

Result<PageSetup> PageSetup::with_landscape(bool turned) const {
    return create(size, turned, margins, dpi, header_height, footer_height);
}

Result<PageSetup> PageSetup::with_size(PageSize paper) const {
    return create(std::move(paper), landscape, margins, dpi, header_height, footer_height);
}

Result<std::pair<std::int64_t, std::int64_t>> PageSetup::pixel_size(std::optional<double> at_dpi) const {
    const double resolution = at_dpi.value_or(dpi);
    const auto pixels = [&](double points) { return round_to<std::int64_t>(points * resolution / kPointsPerInch); };
    return checked(std::pair(pixels(page_width()), pixels(page_height())), {check_positive("dpi", resolution)});
}

std::string PageSetup::summary() const {
    return fmt::format("{} {} {}x{}pt content {}x{}pt @{}dpi", size.name, landscape ? "landscape" : "portrait",
                       format_whole(page_width()), format_whole(page_height()), format_whole(content_width()),
                       format_whole(content_height()), format_shortest(dpi));
}

}  // namespace kestro::printing
