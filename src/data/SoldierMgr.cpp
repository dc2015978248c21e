/*
 * Turns a unit kind with its level or stage into a name, a grade, a skill text, a price, a model
 * path or a power. Stage values come from a search of `ConfigStage`, statistics from
 * `UnitAtLevel`, and names and models from constant lists indexed by the kind's value. A hero's
 * current name also needs the stage held by `UserData`. The flags of the introduction popups are
 * the one thing written here.
 */
#include "data/SoldierMgr.h"

#include "core/NumberText.h"
#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr std::array kSoldierNames{"长矛兵", "弓箭手", "骑兵", "法师", "麒麟"};

/// By hero, then by stage.
constexpr std::array<std::array<const char*, 4>, 5> kHeroNames{{
    {"典小韦", "典韦", "典大韦", "神级典韦"},
    {"吕小布", "吕布", "吕大布", "神级吕布"},
    {"貂小蝉", "貂蝉", "貂大蝉", "神级貂蝉"},
    {"赵小云", "赵云", "赵大云", "神级赵云"},
    {"诸葛小亮", "诸葛亮", "诸葛大亮", "神级诸葛"},
}};

// Indexed by the value of `CharacterProfession`, so the order must follow that enumeration.
constexpr std::array kModels{"warrior", "archer", "knight",   "mage",    "monster",
                             "dianwei", "lvbu",   "diaochan", "zhaoyun", "zhouyu"};

bool IsIndexOf(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

std::string Percent(float fraction) {
    return FloatText(fraction * 100) + '%';
}

std::string PopupKey(int index) {
    return "OpenUnLockSoldier_" + std::to_string(index);
}

} // namespace

Grade SoldierGrade(int stage) {
    switch (stage) {
    case 2: return {"优秀", "#13bfff"};
    case 3: return {"史诗", "#ff35fd"};
    case 4: return {"传说", "#ffae00"};
    default: return {"普通", "#ffffff"};
    }
}

// Hero stages start at 0 and soldier stages at 1, so hero stage 1 shares the grade of soldier
// stage 2.
Grade HeroGrade(int heroStage) {
    return SoldierGrade(heroStage + 1);
}

// The search runs to the end of the table, so of several matching rows the last one wins.
std::optional<StageRow> FindStageRow(CharacterProfession kind, int stage) {
    std::optional<StageRow> found;
    for (const StageRow row : DataConfigStage::Rows())
        if (row[ConfigStageType::Profession].As<CharacterProfession>() == kind &&
            row[ConfigStageType::Stage].Int() == stage)
            found = row;
    return found;
}

StageRow GetStageRow(CharacterProfession kind, int stage) {
    if (const auto row = FindStageRow(kind, stage)) return *row;
    throw TableError("Table ConfigStage has no stage " + std::to_string(stage) + " for " + EnumName(kind));
}

std::string StageSkillText(const Cell& skillInfo, const Cell& damage) {
    const std::vector<float> values = damage.Floats();
    if (values.size() > 1)
        return skillInfo.Part(0).Text() + Percent(values[0]) + skillInfo.Part(1).Text() + Percent(values[1]) +
               skillInfo.Part(2).Text();
    // A single value below 1 counts as a fraction: 0.25 is written as a percentage, 3 as a plain
    // number.
    return ReplaceAll(skillInfo.Text(), "#", values[0] < 1 ? Percent(values[0]) : FloatText(values[0]));
}

std::string StageSkillText(const StageRow& row) {
    return StageSkillText(row[ConfigStageType::SkillInfo], row[ConfigStageType::Damage]);
}

float SoldierFightingPower(CharacterProfession kind, int level, int stage) {
    const StageRow row = GetStageRow(kind, stage);
    const UnitInfo info = UnitAtLevel(kind, level);
    return FightingPower((1 + row[ConfigStageType::Attack].Float()) * info.Damage, info.AttackSpeed,
                         (1 + row[ConfigStageType::Life].Float()) * info.Life, 0);
}

std::string SoldierMgr::GetName(int index) const {
    if (IsIndexOf(kSoldierNames, index)) return kSoldierNames[index];
    const auto hero = static_cast<CharacterProfession>(index);
    return GetHeroName(hero, UserData::Instance().GetHeroStage(hero));
}

std::string SoldierMgr::GetHeroName(CharacterProfession profession, int heroStage) const {
    // Counts from the first hero: `ZhaoYun` is 8 and `DW` is 5, which gives row 3. A soldier kind
    // turns negative and gets the empty name.
    const int hero = static_cast<int>(profession) - static_cast<int>(kHeroKinds.front());
    if (!IsIndexOf(kHeroNames, hero)) return {};
    const auto& names = kHeroNames[hero];
    // A stage outside 0 to 3, even a negative one, gets the last name.
    return IsIndexOf(names, heroStage) ? names[heroStage] : names.back();
}

UnitInfo SoldierMgr::GetSoldierInfoByID(int index, int soldierLevel) const {
    return UnitAtLevel(static_cast<CharacterProfession>(index), soldierLevel);
}

int SoldierMgr::GetBuySoldierGold(int level) const {
    // Above level 23 the price no longer fits, and below level -4 it has a single digit left.
    const auto price = static_cast<int>(500 * std::exp2(std::clamp(level, -4, 23) - 1));
    // `unit` grows until two digits are left: 256000 at level 10 stops at 10000, and cutting the
    // remainder of 6000 gives 250000.
    int unit = 1;
    while (price / unit >= 100) unit *= 10;
    return price - price % unit;
}

std::string SoldierData::GetPath(CharacterProfession profession) const {
    if (!IsIndexOf(kModels, static_cast<int>(profession))) profession = CharacterProfession::Archer;
    return std::string("CharactersMode/Prefab/") + kModels[static_cast<int>(profession)] + "_1";
}

bool SoldierData::GetOpenUnLockSoldier(int index) const {
    return RecordManager::GetBoolRecord(EnumName(DataTableName::Hero), PopupKey(index), false);
}

void SoldierData::SetOpenUnLockSoldier(int index) {
    RecordManager::SaveRecord(EnumName(DataTableName::Hero), PopupKey(index), true);
}

} // namespace game
