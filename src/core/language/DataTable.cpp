/*
 * Turns tab-separated text into a table and back. `Analysis` lets a `Reader` walk the lines: the
 * first gives the column names, the header lines fill the maps by column, and the records go
 * through `AddData` into `SetData`, which files them by main key. The reader's position lives in
 * its members, so that a failure anywhere below can be reported with its place. `m_rows` and
 * `TableIDs` must hold the same keys, the list adding the order that the map lacks.
 */
#include "core/language/DataTable.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr char c_split = '\t';
constexpr const char* c_newline = "\r\n";
constexpr const char* c_noteTableTitle = "note";
constexpr const char* c_defaultValueTableTitle = "default";
constexpr const char* c_fieldTypeTableTitle = "type";
constexpr char c_EnumSplit = '|';
constexpr char c_DataFieldAssetTypeSplit = '&';

using Fields = std::vector<std::string>;

/// A tab between quotation marks belongs to its field, and so do the marks.
Fields CutLine(std::string_view line) {
    // Starts with one field, so an empty line gives one empty field, and a tab at the end adds an
    // empty last one.
    Fields fields(1);
    bool quoted = false;
    for (const char character : line) {
        if (character == '"') quoted = !quoted;
        if (character == c_split && !quoted)
            fields.emplace_back();
        else
            fields.back() += character;
    }
    return fields;
}

/// Fills a table from text, and remembers where it is for the sake of complaints.
class Reader {
public:
    explicit Reader(DataTable& table) : m_table(table) {}

    void Read(std::string_view text) {
        // A CR LF becomes two breaks with an empty piece between them, which the loop skips. Lines
        // are split before quotation marks are looked at, so a quoted field cannot span lines.
        const auto lines = Split(ReplaceAll(text, "\r", "\n"), '\n');
        m_table.TableKeys = CutLine(lines.front());
        std::erase(m_table.TableKeys, "");

        bool inHeader = true;
        for (m_line = 1; m_line < lines.size(); ++m_line) {
            if (lines[m_line].empty()) continue;
            const Fields fields = CutLine(lines[m_line]);
            m_key = fields.front();
            // The first line that is no header ends the header for good, so a later record may
            // have the key "note" or "type".
            inHeader = inHeader && ReadHeader(fields);
            if (!inHeader) m_table.AddData(SingleData(ReadCells("解析正文", fields)));
        }
    }

    /// Counts two pieces to a line, as the CR LF line ends of these files make it.
    std::string Place() const {
        // After a finished pass `m_column` equals the number of columns, as when `AddData` refuses
        // a duplicate key, and there is no name to show.
        const std::string column = m_column < m_table.TableKeys.size() ? m_table.TableKeys[m_column] : "";
        return fmt::format("错误位置：{} 行:{} 列：{} key:->{}<- PropertyName：->{}<-", m_stage, m_line / 2, m_column,
                           m_key, column);
    }

private:
    bool ReadHeader(Fields fields) {
        // Header lines may stop early and are padded here. Records are not: with three columns and
        // two fields, `at(2)` in `ReadCells` throws.
        if (fields.size() < m_table.TableKeys.size()) fields.resize(m_table.TableKeys.size());
        if (m_key == c_noteTableTitle)
            m_table.m_noteValue = ReadCells("解析注释", fields);
        else if (m_key == c_defaultValueTableTitle)
            m_table.m_defaultValue = ReadCells("解析默认值", fields);
        else if (m_key == c_fieldTypeTableTitle)
            ReadTypes(fields);
        else
            return false;
        return true;
    }

    Cells ReadCells(const char* stage, const Fields& fields) {
        m_stage = stage;
        // Empty fields get no cell, so a record whose first field is empty has no main key and is
        // refused by `SetData`.
        Cells cells;
        for (m_column = 0; m_column < m_table.TableKeys.size(); ++m_column)
            if (!fields.at(m_column).empty()) cells[m_table.TableKeys[m_column]] = fields[m_column];
        return cells;
    }

    /// Each field reads "FieldType[|enumeration][&DataFieldAssetType]".
    void ReadTypes(const Fields& fields) {
        m_stage = "解析类型";
        // Column 0 holds the word "type" itself.
        for (m_column = 1; m_column < m_table.TableKeys.size(); ++m_column) {
            if (fields.at(m_column).empty()) continue;
            const std::string& column = m_table.TableKeys[m_column];
            // With X as the field type, "X|Color&Prefab" splits into "X|Color" and "Prefab", and
            // the first part into "X" and "Color".
            const Fields parts = Split(fields[m_column], c_DataFieldAssetTypeSplit);
            const Fields type = Split(parts.front(), c_EnumSplit);
            m_table.m_tableTypes[column] = ParseTool::String2Enum<FieldType>(type.front());
            if (type.size() > 1) m_table.m_tableEnumTypes[column] = type[1];
            if (parts.size() > 1)
                m_table.m_fieldAssetTypes[column] = ParseTool::String2Enum<DataFieldAssetType>(parts[1]);
        }
    }

    DataTable& m_table;
    const char* m_stage = "解析Key";
    std::size_t m_line = 0;
    std::size_t m_column = 0;
    std::string m_key;
};

// Writes a tab for every column after the first, even without a cell, so that the line has enough
// fields to be read again.
std::string WriteLine(const Fields& columns, const std::string& first, const Cells& cells) {
    std::string line = first;
    for (std::size_t i = 1; i < columns.size(); ++i)
        line += c_split + (cells.contains(columns[i]) ? cells.at(columns[i]) : "");
    return line + c_newline;
}

} // namespace

std::unique_ptr<DataTable> DataTable::Analysis(std::string_view text) {
    // Rows store the table's address, so it is made on the heap first and only its pointer is
    // handed on.
    auto table = std::make_unique<DataTable>();
    Reader reader(*table);
    try {
        reader.Read(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("DataTable Analysis Error: {}\n{}", reader.Place(), error.what()));
    }
    return table;
}

std::string DataTable::Serialize() const {
    Cells types;
    // The order of these three loops builds the form that `ReadTypes` splits: type, then
    // enumeration, then asset type.
    for (const auto& [column, type] : m_tableTypes) types[column] = EnumName(type);
    for (const auto& [column, name] : m_tableEnumTypes) types[column] += c_EnumSplit + name;
    for (const auto& [column, kind] : m_fieldAssetTypes) types[column] += c_DataFieldAssetTypeSplit + EnumName(kind);

    std::string text = fmt::format("{}{}", fmt::join(TableKeys, "\t"), c_newline);
    text += WriteLine(TableKeys, c_fieldTypeTableTitle, types);
    text += WriteLine(TableKeys, c_noteTableTitle, m_noteValue);
    text += WriteLine(TableKeys, c_defaultValueTableTitle, m_defaultValue);
    for (const std::string& key : TableIDs) text += WriteLine(TableKeys, key, m_rows.at(key).cells);
    return text;
}

void DataTable::AddData(SingleData row) {
    if (!TableKeys.empty() && row.cells.contains(TableKeys[0]) && m_rows.contains(row.cells.at(TableKeys[0])))
        throw std::invalid_argument("Duplicate key: " + row.cells.at(TableKeys[0]));
    SetData(std::move(row));
}

void DataTable::SetData(SingleData row) {
    if (TableKeys.empty() || !row.cells.contains(TableKeys[0]))
        throw std::invalid_argument("Add SingleData fail! The dataTable dont have MainKey!");
    // A copy, because the row is moved away before the key is last used.
    const std::string key = row.cells.at(TableKeys[0]);
    row.data = this;
    row.m_SingleDataKey = key;
    // `second` is true only for a new key, so a replaced row keeps its place in the order and is
    // not listed twice.
    if (m_rows.insert_or_assign(key, std::move(row)).second) TableIDs.push_back(key);
}

void DataTable::RemoveData(const std::string& key) {
    // Compares with the extracted row's key, since `key` may refer to an element of `TableIDs`,
    // which the erasure shifts.
    if (const auto row = m_rows.extract(key)) std::erase(TableIDs, row.key());
}

const SingleData* DataTable::GetLineFromKey(const std::string& key) const {
    // The pointer stays valid while other rows come and go, until this row is removed or the table
    // is destroyed.
    return m_rows.contains(key) ? &m_rows.at(key) : nullptr;
}

} // namespace game
