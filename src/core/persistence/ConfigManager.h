#pragma once

// Reads and caches the read-only configuration files, which ship as text resources in the format of the records.

#include "core/persistence/JsonTool.h"

#include <memory>

namespace game::ConfigManager {

/// Throws when the resource is missing or empty.
std::shared_ptr<const FieldMap> GetData(const std::string& configName);
void CleanCache();

} // namespace game::ConfigManager
