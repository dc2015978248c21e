/*
 * Registers the table checks with Resources; no table is read until a check runs. A row check
 * walks its table, compares each row's key cell and hands the row to a function that states its
 * demands, while four more checks compare rows or tables with each other. The first breach throws
 * and ends that check. Many expected values are computed from the row number, so inserting or
 * moving rows breaks the arithmetic as well as the keys. Some demands read other tables through
 * their static members.
 */
#include "data/tables/TableChecks.h"

#include "data/Enums.h"
#include "data/profile/EquipData.h"
#include "data/profile/Standing.h"
#include "data/tables/Demands.h"
#include "data/tables/Tables.h"
#include "engine/base/Strings.h"
#include "engine/scene/Resources.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

using namespace demands;

constexpr int kRivals = 11;
constexpr int kKinds = kSoldierKinds.size();
// The first and last hero serve as the bounds of a range test, so `kHeroKinds` has to run upwards
// without gaps.
constexpr int kFirstHero = static_cast<int>(kHeroKinds.front());
constexpr int kLastHero = static_cast<int>(kHeroKinds.back());
// The last skill's number doubles as the number of skills, because skills count from 1 and 0
// stands for no skill.
constexpr int kTeamSkills = static_cast<int>(SkillType::Skill_JHHJ);
constexpr int kQualities = 4;
constexpr int kStages = 4;
/// Chests and activities never give the best quality.
constexpr int kDrawnQualities = kQualities - 1;
/// The tutorial pays no stars, so whatever unlocks later lies above level 1.
constexpr int kFirstUnlock = 2;
/// From this level on only matched games move stars.
constexpr int kLastCasualLevel = 15;
constexpr float kWaveSeconds = 150;
/// At this level a computer team has reached every awakening.
constexpr int kAwakenedLevel = 120;

// Text from a '?' onwards is not part of the file name: "axe?2" looks for "axe.svg" in the folder.
void Picture(const Cell& cell, const std::string& folder) {
    const std::string file = folder + cell.Piece(0, '?').Text() + ".svg";
    Demand(Resources::FileExists(file), cell, "names the missing picture " + file);
}

/// A list of pairs or triples. `forms` has a letter for each member: 'w' for whole, 'd' for decimal.
void Tuples(const Cell& cell, int count, std::string_view forms) {
    // With count 3 and forms "dw", "0.5#10|0.8#20|1#30" passes. A 'w' member is read with Int, so
    // a decimal there fails before its sign is tested; the cast to float only gives both forms one
    // type.
    for (const Cell& tuple : List(cell, count)) {
        const std::vector<Cell> members = List(tuple, forms.size(), '#');
        for (std::size_t i = 0; i < forms.size(); ++i) {
            const float value = forms[i] == 'w' ? static_cast<float>(members[i].Int()) : members[i].Float();
            Demand(value >= 0, members[i], "is negative");
        }
    }
}

template <class Value>
void Unique(std::set<Value>& seen, const Value& value, const Cell& cell) {
    Demand(seen.insert(value).second, cell, "is used twice");
}

/// Rows are found by position, so a first cell that differs from the key shows a line gone astray.
template <class Column>
void CheckKey(const TableRow<Column>& row) {
    // `Column{}` is the enumerator with value 0, which is the first column whatever its spelling,
    // "ID" or "id".
    Demand(row[Column{}] == row.Key(), row[Column{}], "is not the row's key");
}

// Serves both the sign-in calendar and the level rewards, whose column enumerations differ but
// share the names Type, ItemID and Num. What ItemID may hold depends on Type, so Type is limited
// to 1 to 3 before it is turned into a code.
template <class Column>
void CheckReward(const TableRow<Column>& row) {
    const Cell item = row[Column::ItemID];
    switch (static_cast<RewardCode>(Whole(row[Column::Type], 1, 3))) {
    case RewardCode::Gems: Whole(item, 0); break;
    case RewardCode::HeroShards: Whole(item, kFirstHero, kLastHero); break;
    case RewardCode::Equipment: Whole(item, 1, DataConfigEquip::RowCount()); break;
    }
    Whole(row[Column::Num], 1);
}

template <class Column>
void CheckSkill(const TableRow<Column>& row, const std::string& iconFolder) {
    for (const Column column : {Column::Name, Column::DesTxt, Column::SkillName}) Filled(row[column]);
    for (const Column column : {Column::LightImg, Column::GreyImg}) Picture(row[column], iconFolder);
    Whole(row[Column::CDTime], 1);
    // The numbers are dropped; the call is here because reading throws on a piece that is no
    // decimal.
    row[Column::SkillStr].Floats();
}

template <class Column>
void CheckUnit(const TableRow<Column>& row) {
    for (const Column column : {Column::Damage, Column::Life, Column::AttackSpeed, Column::Gold}) Above(row[column], 0);
    // Bodies keep apart, so a shorter reach would never connect.
    Above(row[Column::AttackRang], 1);
}

void CheckTemper(const DataAI_A::RowType& row) {
    using enum AI_AType;
    Wholes(row[IsAttack], 2, 0, 1000);
    Tuples(row[AttackByFC], 3, "dw");
    Tuples(row[AttackBySoldierNum], 3, "ww");
    Whole(row[AttactP], 0, 1000);
    Tuples(row[FleeP], 3, "dw");
    Tuples(row[UnAttackP], 3, "wdd");
    Tuples(row[FleeAttackP], 4, "dd");
}

void CheckOffsets(const DataAI_Level::RowType& row) {
    // Offsets may be negative, so the lower bound is opened as far as `kNoLimit` allows. What
    // remains is the demand for 11 whole numbers.
    Wholes(row[AI_LevelType::AI], kRivals, -kNoLimit);
}

void CheckActivity(const DataActivity::RowType& row) {
    using enum ActivityType;
    Wholes(row[Probability], 3, 0, 100);
    Bounds(row[Gem]);
    Weights(row[Equip], kDrawnQualities);
    Weights(row[Hero], kHeroKinds.size());
}

void CheckActivityConfig(const DataActivityConfig::RowType& row) {
    using enum ActivityConfigType;
    Whole(row[MatchLevel], kFirstUnlock, kLastCasualLevel);
    Whole(row[MatchTime2], Whole(row[MatchTime1], 1) + 1);
    for (const auto column : {Speed1, Speed2}) Above(row[column], 0);
    // Each level read raises the bound for the next by one, so the four must climb strictly. 2, 5,
    // 9, 12 passes, while 2, 5, 5, 12 fails at the third with "is below 6".
    int least = kFirstUnlock;
    for (const auto column : {ActivityUnLockLevel0, ActivityUnLockLevel1, ActivityUnLockLevel2, ActivityUnLockLevel3})
        least = Whole(row[column], least, kMaxLevel) + 1;
}

void CheckChest(const DataConfigBox::RowType& row) {
    using enum ConfigBoxType;
    constexpr int kRowsPerChest = EquipData::kSlots + 1;
    // The draws skip the number 0, which would leave a first weight of 1 no chance.
    constexpr int kLeastWeight = 2;
    // Each chest takes one row for each slot, and its number has the remainder 0 left over. With
    // six slots, row 9 is slot 2 of box type 1, and row 21 has the remainder 0 and takes the
    // branch for the hero draw.
    const int slot = row.Number() % kRowsPerChest;
    if (slot == 0) {
        Whole(row[BoxType], 0);
        Whole(row[RewardType], 2);
        Tuples(row[QualityWeight], kHeroKinds.size(), "ww");
        // Tuples has settled the number of pairs and their form, so this loop only has to narrow
        // the ranges: a hero first, then its weight.
        for (const Cell& pair : row[QualityWeight].Pieces()) {
            Whole(pair.Part(0), kFirstHero, kLastHero);
            Whole(pair.Part(1), kLeastWeight);
        }
        return;
    }
    Exactly(row[BoxType], row.Number() / kRowsPerChest);
    Exactly(row[RewardType], 1);
    Exactly(row[ItemID], slot);
    Whole(row[Weight], kLeastWeight);
    Wholes(row[QualityWeight], kDrawnQualities, kLeastWeight);
    // A drawn slot needs at least one item to give, so the equipment table is searched for one of
    // this type.
    const auto fits = [slot](const auto& item) { return item[ConfigEquipType::Type].Int() == slot; };
    Demand(std::ranges::any_of(DataConfigEquip::Rows(), fits), row[ItemID], "is a slot without equipment");
}

void CheckItem(const DataConfigEquip::RowType& row) {
    using enum ConfigEquipType;
    // Items come in runs of four, one for each quality from 0 to 3. Item 6 has quality 1 and leads
    // to item 7; item 8 has quality 3, the last of its run, and must name itself as the next.
    const int quality = (row.Number() - 1) % kQualities;
    Exactly(row[Quality], quality);
    Exactly(row[NextID], row.Number() + (quality + 1 < kQualities ? 1 : 0));
    const int slot = Whole(row[Type], 1, EquipData::kSlots);
    // An upgrade may not change the slot. For the best quality this compares the item with itself.
    Exactly(DataConfigEquip::Row(row[NextID].Int())[Type], slot);
    const auto stat = slot == 1 || slot == 5 ? Attack : slot == 6 ? Recovery : Life;
    for (const auto column : {Life, Attack, Damage, Speed, Recovery}) {
        Fraction(row[column]);
        // Exactly one of the five columns may be above 0, the one that belongs to the slot; the
        // other four must be 0.
        Demand((row[column].Float() > 0) == (column == stat), row[column], "does not suit the item's slot");
    }
    for (const auto column : {LifeUp, AttackUp, DamageUp, SpeedUp, ReceveryUp}) Fraction(row[column]);
    Whole(row[LevelUpEquip], 1);
    Whole(row[LevelUpDiamond], 0);
    Filled(row[Item]);
    Picture(row[IconID], "Equip/");
    Demand(row[Info].Text().find("#%") != std::string::npos, row[Info], "lacks \"#%\"");
}

/// The gift codes name these items in their own texts.
void CheckGiftItems() {
    // Only the first pair spells out its type; the braces after it take the same one.
    for (const auto& [id, name] : {std::pair{2, "宽刃斧"}, {7, "旋风斧"}, {11, "方天画戟"}}) {
        const Cell item = DataConfigEquip::Row(id)[ConfigEquipType::Item];
        Demand(item == name, item, fmt::format("is not {}", name));
    }
}

void CheckWaves(const DataConfigLevel::RowType& row) {
    using enum ConfigLevelType;
    Above(row[SoldierInterval], 0);
    Bounds(row[RandomSoldierNum]);
    // Counts the waves after the first that start before the time is up. An interval of 10 gives
    // 15 - 1 = 14, since a wave due at second 150 comes too late. The interval has been tested to
    // be above 0, so the division is sound.
    const int laterWaves = static_cast<int>(std::ceil(kWaveSeconds / row[SoldierInterval].Float())) - 1;
    const int first = Whole(row[SoldierNum], 1);
    const std::vector<int> wave = row[RandomSoldierNum].Ints();
    // The upper end of the random range is never drawn, hence the - 1. With 14 later waves, a
    // first wave of 20 and "15|25", the match brings from 20 + 14 * 15 = 230 to 20 + 14 * 24 = 356
    // soldiers, which passes.
    Demand(first + laterWaves * wave[0] >= 200 && first + laterWaves * (wave[1] - 1) <= 380, row[RandomSoldierNum],
           "does not bring 200 to 380 soldiers over a match");
    Weights(row[SoldierProportion], kKinds);
    // Weights accepts any spelling of zero, such as "00", but here the text itself counts.
    for (const Cell& share : row[SoldierProportion].Pieces())
        Demand(share.Int() > 0 || share == "0", share, "must be written \"0\"");
}

void CheckMatch(const DataConfigLevel::RowType& row) {
    using enum ConfigLevelType;
    // The list may be shorter than the offset table but not longer. With 7 offset rows, 5 weights
    // are measured against 5 and pass, while 9 are measured against 7 and fail.
    Weights(row[AI], std::min<std::size_t>(row[AI].Pieces().size(), DataAI_Level::RowCount()));
    Whole(row[AIMaxLevel], Whole(row[AIMinLvel], 1) + 1);
    Wholes(row[SortScores], kRivals + 1, -kMaxStars, LastStarOf(1));
    // Heroes are numbered from 1 here, not by their kind as in the reward tables.
    Wholes(row[HeroID], kRivals, 1, kHeroKinds.size());
    // A team is "0" for no skill or a list such as "3_7". A 0 inside a longer list fails, because
    // each skill there must be at least 1.
    for (const Cell& team : List(row[Skill], kRivals))
        if (team != "0")
            for (const Cell& skill : team.Pieces('_')) Whole(skill, 1, kTeamSkills);
    Wholes(row[SoldierUp], 3, 1);
    Wholes(row[AIProportion], kRivals, 1, DataAI_A::RowCount());
    CheckWaves(row);
}

/// The last level shows everything that a rival can be.
void CheckLastMatch() {
    using enum ConfigLevelType;
    const auto row = DataConfigLevel::Row(kMaxLevel);
    // The lowest level plus the smallest offset must still reach 120. If the smallest offset is
    // -5, the lowest level has to be 125 or more.
    for (const auto offsets : DataAI_Level::Rows())
        Whole(row[AIMinLvel], kAwakenedLevel - std::ranges::min(offsets[AI_LevelType::AI].Ints()));
    const std::vector<int> heroes = row[HeroID].Ints();
    // Counting distinct numbers is enough, because CheckMatch keeps each of them within the range
    // of heroes.
    Demand(std::set(heroes.begin(), heroes.end()).size() == kHeroKinds.size(), row[HeroID], "lacks a hero");
    Wholes(row[SoldierProportion], kKinds, 1);
    std::set<int> skills;
    for (const Cell& team : row[Skill].Pieces())
        for (const int skill : team.Ints('_')) skills.insert(skill);
    // Teams without a skill put a 0 into the set, which would otherwise count as a skill.
    skills.erase(0);
    Demand(skills.size() == kTeamSkills, row[Skill], "lacks a team skill");
}

void CheckTier(const DataConfigLevelG::RowType& row) {
    using enum ConfigLevelGType;
    // The map window names these tiers in its own texts.
    constexpr std::array kFixedNames{"白银", "黄金", "铂金"};
    // Tier and level within the tier follow from the last star of the level, so the table must
    // agree with what StandingOf computes for the player.
    const Standing standing = StandingOf(LastStarOf(row.Number()));
    // The star total at which the level begins.
    Exactly(row[Score], LastStarOf(row.Number() - 1) + 1);
    Exactly(row[RealLevel], standing.levelInTier);
    Exactly(row[LevelIcon], standing.tier);
    Picture(row[LevelIcon], "Level/main_icon_lv_");
    Filled(row[Rank]);
    // Tiers 2 to 4 give the indices 0 to 2. Tier 1 gives -1, which becomes a huge unsigned number,
    // so the one comparison shuts out both ends. It must stay outside the demand, whose message
    // also reads the array.
    if (const std::size_t fixed = standing.tier - 2; fixed < kFixedNames.size())
        Demand(row[Rank] == kFixedNames[fixed], row[Rank], fmt::format("is not {}", kFixedNames[fixed]));
    CheckReward(row);
}

void CheckNamesDiffer() {
    std::set<std::string> names;
    for (const auto row : DataConfigName::Rows())
        Unique(names, row[ConfigNameType::Name1].Text(), row[ConfigNameType::Name1]);
}

void CheckTeamSkill(const DataConfigSkillInfo::RowType& row) {
    using enum ConfigSkillInfoType;
    const auto type = static_cast<SkillType>(row.Number());
    CheckSkill(row, "LevelScene/");
    Exactly(row[TypeIndex], type == SkillType::None ? 0 : 1);
    Demand(row[SkillName] == EnumName(type), row[SkillName], "is not " + EnumName(type));
    Whole(row[Target], 0, 1);
    Whole(row[UnlockLevel], 1, kMaxLevel);
    Whole(row[UnlockCondition], 0);
}

void CheckHeroSkill(const DataHeroSkill::RowType& row) {
    using enum HeroSkillType;
    CheckSkill(row, "Skill/SkillIcon/");
    Exactly(row[SkillID], row.Number());
    // The thousands of the skill number count the heroes from 1. If the first hero is kind 5,
    // skill 3002 belongs to 3 + 5 - 1 = 7.
    Exactly(row[CharacterID], row.Number() / 1000 + kFirstHero - 1);
    Whole(row[TypeIndex], 0, 2);
    Whole(row[UnlockLevel], 1, 3);
}

/// Skills with one number would share a pool, and a hero has one skill of each type and of each stage.
void CheckSkillsDiffer() {
    using enum HeroSkillType;
    // One set of numbers serves both skill tables, so a team skill may not reuse a hero skill's
    // number either.
    std::set<int> numbers;
    std::set<std::pair<int, int>> types, stages;
    for (const auto row : DataHeroSkill::Rows()) {
        Unique(numbers, row[SkillID].Int(), row[SkillID]);
        Unique(types, {row[CharacterID].Int(), row[TypeIndex].Int()}, row[TypeIndex]);
        Unique(stages, {row[CharacterID].Int(), row[UnlockLevel].Int()}, row[UnlockLevel]);
    }
    for (const auto row : DataConfigSkillInfo::Rows())
        Unique(numbers, row[ConfigSkillInfoType::SkillID].Int(), row[ConfigSkillInfoType::SkillID]);
}

void CheckStage(const DataConfigStage::RowType& row) {
    using enum ConfigStageType;
    // Four rows make one soldier kind. Row 6 gives kind 5 / 4 = 1 and stage 5 % 4 + 1 = 2.
    const int kind = (row.Number() - 1) / kStages;
    const int stage = (row.Number() - 1) % kStages + 1;
    Exactly(row[Profession], kind);
    Exactly(row[Stage], stage);
    // The first stage is open from the start. Each later one must unlock above the row before it,
    // which belongs to the same kind because the stage is not 1.
    if (stage == 1)
        Exactly(row[UnLockLevel], 0);
    else
        Whole(row[UnLockLevel], DataConfigStage::Row(row.Number() - 1)[UnLockLevel].Int() + 1);
    Whole(row[UpStageLevel], 1);
    Whole(row[Debris], stage < kStages ? 1 : 0);
    Whole(row[UnLockSkillStage], 2, kStages);
    for (const auto column : {Attack, Life, Probability}) Fraction(row[column]);
    Demand(Split(row[SkillInfo].Text(), "：").size() == 2, row[SkillInfo], "must hold exactly one \"：\"");
    const std::vector<float> values = row[Damage].Floats();
    // Several damage values call for three pieces of text, while the kinds up to Archer are held
    // to one piece below. Those kinds can therefore have only a single value.
    if (values.size() > 1) List(row[SkillInfo], 3, '#');
    if (row[Profession].As<CharacterProfession>() <= CharacterProfession::Archer) {
        Demand(values[0] <= 0.02f, row[Damage], "is too large: battle multiplies it by 100");
        Demand(row[SkillInfo].Pieces('#').size() == 1, row[SkillInfo], "would show a hundredth of the real value");
    }
}

void CheckConstants(const DataGameData::RowType& row) {
    using enum GameDataType;
    for (const auto column : {MoveSpeed, ScaleTime, ScaleSpeed, ScaleSize, Wide, High, GameEndGold})
        Above(row[column], 0);
    for (const auto column : {AddLife, AddDamage})
        for (const Cell& bonus : List(row[column], 3)) Above(bonus, 0);
    for (const auto column : {GameTime, AIAttackNeedSoldIerNum, MaxLife, GuidAddLevel, SoldierLevelTime_10,
                              SoldierLevelTime_20, SoldierLevelTime_30, SoldierLevelTime_40, SoldierLevelTime_50})
        Whole(row[column], 1);
    Whole(row[AddLevel], 0);
    Fraction(row[AIAttackNeedSoldlerP]);
    Demand(row[GameScaleBox].Flag(), row[GameScaleBox], "does not switch the shrinking on");
    // Counts the shrinking steps that fall before the end of the match. With 180 seconds and a
    // step every 30 there are 6 - 1 = 5, so a size of 15 takes 75 and passes, while 20 takes 100
    // and fails. Both times were tested above, so the divisor is not 0.
    const float steps = std::ceil(row[GameTime].Float() / row[ScaleTime].Float()) - 1;
    Demand(steps * row[ScaleSize].Float() < 100, row[ScaleSize], "closes the battlefield before the match ends");
    for (const auto column : {UnLockGeneral, UnLockShop, UnLockSkill, PKLevel})
        Whole(row[column], kFirstUnlock, kMaxLevel);
    // These levels may come in any order but must differ, so no two soldier kinds unlock together.
    std::set<int> levels;
    for (const auto column : {UnLockSoldier2, UnLockSoldier3, UnLockSoldier4, UnLockSoldier5})
        Unique(levels, Whole(row[column], kFirstUnlock, kMaxLevel), row[column]);
}

void CheckTexts(const DataLanguage::RowType& row) {
    using enum LanguageType;
    for (const auto column : {Chinese, English, Fanti}) Filled(row[column]);
    const bool isLobbyTab = row.Number() >= 3 && row.Number() <= 7;
    Demand(!isLobbyTab || row[English] == row[Chinese].Text(), row[English],
           "is shown in the lobby and must be Chinese");
}

void CheckStarStep(const DataUpStar::RowType& row) {
    using enum UpStarType;
    // The first row has no predecessor and is measured against 0. After level 18, the next step
    // may be 19 or 21 but not 20, as multiples of ten are barred.
    const int previous = row.Number() > 1 ? DataUpStar::Row(row.Number() - 1)[UnLockLevel].Int() : 0;
    Demand(Whole(row[UnLockLevel], previous + 1) % 10 != 0, row[UnLockLevel], "would hide a breakthrough gate");
    Whole(row[Star], 0);
    Whole(row[Diamond], 1);
}

// `Data` is named by the caller and cannot be deduced from the parameter. That fixes the row type,
// so a generic lambda or a template such as CheckReward turns into the right function pointer.
template <class Data>
void AddRowCheck(void (*check)(const typename Data::RowType&)) {
    Resources::AddCheck([check] {
        for (const auto row : Data::Rows()) {
            // The key comes first, so a shifted line is reported as such and not as some odd value
            // further along.
            CheckKey(row);
            check(row);
        }
    });
}

} // namespace

void AddTableChecks() {
    AddRowCheck<DataAI_A>(CheckTemper);
    AddRowCheck<DataAI_Level>(CheckOffsets);
    AddRowCheck<DataActivity>(CheckActivity);
    AddRowCheck<DataActivityConfig>(CheckActivityConfig);
    AddRowCheck<DataConfigAudio>([](const auto& row) { Filled(row[ConfigAudioType::Name]); });
    AddRowCheck<DataConfigBox>(CheckChest);
    AddRowCheck<DataConfigEquip>(CheckItem);
    AddRowCheck<DataConfigLevel>(CheckMatch);
    AddRowCheck<DataConfigLevelG>(CheckTier);
    AddRowCheck<DataConfigName>([](const auto& row) { Filled(row[ConfigNameType::Name1]); });
    AddRowCheck<DataConfigSignin>(CheckReward);
    AddRowCheck<DataConfigSkillInfo>(CheckTeamSkill);
    AddRowCheck<DataConfigSoldierProbability>(
        [](const auto& row) { Whole(row[ConfigSoldierProbabilityType::Probability], 1); });
    AddRowCheck<DataConfigStage>(CheckStage);
    AddRowCheck<DataGameData>(CheckConstants);
    AddRowCheck<DataHeroConfig>(CheckUnit);
    AddRowCheck<DataHeroSkill>(CheckHeroSkill);
    // These keys look like "A_5_1", so a check on this table cannot call `Number`, which expects
    // digits right after the first letter.
    AddRowCheck<DataHeroStage>([](const auto& row) { Whole(row[HeroStageType::Debris], 1); });
    AddRowCheck<DataLanguage>(CheckTexts);
    AddRowCheck<DataSoldiersConfig>(CheckUnit);
    AddRowCheck<DataUpStar>(CheckStarStep);
    for (const auto check : {CheckGiftItems, CheckLastMatch, CheckNamesDiffer, CheckSkillsDiffer})
        Resources::AddCheck(check);
}

} // namespace game
