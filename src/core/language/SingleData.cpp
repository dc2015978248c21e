/*
 * Turns the texts of one table row into typed values. The public getters pass a converter and a
 * type name to `Read`, which picks the row's cell or the table's default, converts it and adds the
 * table, column and row to the message of a failure. Nothing is cached, so each call converts
 * afresh.
 */
#include "core/language/SingleData.h"

#include "core/language/DataTable.h"

#include <fmt/format.h>

namespace game {
namespace {

// Compares the whole text and its case: "null" gives nothing, while "None" stays a text.
std::optional<std::string> TextOrNothing(std::string_view text) {
    for (const char* nothing : {"Null", "null", "NULL", "nu11", "none", "nil", ""})
        if (text == nothing) return std::nullopt;
    return std::string(text);
}

} // namespace

// `T` is deduced from the converter, so a getter's return type follows the function it passes.
// `kind` serves the error messages.
template <class T>
T SingleData::Read(std::string_view kind, const std::string& key, T (*convert)(std::string_view)) const {
    const std::string table = data ? data->m_tableName : "";
    const auto place = [&] {
        return fmt::format("TableName is :->{}<- key :->{}<- singleDataName :->{}<-", table, key, m_SingleDataKey);
    };
    // The default steps in when the key is absent from `cells`; an empty text stored under the key
    // still counts as the row's value. A row without a table has no defaults to turn to.
    const Cells& source = cells.contains(key) || !data ? cells : data->m_defaultValue;
    if (!source.contains(key)) {
        const std::string by = kind == "Int" ? "" : "by ->" + key + "<- ";
        throw std::out_of_range("Don't Exist Value or DefaultValue " + by + place());
    }
    try {
        return convert(source.at(key));
    } catch (const std::exception& error) {
        // Whatever standard exception the converter throws, callers see `std::invalid_argument`,
        // with the original message on the last line.
        throw std::invalid_argument(fmt::format("SingleData Get{} Error {}\n{}", kind, place(), error.what()));
    }
}

// A cell of "null" gives nothing even if the column has a default, since the cell is chosen before
// its text is examined.
std::optional<std::string> SingleData::GetString(const std::string& key) const {
    return Read("String", key, TextOrNothing);
}

bool SingleData::GetBool(const std::string& key) const {
    return Read("Bool", key, ParseTool::String2Bool);
}

int SingleData::GetInt(const std::string& key) const {
    return Read("Int", key, ParseTool::String2Int);
}

float SingleData::GetFloat(const std::string& key) const {
    return Read("Float", key, ParseTool::String2Float);
}

Vec2 SingleData::GetVector2(const std::string& key) const {
    return Read("Vector2", key, ParseTool::String2Vector2);
}

Vec3 SingleData::GetVector3(const std::string& key) const {
    return Read("Vector3", key, ParseTool::String2Vector3);
}

Color SingleData::GetColor(const std::string& key) const {
    return Read("Color", key, ParseTool::String2Color);
}

std::vector<std::string> SingleData::GetStringArray(const std::string& key) const {
    return Read("StringArray", key, ParseTool::String2StringArray);
}

std::vector<int> SingleData::GetIntArray(const std::string& key) const {
    return Read("IntArray", key, ParseTool::String2IntArray);
}

std::vector<float> SingleData::GetFloatArray(const std::string& key) const {
    return Read("FloatArray", key, ParseTool::String2FloatArray);
}

std::vector<bool> SingleData::GetBoolArray(const std::string& key) const {
    return Read("BoolArray", key, ParseTool::String2BoolArray);
}

std::vector<Vec2> SingleData::GetVector2Array(const std::string& key) const {
    return Read("Vector2Array", key, ParseTool::String2Vector2Array);
}

std::vector<Vec3> SingleData::GetVector3Array(const std::string& key) const {
    return Read("Vector3Array", key, ParseTool::String2Vector3Array);
}

} // namespace game
