/*
 * Checks the rules that pace unit progress: how a gate's timer name and advert follow from unit
 * and level, when such a timer may be made or ended, and what heroes and equipment show and cost.
 * Expected values that belong to the data tables are read from them, while the arithmetic rules
 * are held to literals. The gate timer test works on shared singletons and a simulated clock, so
 * its steps depend on their order.
 */
#include "progression/ProgressionRules.h"
#include "core/CountDownTimerManager.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum CharacterProfession;

TEST(Gates, NameEachOfTheFirstFourGatesAndShareOneFromFifty) {
    struct Case {
        CharacterProfession unit;
        int level;
        const char* name;
    };
    // The suffix is the level divided by ten and rounded down, so 9 gives 0 and 49 gives 4. From
    // 50 up it stays 50, which is why 130 still ends in _50.
    for (const Case& c :
         {Case{Mage, 9, "Soldier_Mage_0"}, Case{Warrior, 10, "Soldier_Warrior_1"}, Case{Archer, 49, "Soldier_Archer_4"},
          Case{Giant, 50, "Soldier_Giant_50"}, Case{Knight, 130, "Soldier_Knight_50"}, Case{DW, 20, "Hero_DW_2"},
          Case{ZhouYu, 60, "Hero_ZhouYu_50"}})
        EXPECT_EQ(Gate::Name(c.unit, c.level), c.name) << c.level;
}

TEST(Gates, AskForTheAdvertOfTheirKind) {
    EXPECT_EQ(Gate::Advert(Warrior), ADType::ADUnlockSoldier1);
    EXPECT_EQ(Gate::Advert(Archer), ADType::ADUnlockSoldier2);
    EXPECT_EQ(Gate::Advert(Giant), ADType::ADUnlockSoldier5);
    // Pins the number behind the enumerator, which the comparisons by name would not notice
    // changing.
    EXPECT_EQ(static_cast<int>(Gate::Advert(Archer)), 9);
    EXPECT_EQ(Gate::Advert(LB), ADType::ADUnlockHero);
}

TEST(Gates, RunOnlyOnTheServersTimeAndEndOnlyWhatWasLoaded) {
    Clock::Simulate({2026, 12, 18, 10, 0, 0});
    CountDown::SetClock([] { return UserData::Instance().GetTimeStamp(); });
    GameData::Instance().initGameTime = false;
    // Until the game time is set, a fetch gives null and must not leave a timer behind under the
    // gate's name either.
    EXPECT_EQ(Gate::Fetch(Archer, 20), nullptr);
    EXPECT_FALSE(CountDownTimerManager::Instance().GetCountDownTimer("Soldier_Archer_2"));

    GameData::Instance().initGameTime = true;
    const auto gate = Gate::Fetch(Archer, 20);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->CoolDownTime, DataGameData::Get(GameDataType::SoldierLevelTime_20).Int());
    EXPECT_FALSE(gate->IsTimeUp());

    // An advert ends the gate that the kind stands at now.
    UserData::Instance().SetSoldierLevel(Archer, 20);
    // End is given no level and takes the stored one, so 20 must be saved first for it to reach
    // Soldier_Archer_2.
    Gate::End(Archer);
    EXPECT_TRUE(gate->IsTimeUp());
    // One not loaded since the last scene change is left running.
    CountDownTimerManager::Instance().AddCountDownTimer("Soldier_Archer_3", 300);
    UserData::Instance().SetSoldierLevel(Archer, 30);
    Gate::End(Archer);
    EXPECT_FALSE(CountDownTimerManager::Instance().GetCountDownTimer("Soldier_Archer_3")->IsTimeUp());
}

TEST(HeroStars, AreOfferedAtTheStarLevelsBelowTheLastRow) {
    const int first = DataUpStar::Row(1)[UpStarType::UnLockLevel].Int();
    const int last = DataUpStar::Row(16)[UpStarType::UnLockLevel].Int();
    EXPECT_EQ(HeroStarPrice(first), DataUpStar::Row(1)[UpStarType::Diamond].Int());
    // A price of 0 means no star is offered. The last row has a star count but no price.
    EXPECT_EQ(HeroStarPrice(first + 1), 0);
    EXPECT_EQ(HeroStarPrice(last), 0);
    // The star count is that of the first row at or above the level.
    EXPECT_EQ(HeroStarAt(first), DataUpStar::Row(1)[UpStarType::Star].Int());
    EXPECT_EQ(HeroStarAt(first + 1), DataUpStar::Row(2)[UpStarType::Star].Int());
    EXPECT_EQ(HeroStarAt(last + 50), DataUpStar::Row(16)[UpStarType::Star].Int());
}

TEST(HeroStars, ShowInTiersOfThree) {
    struct Case {
        int stars, tier, shown;
    };
    // Above zero, the tier is (stars - 1) / 3 + 1 and the stars shown are (stars - 1) % 3 + 1: 4
    // stars give tier 2 with 1 shown. Zero stays in tier 1 with none shown, and 20 is held at the
    // full fifth tier.
    for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{3, 1, 3}, Case{4, 2, 1}, Case{6, 2, 3}, Case{12, 4, 3},
                          Case{13, 5, 1}, Case{14, 5, 2}, Case{15, 5, 3}, Case{20, 5, 3}}) {
        const StarDisplay display = StarsOf(c.stars);
        EXPECT_EQ(display.tier, c.tier) << c.stars;
        EXPECT_EQ(display.shown, c.shown) << c.stars;
    }
}

TEST(EquipmentCopies, BarCountsTowardsTheMergeAndStopsAtTheBest) {
    struct Case {
        int quality, needed, num;
        const char* text;
        bool due;
        float fill;
    };
    // Spare copies keep a merge due at quality 2, as 7/3 shows, with the fill held at 1. At
    // quality 3 the merge is due at exactly 5 of 5, and a sixth copy turns the bar to Max.
    for (const Case& c :
         {Case{0, 3, 1, "1/3", false, 1.f / 3}, Case{2, 3, 3, "3/3", true, 1}, Case{2, 3, 7, "7/3", true, 1},
          Case{3, 5, 5, "5/5", true, 1}, Case{3, 5, 6, "Max", false, 1}}) {
        const CopiesBar bar = CopiesOf(c.quality, c.needed, c.num);
        EXPECT_EQ(bar.text, c.text);
        EXPECT_EQ(bar.due, c.due) << c.text;
        EXPECT_FLOAT_EQ(bar.fill, c.fill) << c.text;
    }
}

TEST(HeroAwakening, NeedsFortyMoreLevelsAStage) {
    // The level is (stage + 1) * 40, so stage 2 needs 3 * 40 = 120.
    EXPECT_EQ(HeroAwakenLevel(0), 40);
    EXPECT_EQ(HeroAwakenLevel(2), 120);
    EXPECT_EQ(HeroAwakenShards(LB, 0), DataHeroStage::Row("A_6_1")[HeroStageType::Debris].Int());
}

} // namespace
} // namespace game
