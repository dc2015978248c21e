/*
 * Turns the text of a table into rows of cells and hands out views of them. The shape is fixed at
 * construction, Load reads the file and passes it to Fill, and At needs a filled table.
 */
#include "data/tables/TableText.h"

#include "engine/base/Strings.h"
#include "engine/scene/Resources.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::size_t kHeaderLines = 2;

[[noreturn]] void Fail(const TableShape& shape, std::string_view problem) {
    throw TableError(fmt::format("Table {} {}", shape.name, problem));
}

} // namespace

TableText::TableText(TableShape shape) : m_shape(std::move(shape)) {
    for (int position = 0; position < RowCount(); ++position) m_positions.emplace(m_shape.keys[position], position);
}

void TableText::Load() {
    const std::string file = "Data/GameData/" + m_shape.name + ".csv";
    const auto text = engine::Resources::ReadFile(file);
    if (!text) Fail(m_shape, "has no file " + file);
    Fill(*text);
}

void TableText::Fill(std::string_view text) {
    const std::vector<std::string> lines = engine::Split(text, '\n');
    std::vector<std::vector<std::string>> rows;
    for (const std::string& key : m_shape.keys) {
        const std::size_t line = kHeaderLines + rows.size();
        if (line >= lines.size()) Fail(m_shape, "has no line for row " + key);
        const auto& cells = rows.emplace_back(engine::Split(lines[line], ','));
        // The number of cells found is also the index of the first missing column. Surplus cells
        // are kept but have no column to reach them.
        if (cells.size() < m_shape.columns.size())
            Fail(m_shape, fmt::format("has no cell for row {}, column {}", key, m_shape.columns[cells.size()]));
    }
    // Swapped in only once every row has passed, so a throw above leaves the old contents in
    // place. Cells handed out earlier end here.
    m_rows = std::move(rows);
}

int TableText::PositionOf(const std::string& key) const {
    const auto found = m_positions.find(key);
    if (found == m_positions.end()) Fail(m_shape, "has no row " + key);
    return found->second;
}

const std::string& TableText::KeyAt(int row) const {
    if (row < 0 || row >= RowCount()) Fail(m_shape, fmt::format("has no row at position {}", row));
    return m_shape.keys[row];
}

Cell TableText::At(int row, int column) const {
    if (column < 0 || column >= std::ssize(m_shape.columns)) Fail(m_shape, fmt::format("has no column {}", column));
    // KeyAt rejects a bad row with a TableError before the rows are touched.
    const Cell::Place place{m_shape.name, KeyAt(row), m_shape.columns[column]};
    return {m_rows.at(row).at(column), place};
}

} // namespace game
