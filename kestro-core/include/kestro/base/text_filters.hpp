// Small filters for text that users type.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kestro {

/// The longest prefix of digits.
std::string leading_digits(std::string_view text);

/// The longest prefix of digits and '-', wherever the signs stand.
std::string leading_integer_text(std::string_view text);

/// The longest prefix of digits, '-' and '.'.
std::string leading_decimal_text(std::string_view text);

/// For each byte the character '0' + byte, modulo 256.
std::string digits_to_string(std::span<const std::uint8_t> digits);

/// Every character outside ASCII becomes '~'.
std::string ascii_or_tilde(std::string_view text);

/// Without '$', '%' and ','.
std::string strip_number_punctuation(std::string_view text);

}  // namespace kestro
