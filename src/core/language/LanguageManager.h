#pragma once

// Interface texts, through two independent look-ups. `GetTxt` reads the "Language" configuration table. The module
// look-up reads one tab-separated table for each module, in the device's language, and sets itself up on first use.

#include "core/Game.h"
#include "engine/base/Enum.h"

#include <functional>
#include <vector>

namespace game {

BOOST_DEFINE_ENUM_CLASS(SystemLanguage, ChineseSimplified, ChineseTraditional, English, Unknown)
BOOST_DEFINE_ENUM_CLASS(LanguageEventEnum, LanguageChange)

namespace LanguageManager {

/// The column of the "Language" table that `GetTxt` reads.
inline std::string CurrentLanguege = "English";

using TableReader = std::function<std::string(const std::string& key, const std::string& column)>;
/// Connects the "Language" table, which lives above the core.
void SetTable(TableReader reader);
/// The text of a row such as "L3".
std::string GetTxt(const std::string& key);

/// Takes the places of "{0}", "{1}" and so on.
using Parameters = std::vector<std::string>;

struct ModuleKey {
    std::string module;
    std::string contentID;
};

void Init();
void LoadConfig();
/// Loads the language's tables, or the default language's when it has none, and announces the change.
void SetLanguage(SystemLanguage language);
SystemLanguage CurrentLanguage();
std::string GetLanguageDataName(SystemLanguage language, const std::string& module);

/// A missing text is logged and reads as a complaint. In development mode a text comes in square brackets.
std::string GetContent(const std::string& module, const std::string& contentID, const Parameters& parameters = {});
/// From the module "default".
std::string GetContent(const std::string& contentID, const Parameters& parameters = {});

/// "a/b/c" is the content "c" of the module "a_b". Nothing for a key without "/".
std::optional<ModuleKey> ChangeKey2ModuleID(const std::string& key);
std::string GetContentByKey(const std::string& key, const Parameters& parameters = {});
bool HaveKey(const std::string& key);

} // namespace LanguageManager
} // namespace game
