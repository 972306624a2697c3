/*
 * Makes a readable mock translation by accenting vowels and padding the text.
 */
#include "kestro/gui/i18n/pseudo.hpp"

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::i18n {
namespace {

constexpr std::u32string_view kVowels = U"AEIOUaeiou";
constexpr std::u32string_view kLookAlikes = U"ÀÉÎØÛàéîøû";

}  // namespace

std::string pseudo_localize(std::string_view text, double expansion) {
    std::u32string chars = string_to_chars(text);
    for (char32_t& c : chars) {
        // The two tables run in parallel, so a vowel's index picks its look-alike.
        if (const std::size_t vowel = kVowels.find(c); vowel != std::u32string_view::npos) {
            c = kLookAlikes[vowel];
        }
    }
    // "Save" with 0.4 asks for 1.6, rounded to 2, giving "[Sàvé ~~]"; the tail has at least one
    // tilde.
    const auto wanted = round_to<std::size_t>(expansion * static_cast<double>(chars.size()));
    return fmt::format("[{} {}]", chars_to_string(chars), std::string(clamp_to(wanted, 1, kMaxPseudoTail), '~'));
}

}  // namespace kestro::i18n
