// The drawing operators of one PDF page. Callers give y downward from the page's top; PDF's own runs upward.
#pragma once

#include "kestro/base/rect.hpp"
#include "kestro/gui/printing/document.hpp"

namespace kestro::printing {

struct PdfContent {
    std::vector<std::string> ops;  ///< lines of whole operators
    double page_height = 0.0;
};

/// With two decimals. PDF has no NaN or infinity, so those are written as 0.
std::string pdf_number(double value);
/// The body of a string in WinAnsi, with "?" for each character outside Latin-1.
std::string pdf_literal_string(std::string_view text);
/// A whole string object for the metadata, which can hold any character.
std::string pdf_info_string(std::string_view text);

void pdf_set_color(PdfContent& content, const InkColor& color, bool stroke);
/// In the current stroke colour.
void pdf_line(PdfContent& content, double x1, double y1, double x2, double y2, double width);
void pdf_rect(PdfContent& content, const RectF& box, const std::optional<InkColor>& fill,
              const std::optional<InkColor>& stroke);
/// `y` is the top of the line.
void pdf_text(PdfContent& content, std::string_view text, double x, double y, double size, bool bold,
              const InkColor& color);

}  // namespace kestro::printing
