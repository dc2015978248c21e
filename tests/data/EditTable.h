#pragma once

#include "data/tables/Tables.h"
#include "engine/base/Strings.h"
#include "engine/scene/Resources.h"

#include <fmt/format.h>
#include <map>

namespace game {

/// Loads the shipped table afresh with some cells of one row changed, so that a test does not depend on the balance.
template <class Data, class Column>
void EditTable(const std::string& key, const std::map<Column, std::string>& changes) {
    const std::string file = "Data/GameData/" + ShapeOf(Column{}).name + ".csv";
    std::vector<std::string> lines = engine::Split(engine::Resources::ReadFile(file).value(), '\n');
    for (std::string& line : lines) {
        if (!line.starts_with(key + ',')) continue;
        std::vector<std::string> cells = engine::Split(line, ',');
        for (const auto& [column, text] : changes) cells.at(static_cast<std::size_t>(column)) = text;
        line = fmt::format("{}", fmt::join(cells, ","));
    }
    Data::Instance().InitNetData(fmt::format("{}", fmt::join(lines, "\n")));
}

} // namespace game
