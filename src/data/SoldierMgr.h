#pragma once

// The catalogue of unit kinds: names, statistics, model paths and the vocabulary of awakening.

#include "data/UnitRules.h"
#include "data/tables/Tables.h"

namespace game {

/// The name and rich-text colour ("#13bfff") of an awakening stage.
struct Grade {
    std::string text;
    std::string colour;
};

using StageRow = DataConfigStage::RowType;

/// Soldier stages run from 1 to 4, hero stages from 0 to 3.
Grade SoldierGrade(int stage);
Grade HeroGrade(int heroStage);
std::optional<StageRow> FindStageRow(CharacterProfession kind, int stage);
/// As `FindStageRow`, but a missing row throws.
StageRow GetStageRow(CharacterProfession kind, int stage);
/// The description with the values in place of its "#" marks.
std::string StageSkillText(const Cell& skillInfo, const Cell& damage);
std::string StageSkillText(const StageRow& row);
float SoldierFightingPower(CharacterProfession kind, int level, int stage);

class SoldierMgr : public Singleton<SoldierMgr> {
public:
    using SoldierInfo = UnitInfo;

    /// A hero's name is that of its stored stage. An unknown kind has an empty name.
    std::string GetName(int index) const;
    std::string GetName(CharacterProfession kind) const { return GetName(static_cast<int>(kind)); }
    std::string GetHeroName(CharacterProfession profession, int heroStage) const;
    SoldierInfo GetSoldierInfoByID(int index, int soldierLevel) const;

    /// Doubles with each level and keeps two leading digits.
    int GetBuySoldierGold(int level) const;
    int GetBuyLowLevelGold(int level) const { return 5 * level + 30; }
    int GetBuyBoxGold(int num) const { return 5 * num - 25; }
};

class SoldierData : public Singleton<SoldierData> {
public:
    /// The resource path of the kind's model.
    std::string GetPath(CharacterProfession profession) const;
    /// Whether the popup that introduces the soldier kind has been shown.
    bool GetOpenUnLockSoldier(int index) const;
    void SetOpenUnLockSoldier(int index);
};

} // namespace game
