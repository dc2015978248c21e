#pragma once

// A read-only configuration table, loaded on first use. The static members are the short way in:
//
//     DataGameData::Get(GameDataType::MoveSpeed).Float()
//     DataConfigLevel::Row(level)[ConfigLevelType::SortScores].Piece(place).Int()
//     for (const auto row : DataHeroSkill::Rows()) ...

#include "core/Singleton.h"
#include "data/tables/TableText.h"

namespace game {

template <class Column>
class TableRow {
public:
    TableRow(const TableText& table, int position) : m_table(&table), m_position(position) {}

    Cell operator[](Column column) const { return m_table->At(m_position, static_cast<int>(column)); }
    const std::string& Key() const { return m_table->KeyAt(m_position); }
    /// The number after the key's letter: 12 for "A12".
    int Number() const { return std::stoi(Key().substr(1)); }

private:
    const TableText* m_table;
    int m_position;
};

/// The value of a `Key` is a row's position, that of a `Column` a cell's. A row or column that does not exist throws.
/// `ShapeOf(Column)` gives the table's name, keys and column names.
template <class Key, class Column>
class Table : public Singleton<Table<Key, Column>> {
public:
    using RowType = TableRow<Column>;

    /// The row "A" + number.
    static RowType Row(int number) { return Row(KeyOf(number)); }
    static RowType Row(const std::string& key) { return Table::Instance().GetContentByKey(key); }
    static bool HasRow(int number) { return Table::Instance().m_text.HasRow(KeyOf(number)); }
    static int RowCount() { return Table::Instance().m_text.RowCount(); }
    static std::vector<RowType> Rows() {
        std::vector<RowType> rows;
        for (int position = 0; position < RowCount(); ++position) rows.emplace_back(Table::Instance().m_text, position);
        return rows;
    }
    /// A cell of a table whose only row is "A".
    static Cell Get(Column column) requires requires { Key::A; }
    { return Table::Instance().GetContentByKey(Key::A)[column]; }

    void Init() override { InitDate(); }
    void InitDate() {
        if (!m_text.IsLoaded()) m_text.Load();
    }
    /// Replaces the contents with the given text.
    void InitNetData(std::string_view text) { m_text.Fill(text); }

    RowType GetContentByKey(Key key) const { return GetContentByKey(m_text.KeyAt(static_cast<int>(key))); }
    RowType GetContentByKey(const std::string& key) const { return {m_text, m_text.PositionOf(key)}; }
    std::string GetContentByKeyAndType(Key key, Column type) const { return GetContentByKey(key)[type].Text(); }
    std::string GetContentByKeyAndType(const std::string& key, Column type) const {
        return GetContentByKey(key)[type].Text();
    }
    std::vector<Cell> GetContentArr(Key key, Column type, char separator) const {
        return GetContentByKey(key)[type].Pieces(separator);
    }

private:
    static std::string KeyOf(int number) { return 'A' + std::to_string(number); }

    TableText m_text{ShapeOf(Column{})};
};

} // namespace game
