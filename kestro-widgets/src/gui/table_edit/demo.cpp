/*
 * Builds a small stock table, or one of any length for larger trials, and draws a page that shows
 * sorting, the cursor and an unsaved edit. Rows begin as plain constants, become typed cells and
 * go into a model whose baseline is set, so the tables start with nothing dirty. The cell order
 * and the column order are written in separate places and have to agree.
 */
#include "kestro/gui/table_edit/demo.hpp"

#include <tuple>

#include <fmt/core.h>

#include "kestro/gui/table_edit/panel.hpp"

namespace kestro::table_edit {
namespace {

struct Stock {
    std::string_view sku;
    std::string_view name;
    const char* status;
    double quantity;
    double price;
    // Null stands for no date and becomes an empty cell.
    const char* restock;
    bool active;
};

constexpr Stock kInventory[] = {
    {"SKU-001", "Widget", "In stock", 128, 9.99, "2026-12-20", true},
    {"SKU-002", "Gadget", "Low", 7, 24.5, "2026-12-15", true},
    {"SKU-003", "Gadget Pro", "In stock", 64, 49, "2027-01-05", true},
    {"SKU-004", "Sprocket", "Out", 0, 3.25, "2026-12-12", false},
    {"SKU-005", "Doohickey", "In stock", 512, 1.75, "2027-02-01", true},
    {"SKU-006", "Thingamajig", "Low", 12, 15.99, "2026-12-18", true},
    {"SKU-007", "Whatsit", "Discontinued", 3, 99, nullptr, false},
    {"SKU-008", "Gizmo", "In stock", 230, 12.4, "2026-12-22", true},
    {"SKU-009", "Contraption", "In stock", 45, 120, "2027-01-15", true},
    {"SKU-010", "Apparatus", "Low", 9, 75.25, "2026-12-16", true},
    {"SKU-011", "Device", "In stock", 88, 33.33, "2027-01-20", true},
    {"SKU-012", "Instrument", "Out", 0, 210, "2026-12-28", false},
};

// The position of each cell decides its column, so a change of order here needs the same change in
// saved_inventory. Texts are copied, which lets callers pass views of temporary strings.
Cells cells_of(const Stock& stock) {
    return {
        CellValue::text(std::string(stock.sku)), CellValue::text(std::string(stock.name)),
        CellValue::choice(stock.status),         CellValue::number(stock.quantity),
        CellValue::number(stock.price),          stock.restock ? CellValue::date(stock.restock) : CellValue(),
        CellValue::yes_no(stock.active),
    };
}

// Sets both fields each time, so leaving out the digits clears any the column had. Quantity passes
// 0 for whole numbers and price passes 2.
Column sized(Column column, int width, std::optional<std::uint16_t> digits = {}) {
    column.width = width;
    column.digits = digits;
    return column;
}

TableModel saved_inventory(std::vector<Cells> rows) {
    using namespace validation;
    std::vector<Column> columns{
        sized({"sku", "SKU", ColumnType::Text}, 110),
        sized(Column("name", "Name", ColumnType::Text).with_rules({default_required_rule(), length_rule(2, 40)}), 210),
        sized(Column::with_choices("status", "Status", {"In stock", "Low", "Out", "Discontinued"}).value(), 130),
        sized(Column("qty", "Qty", ColumnType::Number).with_rules({range_rule(0, 10000)}), 90, 0),
        sized(Column("price", "Price", ColumnType::Number).with_rules({range_rule(0, std::nullopt)}), 110, 2),
        sized({"restock", "Restock", ColumnType::Date}, 130),
        sized({"active", "Active", ColumnType::YesNo}, 90),
    };
    // Has to come before the columns are moved into the table.
    columns.front().read_only = true;
    TableModel table = TableModel::create(std::move(columns), std::move(rows)).value();
    table.mark_saved();
    return table;
}

}  // namespace

TableModel inventory_table() {
    std::vector<Cells> rows;
    for (const Stock& stock : kInventory) {
        rows.push_back(cells_of(stock));
    }
    return saved_inventory(std::move(rows));
}

TableModel inventory_table_with_rows(std::size_t count) {
    std::vector<Cells> rows;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string sku = fmt::format("SKU-{:05}", i);
        const std::string name = fmt::format("Item {}", i);
        // Starts from a repeated sample row, so row 12 takes its status, price and dates from row
        // 0 again. The two strings above must live until cells_of has copied them.
        Stock stock = kInventory[i % std::size(kInventory)];
        stock.sku = sku;
        stock.name = name;
        // Stays between 0 and 499, inside the range rule of the quantity column.
        stock.quantity = static_cast<double>(i % 500);
        rows.push_back(cells_of(stock));
    }
    return saved_inventory(std::move(rows));
}

void table_edit_page(Painter& painter, const PanelPalette& palette, const Rect& page) {
    // Index of the quantity column in saved_inventory.
    constexpr std::size_t kQuantity = 3;
    TableModel table = inventory_table();
    table.sort_by(kQuantity, SortDirection::Descending);
    table.cursor = {0, 1};
    // After the descending sort row 1 holds the quantity 230, the second largest. Changing it to
    // 42 marks that cell dirty, and the row stays in place because an edit doesn't sort again.
    std::ignore = table.set_cell_text(1, kQuantity, "42");
    draw_table_edit(painter, palette, page, "24 Table editing", "typed cells, editor session, paste, dirty, undo",
                    table);
}

}  // namespace kestro::table_edit
