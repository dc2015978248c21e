/*
 * Pins the number and text rules behind units: level curves, fighting power, the level a scene
 * grants, gate times, and the catalogue's names, prices and skill text. Most tests walk a table of
 * cases chosen around the points where a rule changes. Levels, stages and scene probes go in
 * through the shared UserData and GameData instances, and table cells are edited first where the
 * expected number depends on them.
 */
#include "data/EditTable.h"
#include "data/GameData.h"
#include "data/SoldierMgr.h"
#include "data/profile/UserData.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum CharacterProfession;

// Up to level 69 the stat grows 4% a level from its base at level 1, so level 2 gives 104 and
// level 0 gives 100 / 1.04. From level 70 on the numbers leave that curve.
TEST(Units, StatsAndPricesFollowTheLevelInSinglePrecision) {
    const struct {
        int level;
        float stat, price;
    } cases[] = {{0, 96.153847f, 100},  {1, 100, 100},     {2, 104, 220},           {10, 142.33113f, 1900},
                 {69, 1439.68f, 53820}, {70, 1470, 55300}, {71, 1494.5499f, 56800}, {80, 1720, 71199.9921875f}};
    for (const auto& [level, stat, price] : cases) {
        EXPECT_FLOAT_EQ(StatAtLevel(100, level), stat) << level;
        // The price is compared exactly: 71199.9921875 is one float step below 71200, so the same
        // formula computed in double would fail at level 80.
        EXPECT_EQ(PriceAtLevel(100, level), price) << level;
    }
}

TEST(Units, TheTwoPowerFormulasTreatRecoveryDifferently) {
    // Here the recovery bonus is added to the rate: 0.02 + 0.1 = 0.12, which counts as 1200.
    EXPECT_FLOAT_EQ(FightingPower(100, 2, 1000, 0.02f, {.life = 0.5f, .attack = 0.2f, .recovery = 0.1f}),
                    (600 + 1500 + 1200) / 4.f);
    // Here the bonus scales the rate instead: 0.02 * 1.1 = 0.022, which counts as 220. The other
    // two terms agree with the first formula.
    EXPECT_FLOAT_EQ(UserData::Instance().GetHeroFightingNum(100, 2, 1000, 0.02f, 0.5f, 0.2f, 9, 0.1f),
                    (600 + 1500 + 220) / 4.f);
}

TEST(Units, TheFightingLevelDependsOnTheScene) {
    EditTable<DataGameData, GameDataType>("A", {{GameDataType::AddLevel, "3"}, {GameDataType::GuidAddLevel, "40"}});
    UserData& user = UserData::Instance();
    // Mage must still stand at level 1 here, since the 11 added levels have to make 12. A match
    // adds the edited 3 for 15, and the tutorial or a guided match replaces the level with 40.
    user.AddSoldierLevel(Mage, 11);
    const struct {
        bool lobby, tutorial, match, guided;
        int level;
    } cases[] = {{true, false, false, true, 12},
                 {false, false, true, false, 15},
                 {false, true, false, false, 40},
                 {false, false, true, true, 40},
                 {false, false, false, false, 12}};
    for (const auto& scene : cases) {
        // The probes stay in the shared profile after the loop, so each lambda holds its own copy
        // of the row.
        user.scenes = {[=] { return scene.lobby; }, [=] { return scene.tutorial; }, [=] { return scene.match; }};
        GameData::Instance().isGameGuid = scene.guided;
        EXPECT_EQ(user.GetSoldierLevel(Mage, true), scene.level);
        EXPECT_EQ(user.GetSoldierLevel(Mage, false), 12);
    }
}

TEST(Units, GatesLengthenEveryTenLevels) {
    using enum GameDataType;
    // A column covers levels up to and including its number, so 10 and 11 fall in different ones.
    // Everything past 40 shares the last column.
    for (const auto& [level, column] : {std::pair{10, SoldierLevelTime_10},
                                        {11, SoldierLevelTime_20},
                                        {20, SoldierLevelTime_20},
                                        {40, SoldierLevelTime_40},
                                        {41, SoldierLevelTime_50},
                                        {130, SoldierLevelTime_50}})
        EXPECT_EQ(UserData::Instance().GetUnlockTimeByProfession(DW, level), DataGameData::Get(column).Int()) << level;
}

TEST(Catalogue, NamesFollowTheStageAndNeverFail) {
    const SoldierMgr& catalogue = SoldierMgr::Instance();
    UserData::Instance().SetHeroStage(LB, 2);
    EXPECT_EQ(catalogue.GetName(LB), "吕大布");
    EXPECT_EQ(catalogue.GetName(ZhouYu), "诸葛小亮");
    EXPECT_EQ(catalogue.GetHeroName(DW, -1), "神级典韦");
    // The joined string is empty only if all three lookups return an empty name, so unknown kinds
    // and a non-hero neither throw nor borrow a name.
    EXPECT_EQ(catalogue.GetName(10) + catalogue.GetName(-1) + catalogue.GetHeroName(Giant, 0), "");
    EXPECT_EQ(SoldierData::Instance().GetPath(CharacterProfession{10}), "CharactersMode/Prefab/archer_1");
    // Doubling from 250 fits level 6 (250 * 64 = 16'000) but not level 9, where it would give
    // 128'000, so the prices can't be replaced by a formula.
    for (const auto& [level, price] : {std::pair{-2, 62}, {-1, 120}, {0, 250}, {1, 500}, {6, 16'000}, {9, 120'000}})
        EXPECT_EQ(catalogue.GetBuySoldierGold(level), price);
}

TEST(Catalogue, StagesGiveSkillTextAndPower) {
    // Each # takes the next value of the list split at |, and a single value fills them all.
    // Fractions become percentages, while 2 is written as it is.
    for (const auto& [damage, text] :
         {std::pair{"0.15", "a15%b15%c"}, {"0.125", "a12.5%b12.5%c"}, {"2", "a2b2c"}, {"0.1|0.2", "a10%b20%c"}})
        EXPECT_EQ(StageSkillText({"a#b#c", {}}, {damage, {}}), text);

    using enum SoldiersConfigType;
    EditTable<DataSoldiersConfig, SoldiersConfigType>("A1", {{Damage, "10"}, {Life, "100"}, {AttackSpeed, "2"}});
    EditTable<DataConfigStage, ConfigStageType>("A7", {{ConfigStageType::Attack, "1"}, {ConfigStageType::Life, "0.5"}});
    EXPECT_FLOAT_EQ(SoldierFightingPower(Archer, 1, 3), (100 + 150) / 4.f);
    // Unlike the names above, a stage without a row is an error and gets no fallback.
    EXPECT_THROW(GetStageRow(Archer, 5), TableError);
}

} // namespace
} // namespace game
