// Pseudo-localisation, which shows untranslated texts and tight layouts before any translation exists.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestro::i18n {

inline constexpr std::size_t kMaxPseudoTail = 1'000'000;

/// Accents the vowels and adds `expansion` tildes for each character, from one to `kMaxPseudoTail` in all: "Save"
/// with 0.4 gives "[Sàvé ~~]".
std::string pseudo_localize(std::string_view text, double expansion);

}  // namespace kestro::i18n
