/*
 * Turns drawing calls into PDF operators, collected as strings in PdfContent::ops. Callers measure
 * y downwards from the top of the page; it is subtracted from page_height because PDF measures
 * upwards. Colours stay in force for later operators, so pdf_line draws in the stroke colour that
 * was set last.
 */
#include "kestro/gui/printing/pdf_content.hpp"

#include <cmath>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::printing {

// NaN and infinity have no PDF notation and become zero.
std::string pdf_number(double value) {
    return format_fixed(std::isfinite(value) ? value : 0.0, 2);
}

// The caller adds the outer brackets. Each character gives one byte, not counting the escapes:
// U+00E9 stays E9, while U+20AC becomes a question mark.
std::string pdf_literal_string(std::string_view text) {
    std::string bytes;
    for (const char32_t c : string_to_chars(text)) {
        if (c == '(' || c == ')' || c == '\\') {
            bytes += '\\';
        }
        bytes += is_ascii_printable(c) || (c >= 0xA0 && c <= 0xFF) ? static_cast<char>(c) : '?';
    }
    return bytes;
}

std::string pdf_info_string(std::string_view text) {
    if (is_ascii(text)) {
        return fmt::format("({})", pdf_literal_string(text));
    }
    std::string utf16 = "<FEFF";
    for (const std::uint32_t c : string_to_chars(text)) {
        // Above U+FFFF a surrogate pair is needed: U+1F600 gives D83D DE00. The low half needs no
        // subtraction, since 0x10000 leaves the low ten bits alone.
        utf16 += c > 0xFFFF ? fmt::format("{:04X}{:04X}", 0xD800 + ((c - 0x10000) >> 10), 0xDC00 + (c & 0x3FF))
                            : fmt::format("{:04X}", c);
    }
    return utf16 + '>';
}

void pdf_set_color(PdfContent& content, const InkColor& color, bool stroke) {
    content.ops.push_back(fmt::format("{} {} {} {}", pdf_number(color.red), pdf_number(color.green),
                                      pdf_number(color.blue), stroke ? "RG" : "rg"));
}

void pdf_line(PdfContent& content, double x1, double y1, double x2, double y2, double width) {
    content.ops.push_back(fmt::format("{} w {} {} m {} {} l S", pdf_number(width), pdf_number(x1),
                                      pdf_number(content.page_height - y1), pdf_number(x2),
                                      pdf_number(content.page_height - y2)));
}

void pdf_rect(PdfContent& content, const RectF& box, const std::optional<InkColor>& fill,
              const std::optional<InkColor>& stroke) {
    // The corner given to "re" is the lower left one, so the height is subtracted too. Painting
    // uses up the path, hence it is written again for the outline, which goes on top of the fill.
    const std::string path =
        fmt::format("{} {} {} {} re", pdf_number(box.x), pdf_number(content.page_height - box.y - box.height),
                    pdf_number(box.width), pdf_number(box.height));
    if (fill) {
        pdf_set_color(content, *fill, false);
        content.ops.push_back(fmt::format("{} f", path));
    }
    if (stroke) {
        pdf_set_color(content, *stroke, true);
        content.ops.push_back(fmt::format("0.70 w {} S", path));
    }
}

void pdf_text(PdfContent& content, std::string_view text, double x, double y, double size, bool bold,
              const InkColor& color) {
    if (text.empty()) {
        return;
    }
    pdf_set_color(content, color, false);
    // Td places the baseline, one font size below the given top: y 36 at size 9 on a page 842 high
    // gives 797.
    content.ops.push_back(fmt::format("BT /{} {} Tf {} {} Td ({}) Tj ET", bold ? "F2" : "F1", pdf_number(size),
                                      pdf_number(x), pdf_number(content.page_height - y - size),
                                      pdf_literal_string(text)));
}

}  // namespace kestro::printing
