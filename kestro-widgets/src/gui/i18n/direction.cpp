/*
 * Answers layout and text questions that depend on reading direction. resolve_align and layout_run
 * turn logical positions into left and right ones, while the text functions decode UTF-8 and test
 * characters against a table of right-to-left blocks.
 */
#include "kestro/gui/i18n/direction.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "kestro/base/numbers.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::i18n {
namespace {

constexpr char32_t kFirstStrongIsolate = 0x2068;
constexpr char32_t kPopDirectionalIsolate = 0x2069;

struct Block {
    char32_t first;
    char32_t last;
};

// Both bounds are inclusive. A character outside these blocks counts as not right-to-left in
// contains_rtl and first_strong_direction.
constexpr std::array kRtlBlocks{
    Block{0x0590, 0x05FF},  // Hebrew
    Block{0x0600, 0x06FF},  // Arabic
    Block{0x0700, 0x074F},  // Syriac
    Block{0x0750, 0x077F},  // Arabic Supplement
    Block{0x08A0, 0x08FF},  // Arabic Extended-A
    Block{0xFB50, 0xFDFF},  // Arabic Presentation Forms-A
    Block{0xFE70, 0xFEFF},  // Arabic Presentation Forms-B
};

bool is_rtl(char32_t c) {
    return std::ranges::any_of(kRtlBlocks, [c](const Block& block) { return c >= block.first && c <= block.last; });
}

}  // namespace

Result<std::string_view> resolve_align(bool rtl, std::string_view align) {
    if (align == "start") {
        return rtl ? "right" : "left";
    }
    if (align == "end") {
        return rtl ? "left" : "right";
    }
    if (align == "center") {
        return "center";
    }
    return failure("align must be start|end|center");
}

std::vector<int> layout_run(const std::vector<int>& widths, int container_width, bool rtl, int gap, int start) {
    std::vector<int> positions;
    // x is the distance from the leading edge and is mirrored only on output. In a container of
    // 200, widths 50 and 30 with a gap of 10 give 0 and 60, or 150 and 110 when rtl. The 64-bit
    // sum keeps long runs from overflowing before the cast saturates.
    std::int64_t x = start;
    for (const std::int64_t width : widths) {
        positions.push_back(saturate_cast<int>(rtl ? container_width - x - width : x));
        x += width + gap;
    }
    return positions;
}

std::string isolate_bidi(std::string_view text) {
    return char_to_string(kFirstStrongIsolate).append(text).append(char_to_string(kPopDirectionalIsolate));
}

bool contains_rtl(std::string_view text) {
    return std::ranges::any_of(string_to_chars(text), is_rtl);
}

std::optional<TextDirection> first_strong_direction(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        // next_char moves offset forward, which is what ends this loop.
        const char32_t c = next_char(text, offset);
        if (is_rtl(c)) {
            return TextDirection::Rtl;
        }
        // The right-to-left test has to come first, since Hebrew and Arabic letters are alphabetic
        // too. Digits and punctuation match neither test and are skipped, so "123 abc" is Ltr and
        // "123" has no direction.
        if (is_alphabetic(c)) {
            return TextDirection::Ltr;
        }
    }
    return std::nullopt;
}

}  // namespace kestro::i18n
