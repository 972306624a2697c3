// The padding that parameter text may carry.
#pragma once

#include <string_view>

namespace kestro::indicators {

/// Without the spaces and tabs at its ends; other white space stays.
inline std::string_view trim_blanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace kestro::indicators
