// A printable document and the blocks that it is made of. All lengths are points.
#pragma once

#include <variant>
#include <vector>

#include "kestro/codec/png.hpp"
#include "kestro/gui/printing/page_setup.hpp"

namespace kestro::printing {

/// Fractions from 0 to 1.
struct InkColor {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

inline constexpr InkColor kTextInk{0.1, 0.1, 0.12};

enum class Align : std::uint8_t { Left, Center, Right };

struct DocChartSeries {
    std::string name;
    std::vector<double> values;
};

struct DocBlock {
    struct Paragraph {
        std::string text;  ///< a line feed starts a new line
        std::optional<unsigned> heading_level;
        double font_size = 11.0;
        double line_height = 14.85;
        double space_before = 0.0;
        double space_after = 6.0;
        InkColor color = kTextInk;
        bool bold = false;
        Align align = Align::Left;
    };

    struct Table {
        std::vector<std::string> headers;
        std::vector<std::vector<std::string>> rows;
        std::vector<double> col_widths;  ///< fractions of the content width
        double font_size = 10.0;
        double line_height = 13.0;
        double space_before = 4.0;
        double space_after = 10.0;
        bool keep_together = false;  ///< start a new page rather than split a table that fits on one
        bool repeat_header = true;
    };

    struct Chart {
        std::string title;
        std::vector<DocChartSeries> series;
        std::string unit;
        double height = 170.0;
        double space_before = 4.0;
        double space_after = 10.0;
    };

    struct Image {
        static constexpr double kCaptionHeight = 16.0;

        std::optional<double> width_pt;  ///< by default 150 pixels to the inch
        std::string png;
        PrintImage image;
        std::string caption;
        double space_before = 4.0;
        double space_after = 10.0;

        double caption_height() const { return caption.empty() ? 0.0 : kCaptionHeight; }
    };

    struct Rule {
        double space_before = 0.0;
        double space_after = 0.0;
    };

    struct Spacer {
        double height = 0.0;
    };

    struct PageBreak {};

    static DocBlock text(std::string text);
    [[nodiscard]] static Result<DocBlock> heading(std::string text, unsigned level);
    /// The widths may have any scale, and are equal by default.
    [[nodiscard]] static Result<DocBlock> table(std::vector<std::string> headers,
                                                std::vector<std::vector<std::string>> rows,
                                                std::optional<std::vector<double>> col_widths = {});
    [[nodiscard]] static Result<DocBlock> chart(std::string title, std::vector<DocChartSeries> series);
    [[nodiscard]] static Result<DocBlock> image_png(std::string png, std::optional<double> width_pt,
                                                    std::string caption);

    std::variant<PageBreak, Paragraph, Table, Chart, Image, Rule, Spacer> content;
};

struct PrintDocument {
    std::string title;
    std::vector<DocBlock> blocks;
    PageSetup setup = PageSetup::a4();
    // Templates for `expand_page_template`.
    std::string header;
    std::string footer = "Page {page} of {pages}";
    // For the PDF's metadata.
    std::string author;
    std::string subject;
    std::string keywords;
};

/// Fills in "{page}", "{pages}" and "{title}". `page_index` counts from 0.
std::string expand_page_template(std::string_view text, std::size_t page_index, std::size_t page_count,
                                 std::string_view title);

}  // namespace kestro::printing
