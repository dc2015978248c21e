/*
 * Gives each table its shape: its name, its row keys and its column names. Table calls ShapeOf
 * with a value of its column enumeration, and only the type of that value matters, because it
 * selects the overload. Each overload passes the matching key names to one shared helper.
 */
#include "data/tables/Tables.h"

#include "data/Enums.h"

namespace game {
namespace {

// Only the column type has to be named; the number of rows is deduced from the key array.
template <class Column, std::size_t rows>
TableShape Shape(std::string name, const std::array<std::string_view, rows>& keys) {
    TableShape shape{std::move(name), {keys.begin(), keys.end()}, {}};
    // The names must come in the order of the enumerators' values, because a lookup uses the value
    // as the position of the cell in its line.
    for (const auto& column : kEnumerators<Column>) shape.columns.emplace_back(column.name);
    return shape;
}

} // namespace

TableShape ShapeOf(AI_AType) {
    // The name is also the file name: Load reads "Data/GameData/AI_A.csv" for this one.
    return Shape<AI_AType>("AI_A", kAI_AKeyNames);
}
TableShape ShapeOf(AI_LevelType) {
    return Shape<AI_LevelType>("AI_Level", kAI_LevelKeyNames);
}
TableShape ShapeOf(ActivityType) {
    return Shape<ActivityType>("Activity", kActivityKeyNames);
}
TableShape ShapeOf(ActivityConfigType) {
    return Shape<ActivityConfigType>("ActivityConfig", kActivityConfigKeyNames);
}
TableShape ShapeOf(ConfigAudioType) {
    return Shape<ConfigAudioType>("ConfigAudio", kConfigAudioKeyNames);
}
TableShape ShapeOf(ConfigBoxType) {
    return Shape<ConfigBoxType>("ConfigBox", kConfigBoxKeyNames);
}
TableShape ShapeOf(ConfigEquipType) {
    return Shape<ConfigEquipType>("ConfigEquip", kConfigEquipKeyNames);
}
TableShape ShapeOf(ConfigLevelType) {
    return Shape<ConfigLevelType>("ConfigLevel", kConfigLevelKeyNames);
}
TableShape ShapeOf(ConfigLevelGType) {
    return Shape<ConfigLevelGType>("ConfigLevelG", kConfigLevelGKeyNames);
}
TableShape ShapeOf(ConfigNameType) {
    return Shape<ConfigNameType>("ConfigName", kConfigNameKeyNames);
}
TableShape ShapeOf(ConfigSigninType) {
    return Shape<ConfigSigninType>("ConfigSignin", kConfigSigninKeyNames);
}
TableShape ShapeOf(ConfigSkillInfoType) {
    return Shape<ConfigSkillInfoType>("ConfigSkillInfo", kConfigSkillInfoKeyNames);
}
TableShape ShapeOf(ConfigSoldierProbabilityType) {
    return Shape<ConfigSoldierProbabilityType>("ConfigSoldierProbability", kConfigSoldierProbabilityKeyNames);
}
TableShape ShapeOf(ConfigStageType) {
    return Shape<ConfigStageType>("ConfigStage", kConfigStageKeyNames);
}
TableShape ShapeOf(GameDataType) {
    return Shape<GameDataType>("GameData", kGameDataKeyNames);
}
TableShape ShapeOf(HeroConfigType) {
    return Shape<HeroConfigType>("HeroConfig", kHeroConfigKeyNames);
}
TableShape ShapeOf(HeroSkillType) {
    return Shape<HeroSkillType>("HeroSkill", kHeroSkillKeyNames);
}
TableShape ShapeOf(HeroStageType) {
    return Shape<HeroStageType>("HeroStage", kHeroStageKeyNames);
}
// The keys start with L, so `Row(number)`, which puts an A before the number, finds nothing here.
// Rows are reached by key or by text.
TableShape ShapeOf(LanguageType) {
    return Shape<LanguageType>("Language", kLanguageKeyNames);
}
// The columns equal those of HeroConfig, but the enumeration must be a separate type, since one
// type can lead to only one shape.
TableShape ShapeOf(SoldiersConfigType) {
    return Shape<SoldiersConfigType>("SoldiersConfig", kSoldiersConfigKeyNames);
}
TableShape ShapeOf(UpStarType) {
    return Shape<UpStarType>("UpStar", kUpStarKeyNames);
}

} // namespace game
