#include "kestro/gui/printing/document.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "kestro/base/text.hpp"

#include "gui/printing/length_checks.hpp"

namespace kestro::printing {

DocBlock DocBlock::text(std::string text) {
    return {Paragraph{.text = std::move(text)}};
}

Result<DocBlock> DocBlock::heading(std::string text, unsigned level) {
    constexpr double kSizes[] = {20.0, 15.0, 12.5};
    if (level < 1 || level > std::size(kSizes)) {
        return failure("heading level must be 1..3");
    }
    return DocBlock{Paragraph{.text = std::move(text),
                              .heading_level = level,
                              .font_size = kSizes[level - 1],
                              .line_height = 1.35 * kSizes[level - 1],
                              .space_before = level == 1 ? 0.0 : 12.0,
                              .bold = true}};
}

Result<DocBlock> DocBlock::table(std::vector<std::string> headers, std::vector<std::vector<std::string>> rows,
                                 std::optional<std::vector<double>> col_widths) {
    if (headers.empty()) {
        return failure("table needs at least one column");
    }
    for (const std::vector<std::string>& row : rows) {
        if (row.size() != headers.size()) {
            return failure(fmt::format("table row has {} cells, want {}", row.size(), headers.size()));
        }
    }
    std::vector<double> widths = std::move(col_widths).value_or(std::vector(headers.size(), 1.0));
    if (widths.size() != headers.size()) {
        return failure("col_widths length mismatch");
    }
    double total = 0.0;
    for (const double width : widths) {
        if (const Result<> valid = check_positive("col width", width); !valid) {
            return failure(valid.error());
        }
        total += width;
    }
    for (double& width : widths) {
        width /= total;
    }
    return DocBlock{Table{.headers = std::move(headers), .rows = std::move(rows), .col_widths = std::move(widths)}};
}

Result<DocBlock> DocBlock::chart(std::string title, std::vector<DocChartSeries> series) {
    if (series.empty()) {
        return failure("chart needs at least one series");
    }
    for (const DocChartSeries& one : series) {
        if (one.values.size() < 2 || !std::ranges::all_of(one.values, [](double v) { return std::isfinite(v); })) {
            return failure("chart series needs >=2 finite values");
        }
    }
    return DocBlock{Chart{.title = std::move(title), .series = std::move(series)}};
}

Result<DocBlock> DocBlock::image_png(std::string png, std::optional<double> width_pt, std::string caption) {
    Result<PrintImage> image = decode_png(png);
    if (!image) {
        return failure(image.error());
    }
    if (const Result<> valid = check_positive("width_pt", width_pt.value_or(1.0)); !valid) {
        return failure(valid.error());
    }
    return DocBlock{
        Image{.width_pt = width_pt, .png = std::move(png), .image = std::move(*image), .caption = std::move(caption)}};
}

std::string expand_page_template(std::string_view text, std::size_t page_index, std::size_t page_count,
                                 std::string_view title) {
    const std::string numbered = replace_all(text, "{page}", std::to_string(page_index + 1));
    return replace_all(replace_all(numbered, "{pages}", std::to_string(page_count)), "{title}", title);
}

}  // namespace kestro::printing
