#pragma once

// A tab-separated table: a line of column names, optional lines of notes, defaults and types, then one row for each
// record, keyed by its first column.

#include "core/language/SingleData.h"
#include "core/persistence/SingleField.h"

#include <boost/describe/enum.hpp>
#include <memory>

namespace game {

BOOST_DEFINE_ENUM_CLASS(DataFieldAssetType, Data, LocalizedLanguage, Prefab, TableKey, Texture)

class DataTable {
public:
    DataTable() = default;
    /// The rows point back at their table.
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;

    /// Throws, naming the place, for a malformed text.
    static std::unique_ptr<DataTable> Analysis(std::string_view text);
    std::string Serialize() const;

    /// Files the row under its first column, which it must have and which must be new.
    void AddData(SingleData row);
    /// As `AddData`, but a row with that key is replaced.
    void SetData(SingleData row);
    void RemoveData(const std::string& key);
    /// Null when there is no such row.
    const SingleData* GetLineFromKey(const std::string& key) const;

    std::string m_tableName;
    /// The column names, and the rows' main keys, in the order of the text.
    std::vector<std::string> TableKeys;
    std::vector<std::string> TableIDs;

    /// The header lines, by column.
    Cells m_noteValue;
    Cells m_defaultValue;
    std::map<std::string, FieldType> m_tableTypes;
    Cells m_tableEnumTypes;
    std::map<std::string, DataFieldAssetType> m_fieldAssetTypes;

private:
    std::map<std::string, SingleData> m_rows;
};

} // namespace game
