#pragma once

// One row of a `DataTable`. Each getter reads the row's cell, or the column's default when the cell is empty, and
// throws when there is neither or the text does not convert.

#include "core/Game.h"
#include "engine/base/Math.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class DataTable;

/// Texts by column name.
using Cells = std::map<std::string, std::string>;

class SingleData {
public:
    explicit SingleData(Cells rowCells) : cells(std::move(rowCells)) {}

    /// Nothing for "null", "none", "nil" and their like.
    std::optional<std::string> GetString(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    Vec2 GetVector2(const std::string& key) const;
    Vec3 GetVector3(const std::string& key) const;
    Color GetColor(const std::string& key) const;
    std::vector<std::string> GetStringArray(const std::string& key) const;
    std::vector<int> GetIntArray(const std::string& key) const;
    std::vector<float> GetFloatArray(const std::string& key) const;
    std::vector<bool> GetBoolArray(const std::string& key) const;
    std::vector<Vec2> GetVector2Array(const std::string& key) const;
    std::vector<Vec3> GetVector3Array(const std::string& key) const;

    Cells cells;
    /// The table that holds the row.
    const DataTable* data = nullptr;
    std::string m_SingleDataKey;

private:
    template <class T>
    T Read(std::string_view kind, const std::string& key, T (*convert)(std::string_view)) const;
};

} // namespace game
