#pragma once

// Loads batches of resources one at a time, reporting progress, and empties the data caches on request.

#include "core/resources/LoadState.h"
#include "engine/base/Enum.h"

#include <vector>

namespace game {

BOOST_DEFINE_ENUM_CLASS(MemoryEvent, FreeHeapMemory, FreeMemory)

namespace MemoryManager {

/// Subscribes the load queue to the application's frames.
void Init();

/// Built-in resources need no loading ahead, so for them the callback hears of completion at once. Batches that overlap
/// share one count, and each callback hears every report.
void LoadRes(const std::vector<std::string>& resList, LoadProgressCallBack callBack);
void UnLoadRes(const std::vector<std::string>& resList);

/// Announces itself on the event bus, then empties the caches of data tables, configurations and records.
void FreeHeapMemory();
void FreeMemory();

} // namespace MemoryManager
} // namespace game
