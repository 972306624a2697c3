// One price bar, as candle and bar series draw it.
#pragma once

namespace kestro {

struct Ohlc {
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;

    bool operator==(const Ohlc&) const = default;
};

}  // namespace kestro
