/*
 * Splits an option symbol into underlying, expiry, kind and strike. The last 15 characters have a
 * fixed layout, so the parser measures from the end and takes whatever lies between them and the
 * prefix as the underlying. Any check that fails gives nullopt, so a caller gets a complete ticker
 * or nothing.
 */
#include "kestro/market/option_ticker.hpp"

#include <algorithm>

#include "kestro/base/ascii.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"

namespace kestro {
namespace {

constexpr std::string_view kPrefix = "O:";
constexpr std::size_t kMaxLetters = 6;
constexpr std::size_t kExpirySize = 6;
constexpr std::size_t kContractSize = 15;  // expiry, kind and strike

std::optional<int> parse_digits(std::string_view text) {
    return is_all_digits(text) ? parse_int<int>(text) : std::nullopt;
}

}  // namespace

std::optional<OptionTicker> parse_option_ticker(std::string_view text) {
    text = trim(text);
    // `<=` also refuses an empty underlying, and it keeps the fixed offsets below within the text.
    if (!text.starts_with(kPrefix) || text.size() <= kPrefix.size() + kContractSize) {
        return std::nullopt;
    }
    text.remove_prefix(kPrefix.size());
    const std::string_view underlying = text.substr(0, text.size() - kContractSize);
    if (underlying.size() > kMaxLetters || !std::ranges::all_of(underlying, is_ascii_letter<char>)) {
        return std::nullopt;
    }

    const std::string_view contract = text.substr(underlying.size());
    const auto expiry = parse_digits(contract.substr(0, kExpirySize));
    const char kind = contract[kExpirySize];
    const auto thousandths = parse_digits(contract.substr(kExpirySize + 1));
    if (!expiry || !thousandths || (kind != 'C' && kind != 'P')) {
        return std::nullopt;
    }
    // The expiry is one number read as yymmdd: 251219 gives 251219 / 100 % 100 = 12, day 19 and
    // year 2025. The strike counts thousandths, so 00650000 becomes 650.0.
    const int month = *expiry / 100 % 100;
    const int day = *expiry % 100;
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    return OptionTicker{std::string(underlying), 2000 + *expiry / 10'000, month, day, *thousandths / 1000.0, kind};
}

}  // namespace kestro
