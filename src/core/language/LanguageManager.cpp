/*
 * Resolves interface texts. The first module look-up runs `Init`, which reads the configuration
 * and loads one table per configured module into a shared map; later look-ups split a key into
 * module and content, find the row there and fill in its placeholders. `SetLanguage` replaces the
 * whole map before it tells listeners. `GetTxt` stands apart, with its own reader and its own
 * language setting.
 */
#include "core/language/LanguageManager.h"

#include "core/ApplicationManager.h"
#include "core/events/GlobalEvent.h"
#include "core/language/DataManager.h"
#include "core/persistence/ConfigManager.h"
#include "engine/base/Console.h"
#include "engine/platform/Device.h"

#include <fmt/format.h>

namespace game::LanguageManager {
namespace {

constexpr const char* c_configFileName = "LanguageConfig";
constexpr const char* c_defaultLanguageKey = "DefaultLanguage";
constexpr const char* c_languageListKey = "languageFields";
constexpr const char* c_moduleListKey = "Module";
constexpr const char* c_defaultModuleKey = "default";
constexpr const char* c_DataFilePrefix = "LangData_";
constexpr const char* c_valueKey = "value";

TableReader s_table;

bool s_isInit = false;
SystemLanguage s_defaultlanguage = SystemLanguage::ChineseSimplified;
SystemLanguage s_currentLanguage = SystemLanguage::ChineseSimplified;
std::vector<std::string> s_LanguageList;
std::vector<std::string> s_modelList;
std::map<std::string, std::shared_ptr<const DataTable>> s_languageDataDict;

void Loadlanguage(SystemLanguage language) {
    s_languageDataDict.clear();
    for (const std::string& module : s_modelList)
        s_languageDataDict[module] = DataManager::GetData(GetLanguageDataName(language, module));
}

const SingleData* FindRow(const std::string& module, const std::string& contentID) {
    const auto table = s_languageDataDict.find(module);
    return table == s_languageDataDict.end() ? nullptr : table->second->GetLineFromKey(contentID);
}

} // namespace

void SetTable(TableReader reader) {
    s_table = std::move(reader);
}

// Needs `SetTable` first, as calling an empty `std::function` throws. `CurrentLanguege` is a
// column name that `SetLanguage` leaves alone.
std::string GetTxt(const std::string& key) {
    return s_table(key, CurrentLanguege);
}

void Init() {
    // Raised before the work, because `SetLanguage` dispatches an event whose listeners may come
    // back here through `GetContent`; that inner call must return at once.
    if (std::exchange(s_isInit, true)) return;
    const SystemLanguage device = ParseEnum<SystemLanguage>(Device::Language()).value_or(SystemLanguage::Unknown);
    Console::Info("当前语言: " + EnumName(device));
    LoadConfig();
    SetLanguage(device);
}

void LoadConfig() {
    const auto config = ConfigManager::GetData(c_configFileName);
    s_defaultlanguage = config->at(c_defaultLanguageKey).GetEnum<SystemLanguage>();
    s_LanguageList = config->at(c_languageListKey).GetStringArray();
    s_modelList = config->at(c_moduleListKey).GetStringArray();
}

void SetLanguage(SystemLanguage language) {
    // Keeps the requested language even when the default's tables stand in: with English absent
    // from the list, `CurrentLanguage` returns English while the texts come from
    // `s_defaultlanguage`.
    s_currentLanguage = language;
    const bool hasTables = std::ranges::count(s_LanguageList, EnumName(language)) > 0;
    Loadlanguage(hasTables ? language : s_defaultlanguage);
    // Dispatched last, so that listeners read the new tables.
    GlobalEvent::DispatchEvent(LanguageEventEnum::LanguageChange, {language});
}

SystemLanguage CurrentLanguage() {
    return s_currentLanguage;
}

// English and the module "a_b" give "LangData_English_a_b".
std::string GetLanguageDataName(SystemLanguage language, const std::string& module) {
    return c_DataFilePrefix + EnumName(language) + '_' + module;
}

std::string GetContent(const std::string& module, const std::string& contentID, const Parameters& parameters) {
    Init();
    const SingleData* row = FindRow(module, contentID);
    if (!row) {
        Console::Error(fmt::format("Dont find language moduleName:->{}<- contentID: ->{}<-", module, contentID));
        return "Dont find language : ->" + contentID + "<-";
    }
    // A cell such as "null" becomes an empty text. The doubled braces below are fmt's escape, so
    // index 0 searches for "{0}".
    std::string text = row->GetString(c_valueKey).value_or("");
    for (std::size_t i = 0; i < parameters.size(); ++i)
        text = ReplaceAll(text, fmt::format("{{{}}}", i), parameters[i]);
    return ApplicationManager::isDeveloping() && ApplicationManager::Instance() ? '[' + text + ']' : text;
}

std::string GetContent(const std::string& contentID, const Parameters& parameters) {
    return GetContent(c_defaultModuleKey, contentID, parameters);
}

std::optional<ModuleKey> ChangeKey2ModuleID(const std::string& key) {
    const auto slash = key.rfind('/');
    if (slash != std::string::npos) return ModuleKey{ReplaceAll(key.substr(0, slash), "/", "_"), key.substr(slash + 1)};
    Console::Error("多语言key格式错误 ：" + key);
    return std::nullopt;
}

std::string GetContentByKey(const std::string& key, const Parameters& parameters) {
    // An empty key gets a fixed message and no log entry; one without "/" is logged and comes back
    // unchanged.
    if (key.empty()) return "Error : key is null";
    const auto parts = ChangeKey2ModuleID(key);
    return parts ? GetContent(parts->module, parts->contentID, parameters) : key;
}

// A missing row is not logged here, unlike in `GetContent`, but a key without "/" is.
bool HaveKey(const std::string& key) {
    Init();
    const auto parts = ChangeKey2ModuleID(key);
    return parts && FindRow(parts->module, parts->contentID);
}

} // namespace game::LanguageManager
