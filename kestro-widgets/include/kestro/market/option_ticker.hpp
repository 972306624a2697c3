// The names of option contracts, such as O:ABC240119C00475000.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestro {

struct OptionTicker {
    std::string underlying;
    std::int64_t year = 0;
    std::int64_t month = 0;
    std::int64_t day = 0;  ///< 1..31, whatever the month's length
    double strike = 0.0;
    char kind = 'C';  ///< 'C' for a call, 'P' for a put

    bool operator==(const OptionTicker&) const = default;
};

/// "O:", one to six letters, the expiry as YYMMDD, the kind, and the strike in thousandths as eight digits.
std::optional<OptionTicker> parse_option_ticker(std::string_view text);

}  // namespace kestro
