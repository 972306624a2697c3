/*
 * Creates a widget from its registry name. create_widget finds the entry, the entry's archetype
 * picks the concrete class, and build constructs it with the registered names and default size.
 * Pilot entries go to new_pilot_widget instead. The caller owns the result.
 */
#include "kestro/factory/factory.hpp"

#include "kestro/archetypes/button.hpp"
#include "kestro/archetypes/check.hpp"
#include "kestro/archetypes/container.hpp"
#include "kestro/archetypes/debug_transport.hpp"
#include "kestro/archetypes/dialog.hpp"
#include "kestro/archetypes/display.hpp"
#include "kestro/archetypes/entry.hpp"
#include "kestro/archetypes/label.hpp"
#include "kestro/archetypes/list.hpp"
#include "kestro/archetypes/range.hpp"
#include "kestro/chart/indicator_chart.hpp"
#include "kestro/chart/stock_chart.hpp"
#include "kestro/gallery/pilot_widget.hpp"
#include "kestro/instruments/instrument.hpp"
#include "kestro/monitor/monitor.hpp"
#include "kestro/spreadsheet/spreadsheet.hpp"
#include "kestro/widget/registry.hpp"

namespace kestro {
namespace {

// The position is fixed at 0, 0; the entry supplies the size.
Rect default_bounds(const RegistryEntry& entry) {
    return {0, 0, entry.width, entry.height};
}

template <typename W>
std::unique_ptr<W> build(const RegistryEntry& entry) {
    // W needs a constructor that accepts two strings and a Rect. The explicit std::string copies
    // hand over owned text instead of views into the registry.
    return std::make_unique<W>(std::string(entry.name), std::string(entry.base_name), default_bounds(entry));
}

std::unique_ptr<Widget> build_indicator(const RegistryEntry& entry) {
    auto widget = build<IndicatorWidget>(entry);
    // Possible because build returns the concrete type; the pointer converts to the Widget base on
    // return.
    widget->chart.output = entry.output;
    return widget;
}

}  // namespace

std::unique_ptr<Widget> create_widget(std::string_view name) {
    const RegistryEntry* entry = find_registry_entry(name);
    // An unregistered name gives null, so callers have to check the result.
    if (!entry) {
        return nullptr;
    }
    switch (entry->archetype) {
        case Archetype::Button: return build<ButtonWidget>(*entry);
        case Archetype::Check: return build<CheckWidget>(*entry);
        case Archetype::Label: return build<LabelWidget>(*entry);
        case Archetype::Entry: return build<EntryWidget>(*entry);
        case Archetype::Range: return build<RangeWidget>(*entry);
        case Archetype::List: return build<ListWidget>(*entry);
        case Archetype::Container: return build<ContainerWidget>(*entry);
        case Archetype::Instrument: return build<InstrumentWidget>(*entry);
        case Archetype::Dialog: return build<DialogWidget>(*entry);
        case Archetype::Display: return build<DisplayWidget>(*entry);
        case Archetype::Monitor: return build<MonitorWidget>(*entry);
        case Archetype::DebugTransport: return build<DebugTransport>(*entry);
        case Archetype::StockChart: return build<StockChartWidget>(*entry);
        case Archetype::Indicator: return build_indicator(*entry);
        case Archetype::Graph: return build<XGraph>(*entry);
        case Archetype::Spreadsheet: return build<Spreadsheet>(*entry);
        // Leaves the switch for the call below it. There is no default case, so compilers can warn
        // about an Archetype without a branch; such a value would also end up in new_pilot_widget.
        case Archetype::Pilot: break;
    }
    return new_pilot_widget(entry->name, default_bounds(*entry));
}

}  // namespace kestro
