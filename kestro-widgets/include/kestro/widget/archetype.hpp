// The widget implementations, each of which builds many registry kinds.
#pragma once

#include <cstdint>

namespace kestro {

enum class Archetype : std::uint8_t {
    Button,
    Check,
    Label,
    Entry,
    Range,
    List,
    Container,
    StockChart,
    Indicator,
    Instrument,
    Dialog,
    Display,
    Graph,
    Spreadsheet,
    Monitor,
    DebugTransport,
    Pilot,
};

}  // namespace kestro
