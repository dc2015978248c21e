/*
 * Creates an object on the first request for its key, has it load itself, and hands out the same
 * shared object from then on. Each type `T` has its own cache and watch flag. Filling a cache
 * first registers for the memory event that empties it; objects still held elsewhere live on, but
 * the next request makes a new one.
 */
#pragma once

// A cache of typed objects over the rows of a data table. The class "ItemGenerate" reads the table "Item".

#include "core/MemoryManager.h"
#include "core/TypeName.h"
#include "core/events/GlobalEvent.h"
#include "core/language/DataManager.h"

namespace game {

class DataGenerateBase {
public:
    virtual ~DataGenerateBase() = default;
    virtual void LoadData(const std::string& /*key*/) {}
};

template <std::derived_from<DataGenerateBase> T>
class DataGenerateManager {
public:
    using Cache = std::map<std::string, std::shared_ptr<T>>;

    static std::shared_ptr<T> GetData(const std::string& key) {
        if (key.empty())
            throw std::invalid_argument("DataGenerateManager<" + TypeName(typeid(T)) + "> GetData key is Null !");
        WatchMemory();
        if (s_cache.contains(key)) return s_cache.at(key);
        const auto created = std::make_shared<T>();
        created->LoadData(key);
        // Stored only once loading has succeeded, so a row whose `LoadData` throws is tried again
        // next time. `LoadData` must not request its own key, which would recurse without end.
        return s_cache[key] = created;
    }

    static std::shared_ptr<const DataTable> GetDataTable() {
        return DataManager::GetData(ReplaceAll(TypeName(typeid(T)), "Generate", ""));
    }

    static void PreLoad() {
        WatchMemory();
        // Holding the table keeps `TableIDs` alive through the loop, even if the data cache is
        // cleaned meanwhile.
        const auto table = GetDataTable();
        for (const std::string& key : table->TableIDs) GetData(key);
    }

    /// Loads every row afresh.
    static const Cache& GetAllData() {
        CleanCache();
        PreLoad();
        return s_cache;
    }

    static void CleanCache() { s_cache.clear(); }

private:
    static void WatchMemory() {
        if (std::exchange(s_isWatching, true)) return;
        GlobalEvent::AddEvent(MemoryEvent::FreeHeapMemory, [](const EventArgs&) { CleanCache(); });
    }

    static inline Cache s_cache;
    static inline bool s_isWatching = false;
};

} // namespace game
