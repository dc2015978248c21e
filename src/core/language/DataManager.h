#pragma once

// Reads and caches the tab-separated data tables, by the name of their text resource.

#include "core/language/DataTable.h"

namespace game::DataManager {

/// Throws when the resource is missing, empty or malformed.
std::shared_ptr<const DataTable> GetData(const std::string& dataName);
void CleanCache();

} // namespace game::DataManager
