/*
 * Parses a table on its first request and serves the same immutable object from the cache
 * afterwards, while a failed read or parse stores nothing and is tried again by the next call.
 */
#include "core/language/DataManager.h"

#include "core/resources/ResourceManager.h"

namespace game::DataManager {
namespace {

std::map<std::string, std::shared_ptr<const DataTable>> s_dataCache;

} // namespace

std::shared_ptr<const DataTable> GetData(const std::string& dataName) {
    if (s_dataCache.contains(dataName)) return s_dataCache.at(dataName);
    try {
        const std::string text = ResourceManager::ReadTextFile(dataName);
        // Thrown inside the `try`, so that an empty text is reported with the same prefix as a
        // parse error.
        if (text.empty()) throw std::runtime_error("Dont Find ->" + dataName + "<-");
        std::unique_ptr<DataTable> table = DataTable::Analysis(text);
        table->m_tableName = dataName;
        return s_dataCache[dataName] = std::move(table);
    } catch (const std::exception& error) {
        throw std::runtime_error("GetData Exception ->" + dataName + "<- : " + error.what());
    }
}

void CleanCache() {
    s_dataCache.clear();
}

} // namespace game::DataManager
