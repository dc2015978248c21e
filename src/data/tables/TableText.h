#pragma once

// The contents of one configuration table, without its types. The text has two header lines and then one line a row,
// cut at every comma with no quoting. Rows are found by position, and the shape, not the text, says how many rows and
// columns there are.

#include "data/tables/Cell.h"

#include <unordered_map>

namespace game {

struct TableShape {
    std::string name;
    std::vector<std::string> keys;
    std::vector<std::string> columns;
};

class TableText {
public:
    explicit TableText(TableShape shape);

    /// Reads the resource "Data/GameData/NAME".
    void Load();
    /// Replaces the contents. A text with too few lines or cells throws and changes nothing.
    void Fill(std::string_view text);
    bool IsLoaded() const { return !m_rows.empty(); }

    const TableShape& Shape() const { return m_shape; }
    int RowCount() const { return static_cast<int>(m_shape.keys.size()); }
    bool HasRow(const std::string& key) const { return m_positions.contains(key); }
    int PositionOf(const std::string& key) const;
    const std::string& KeyAt(int row) const;
    Cell At(int row, int column) const;

private:
    TableShape m_shape;
    std::unordered_map<std::string, int> m_positions;
    std::vector<std::vector<std::string>> m_rows;
};

} // namespace game
