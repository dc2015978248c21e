#include "data/tables/Tables.h"

#include "data/Enums.h"

#include <fmt/format.h>

namespace game {
namespace {

using Keys = std::vector<std::string>;

Keys Numbered(int first, int last, char letter = 'A') {
    Keys keys;
    for (int number = first; number <= last; ++number) keys.push_back(letter + std::to_string(number));
    return keys;
}

Keys ChestKeys() {
    Keys keys = Numbered(1, 21);
    std::erase_if(keys, [](const std::string& key) { return key == "A7" || key == "A14"; });
    return keys;
}

Keys HeroSkillKeys() {
    Keys keys;
    for (int hero = 1; hero <= std::ssize(kHeroKinds); ++hero)
        for (int skill = 0; skill < 3; ++skill) keys.push_back(fmt::format("A{}", hero * 1000 + skill));
    return keys;
}

Keys HeroStageKeys() {
    Keys keys;
    for (const CharacterProfession hero : kHeroKinds)
        for (int stage = 1; stage <= 3; ++stage) keys.push_back(fmt::format("A_{}_{}", static_cast<int>(hero), stage));
    return keys;
}

template <class Column>
TableShape Shape(std::string name, Keys keys) {
    TableShape shape{std::move(name), std::move(keys), {}};
    for (const auto& column : kEnumerators<Column>) shape.columns.emplace_back(column.name);
    return shape;
}

} // namespace

TableShape ShapeOf(AI_AType) {
    return Shape<AI_AType>("AI_A", Numbered(1, 10));
}
TableShape ShapeOf(AI_LevelType) {
    return Shape<AI_LevelType>("AI_Level", Numbered(1, 7));
}
TableShape ShapeOf(ActivityType) {
    return Shape<ActivityType>("Activity", Numbered(0, 3));
}
TableShape ShapeOf(ActivityConfigType) {
    return Shape<ActivityConfigType>("ActivityConfig", {"A"});
}
TableShape ShapeOf(ConfigAudioType) {
    return Shape<ConfigAudioType>("ConfigAudio",
                                  {"Attack_Archer", "Attack_Knight", "Attack_Mage", "Attack_Warrior", "Attack_WJ",
                                   "AttackWin", "button", "GameLose", "GameStart", "GameWin", "GetCoin", "menu",
                                   "music", "OpenBox", "RainOfArrow_Full", "Recruit", "UpCharacter"});
}
TableShape ShapeOf(ConfigBoxType) {
    return Shape<ConfigBoxType>("ConfigBox", ChestKeys());
}
TableShape ShapeOf(ConfigEquipType) {
    return Shape<ConfigEquipType>("ConfigEquip", Numbered(1, 44));
}
TableShape ShapeOf(ConfigLevelType) {
    return Shape<ConfigLevelType>("ConfigLevel", Numbered(1, 80));
}
TableShape ShapeOf(ConfigLevelGType) {
    return Shape<ConfigLevelGType>("ConfigLevelG", Numbered(1, 80));
}
TableShape ShapeOf(ConfigNameType) {
    return Shape<ConfigNameType>("ConfigName", Numbered(1, 6063));
}
TableShape ShapeOf(ConfigSigninType) {
    return Shape<ConfigSigninType>("ConfigSignin", Numbered(1, 28));
}
TableShape ShapeOf(ConfigSkillInfoType) {
    return Shape<ConfigSkillInfoType>("ConfigSkillInfo", Numbered(0, 9));
}
TableShape ShapeOf(ConfigSoldierProbabilityType) {
    return Shape<ConfigSoldierProbabilityType>("ConfigSoldierProbability", Numbered(0, 4));
}
TableShape ShapeOf(ConfigStageType) {
    return Shape<ConfigStageType>("ConfigStage", Numbered(1, 20));
}
TableShape ShapeOf(GameDataType) {
    return Shape<GameDataType>("GameData", {"A"});
}
TableShape ShapeOf(HeroConfigType) {
    return Shape<HeroConfigType>("HeroConfig", Numbered(5, 9));
}
TableShape ShapeOf(HeroSkillType) {
    return Shape<HeroSkillType>("HeroSkill", HeroSkillKeys());
}
TableShape ShapeOf(HeroStageType) {
    return Shape<HeroStageType>("HeroStage", HeroStageKeys());
}
TableShape ShapeOf(LanguageType) {
    return Shape<LanguageType>("Language", Numbered(1, 15, 'L'));
}
TableShape ShapeOf(SoldiersConfigType) {
    return Shape<SoldiersConfigType>("SoldiersConfig", Numbered(0, 4));
}
TableShape ShapeOf(UpStarType) {
    return Shape<UpStarType>("UpStar", Numbered(1, 16));
}

} // namespace game
