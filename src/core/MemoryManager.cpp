/*
 * Feeds a queue of resource names to the asynchronous loader, one per frame at most and only when
 * the previous load is done. `LoadRes` fills the queue and adds a listener, and `Update` drains it
 * and reports progress. The other half empties the caches, telling listeners on the event bus
 * first.
 */
#include "core/MemoryManager.h"

#include "core/ApplicationManager.h"
#include "core/events/GlobalEvent.h"
#include "core/language/DataManager.h"
#include "core/persistence/ConfigManager.h"
#include "core/persistence/RecordManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/base/Console.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"

#include <deque>

namespace game::MemoryManager {
namespace {

std::deque<std::string> s_LoadList;
// Names queued since the queue last ran dry, which is the divisor for progress.
std::size_t s_loadCount = 0;
bool s_isLoading = false;
Signal<const LoadState&> s_loadCallBack;

bool UsesBuiltInResources() {
    return ResourceManager::m_gameLoadType == ResLoadLocation::Resource;
}

// An exception from a listener is logged here, so it cannot break off the frame update.
void Report(Signal<const LoadState&>& callBack, const LoadState& state) {
    try {
        callBack(state);
    } catch (const std::exception& error) {
        Console::Error(std::string("Load Finsih CallBack Error : ") + error.what());
    }
}

void LoadResourcesFinishCallBack(const LoadState& state, const Resource&) {
    if (state.isDone) s_isLoading = false;
}

void AdvanceQueue() {
    if (s_isLoading) return;
    if (s_LoadList.empty()) {
        // Cleared first, so that a callback may queue the next batch.
        auto finished = std::exchange(s_loadCallBack, {});
        s_loadCount = 0;
        return Report(finished, LoadState::CompleteState());
    }
    // Set before the call, so that a load which finishes inside `LoadAsync` can clear the flag
    // again.
    s_isLoading = true;
    ResourceManager::LoadAsync(s_LoadList.front(), LoadResourcesFinishCallBack);
    s_LoadList.pop_front();
    // Counts loads started, not finished. With four names, the first report has three waiting and
    // gives 1 - 3/4 = 0.25. The last gives 1 with `isDone` still false, and completion follows
    // once that load is done.
    Report(s_loadCallBack, {false, 1 - static_cast<float>(s_LoadList.size()) / static_cast<float>(s_loadCount)});
}

void Update() {
    AdvanceQueue();
    if (Device::IsEditor() && Input::WasPressed(Key::F3)) FreeHeapMemory();
}

} // namespace

void Init() {
    ApplicationManager::s_OnApplicationUpdate.Add(Update);
}

void LoadRes(const std::vector<std::string>& resList, LoadProgressCallBack callBack) {
    if (UsesBuiltInResources()) return callBack(LoadState::CompleteState());
    s_LoadList.insert(s_LoadList.end(), resList.begin(), resList.end());
    s_loadCallBack.Add(std::move(callBack));
    // Progress can fall when a batch joins a running one. With two of four names waiting it stands
    // at 0.5, and four more make the next report 1 - 5/8 = 0.375.
    s_loadCount += resList.size();
}

// Names still waiting in the load queue stay there.
void UnLoadRes(const std::vector<std::string>& resList) {
    if (!UsesBuiltInResources()) std::ranges::for_each(resList, ResourceManager::UnLoad);
}

void FreeHeapMemory() {
    GlobalEvent::DispatchEvent(MemoryEvent::FreeHeapMemory);
    DataManager::CleanCache();
    ConfigManager::CleanCache();
    RecordManager::CleanCache();
}

// Listeners hear `FreeMemory` first and then `FreeHeapMemory`, both before the caches are emptied.
void FreeMemory() {
    GlobalEvent::DispatchEvent(MemoryEvent::FreeMemory);
    FreeHeapMemory();
}

} // namespace game::MemoryManager
