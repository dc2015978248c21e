/*
 * Loads each configuration on first request and then shares the parsed copy from a cache.
 */
#include "core/persistence/ConfigManager.h"

#include "core/resources/ResourceManager.h"

#include <map>

namespace game::ConfigManager {
namespace {

std::map<std::string, std::shared_ptr<const FieldMap>> s_configCache;

} // namespace

std::shared_ptr<const FieldMap> GetData(const std::string& configName) {
    if (s_configCache.contains(configName)) return s_configCache.at(configName);
    const std::string text = ResourceManager::ReadTextFile(configName);
    if (text.empty()) throw std::runtime_error("ConfigManager GetData not find " + configName);
    // The right side is evaluated first, so a failed conversion leaves no null entry behind.
    return s_configCache[configName] = std::make_shared<FieldMap>(JsonTool::Json2Dictionary(text));
}

// Maps already handed out live on through their shared pointers.
void CleanCache() {
    s_configCache.clear();
}

} // namespace game::ConfigManager
