// Whole challenge fights in the real scene: the rows, every pairing of heroes to the end, the result windows and
// their pay, pausing and leaving.

#include "app/Launch.h"
#include "challenge/BattleObj.h"
#include "challenge/BattleResultWindows.h"
#include "challenge/BattleScene.h"
#include "challenge/ChallengeRules.h"
#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "core/pool/GameObjectManager.h"
#include "data/DataManage.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/gui/Inspect.h"
#include "engine/gui/Text.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "kit/Kit.h"
#include "match/FlageImage.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum CharacterProfession;
// One simulated frame in seconds; the strike test also measures its tolerance in it.
constexpr float kFrame = 1.f / 60;

class ChallengeFight : public testing::Test {
public:
    ChallengeFight() {
        InstallGame();
        ApplicationManager::Init();
        UIManager::Init();
    }
    ~ChallengeFight() override { World::Clear(); }

    // Unlocks add up: heroes unlocked earlier stay so until a test sets them back to 0.
    static void Own(std::vector<CharacterProfession> heroes, int level) {
        for (const CharacterProfession hero : heroes) {
            UserData::Instance().SetHeroUnlock(hero, 1);
            UserData::Instance().SetSoldierLevel(hero, level);
        }
    }
    // The opponent has to be in GameData before the scene loads. Heroes and levels are paired by
    // position. One frame runs before the scene is handed out, and the reference serves only until
    // another scene is loaded.
    static BattleScene& Start(std::vector<CharacterProfession> heroes, std::vector<int> levels) {
        BattleTeam opponent;
        opponent.professions = std::move(heroes);
        opponent.level = std::move(levels);
        opponent.name = "对手";
        opponent.stageLevel = 20;
        GameData::Instance().battleTeam = opponent;
        Scenes::LoadNow(ApplicationManager::BattleScene);
        World::RunFrame(kFrame);
        return *BattleScene::Instance;
    }
    // The limit is in simulated seconds, so 60 allows about 3600 frames. The instance is tested
    // before each use, and a scene that has gone counts as not over.
    static bool RunUntilOver(float limit) {
        for (float t = 0; t < limit && !(BattleScene::Instance && BattleScene::Instance->isOver); t += kFrame)
            World::RunFrame(kFrame);
        return BattleScene::Instance && BattleScene::Instance->isOver;
    }
    static std::vector<float> RowOf(const std::vector<Ref<BattleObj>>& heroes) {
        std::vector<float> xs;
        for (const Ref<BattleObj>& hero : heroes) xs.push_back(hero->Owner().LocalPosition().x);
        return xs;
    }
};

// 典韦 joins the three unlocked heroes without being listed, which makes four. They stand 2.5 apart
// around 0, so the outer ones are at 1.5 * 2.5 = 3.75 on either side, and a lone opponent stands
// at 0. The names come in the order of the professions, not in the order they were unlocked, each
// followed by a blank.
TEST_F(ChallengeFight, RowsStandCentredOnTheirAnchors) {
    Own({LB, DC, ZhaoYun}, 10);
    BattleScene& scene = Start({ZhouYu}, {10});
    using testing::FloatNear;
    EXPECT_THAT(RowOf(scene.myTeamHero), testing::ElementsAre(FloatNear(-3.75f, 0.05f), FloatNear(-1.25f, 0.05f),
                                                              FloatNear(1.25f, 0.05f), FloatNear(3.75f, 0.05f)));
    EXPECT_THAT(RowOf(scene.battleTeamHero), testing::ElementsAre(FloatNear(0, 0.05f)));
    EXPECT_EQ(scene.battleTeamNameText->GetText(), "对手");
    EXPECT_EQ(scene.myHeroName, "典小韦 吕小布 貂小蝉 赵小云 ");
    EXPECT_TRUE(scene.myTeamHero[0]->isMyTeam);
    EXPECT_FALSE(scene.battleTeamHero[0]->isMyTeam);
}

// The heroes are the professions 5 to 9, which gives 25 single fights. The player's hero is locked
// again after each one so that it does not join the next row; 5 stays unlocked. A last fight sets
// all five against all five.
TEST_F(ChallengeFight, EveryPairingOfHeroesEnds) {
    for (int mine = 5; mine <= 9; ++mine)
        for (int theirs = 5; theirs <= 9; ++theirs) {
            Own({static_cast<CharacterProfession>(mine)}, 10);
            Start({static_cast<CharacterProfession>(theirs)}, {20});
            ASSERT_TRUE(RunUntilOver(90)) << mine << " against " << theirs;
            // The stronger opponent wins once the player's lone hero has fallen too.
            UserData::Instance().SetHeroUnlock(static_cast<CharacterProfession>(mine), mine == 5 ? 1 : 0);
        }
    Own({DW, LB, DC, ZhaoYun, ZhouYu}, 10);
    Start({DW, LB, DC, ZhaoYun, ZhouYu}, {10, 10, 10, 10, 10});
    EXPECT_TRUE(RunUntilOver(120));
}

TEST_F(ChallengeFight, AHitLandsOnceOrTwiceAndItsNumberShowsWhatItTook) {
    Own({DW}, 10);
    BattleScene& scene = Start({LB}, {10});
    BattleObj& target = *scene.battleTeamHero[0];
    // Enough life for every hit: 300 doubled hits of 1 take 600 at most. At this size a float
    // still moves in steps of 1/16, so losses of 1 and 2 come out exact.
    target.heroLife = 1e6f;
    // A hit draws a whole number below 1000 first and lands double below 300. Each hit starts from a seed of its own,
    // so that the draw it will make is known, and a changed chance shows in the hits whose draw lies between.
    constexpr int kHits = 300;
    int expectedDoubles = 0;
    for (int i = 0; i < kHits; ++i) {
        // The draw is made once to learn its result, then the same seed is set again so that
        // BeAttack draws the same number. With a draw of 299 the hit takes 2, with 300 it takes 1.
        Random::Seed(static_cast<std::uint64_t>(i));
        const bool isDouble = Random::Range(0, 1000) < 300;
        expectedDoubles += isDouble ? 1 : 0;
        Random::Seed(static_cast<std::uint64_t>(i));
        const float before = target.heroLife;
        target.BeAttack(1);
        EXPECT_FLOAT_EQ(before - target.heroLife, isDouble ? 2.f : 1.f) << "hit " << i;
    }
    // No time has passed, so every number is still up, under the hero's row; where the numbers fill all the room
    // around the hero, hits of one kind add up, so each kind's numbers together tell all its hits.
    int normal = 0, doubled = 0;
    for (Object* child : target.Owner().Parent()->Children()) {
        const bool isDouble = child->Name().starts_with("DamageUI3");
        // Inactive children are skipped, so numbers no longer showing do not enter the sums.
        if (!child->IsActive() || (!isDouble && !child->Name().starts_with("DamageUI2"))) continue;
        // The text is a minus sign and the amount, so "-12" adds 12. Amounts are summed rather
        // than labels counted, as one label may stand for several hits.
        const std::string shown = child->Require<DamageUI>().damageText->Require<WorldText>().text;
        ASSERT_EQ(shown[0], '-');
        (isDouble ? doubled : normal) += std::stoi(shown.substr(1));
    }
    // Each doubled hit shows 2, each normal one 1, so the two sums give back the number of hits of
    // each kind.
    EXPECT_EQ(doubled, 2 * expectedDoubles);
    EXPECT_EQ(normal, kHits - expectedDoubles);
}

TEST_F(ChallengeFight, NumbersSpreadApartInsideTheScreenAndOffThePanels) {
    Own({DW}, 10);
    BattleScene& scene = Start({LB, DC, ZhaoYun}, {10, 10, 10});
    // Hits on the heroes at both ends of the row and in the middle, several each, as the fight's attackers deal them.
    for (const Ref<BattleObj>& hero : scene.battleTeamHero) hero->heroLife = 1e6f;
    // Six rounds on three heroes make 18 hits of 1500 to 2000. Even if all were doubled, a hero
    // would lose 21000, far less than its life, so none falls and takes its numbers along.
    for (int hit = 0; hit < 6; ++hit)
        for (const Ref<BattleObj>& hero : scene.battleTeamHero) hero->BeAttack(1500 + 100 * static_cast<float>(hit));
    // The labels are read after a frame has run with the numbers in place.
    World::RunFrame(kFrame);
    std::vector<Rect> numbers;
    for (const VisibleLabel& label : Inspect::Labels())
        if (label.inWorld && !label.covered) {
            EXPECT_FALSE(label.cut) << label.text;
            numbers.push_back(label.rect);
        }
    // A few may add up where a hero is crowded with numbers.
    EXPECT_GE(numbers.size(), 12u);
    const Rect sides = ScreenRectOf(*scene.canvas->FindDescendant("Sides"));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_TRUE(numbers[i].Intersect(sides).IsEmpty()) << i;
        // Comparing with earlier numbers only tests each pair once and never a number with itself.
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(numbers[i].Intersect(numbers[j]).IsEmpty()) << i << " " << j;
    }
}

TEST_F(ChallengeFight, StrikesKeepTheirRateAndTheCharmHitsOnArrival) {
    // 貂蝉 throws a charm whose hit comes later; the others hit as they strike.
    for (const CharacterProfession striker : {DC, DW, ZhaoYun}) {
        Own({striker}, 10);
        BattleScene& scene = Start({LB}, {10});
        // 典韦 always stands in the row: a striker of no harm, unless it is the one watched.
        BattleObj& mine = *scene.myTeamHero.back();
        BattleObj& theirs = *scene.battleTeamHero[0];
        // Nobody may fall within the 12 seconds, and with the others' attack at 0 a drop in the
        // opponent's life can only come from the watched striker.
        for (const Ref<BattleObj>& hero : scene.myTeamHero) {
            hero->heroLife = 1e6f;
            if (hero.Get() != &mine) hero->heroAttack = 0;
        }
        theirs.heroLife = 1e6f;
        std::vector<float> strikes, hits;
        // The starting values are noted first so that only later changes count as strikes or hits.
        float lastStrike = mine.attackTime, lastLife = theirs.heroLife;
        for (float t = 0; t < 12; t += kFrame) {
            World::RunFrame(kFrame);
            // A strike shows as a new attackTime, which is itself the moment of the strike; a hit
            // is timed by the frame in which the opponent's life changed.
            if (mine.attackTime != lastStrike) strikes.push_back(lastStrike = mine.attackTime);
            if (theirs.heroLife != lastLife) hits.push_back(Time::Now());
            lastLife = theirs.heroLife;
        }
        ASSERT_GE(strikes.size(), 3u) << EnumName(striker);
        // attackSpeed is the waiting time between strikes. A strike must come later than that, yet
        // within two and a half frames, about 0.042 seconds.
        for (std::size_t i = 1; i < strikes.size(); ++i) {
            EXPECT_GT(strikes[i] - strikes[i - 1], mine.attackSpeed) << EnumName(striker);
            EXPECT_LT(strikes[i] - strikes[i - 1], mine.attackSpeed + 2.5f * kFrame) << EnumName(striker);
        }
        // The last charm may still be in flight when the watch ends, so one hit may be missing,
        // and the loop below leaves out the last strike. The other hits pair with strikes by their
        // order.
        ASSERT_GE(hits.size(), strikes.size() - 1) << EnumName(striker);
        for (std::size_t i = 0; i + 1 < strikes.size(); ++i) {
            const float delay = hits[i] - strikes[i];
            if (striker == DC) {
                EXPECT_GE(delay, 0.3f - 1e-3f);
                EXPECT_LT(delay, 0.6f);
            } else {
                EXPECT_NEAR(delay, 0, 1e-4f) << EnumName(striker);
            }
        }
        // Left unlocked, this hero would also stand in the following rows and could take the last
        // place from the next striker.
        UserData::Instance().SetHeroUnlock(striker, 0);
    }
}

TEST_F(ChallengeFight, ACharmStaysWhereItIsPutUntilItIsThrown) {
    Own({DC}, 10);
    BattleScene& scene = Start({LB}, {10});
    // Taken from the pool directly, without an attacker, so that nothing moves it before InitShoot
    // gives it a target.
    Object& charm = GameObjectManager::GetPoolObject("FX/Skill/diaochan/vfx_diaochan_dandao_skill00_battle").Owner();
    const Vec3 put(0, 1, 0);
    charm.SetPosition(put);
    World::RunFrame(kFrame);
    // A frame without a target must neither send the charm back to the pool nor move it.
    EXPECT_NE(charm.Parent(), &GameObjectManager::PoolParent());
    EXPECT_EQ(charm.Position(), put);
    charm.Require<ShootMoveBattle>().InitShoot(scene.battleTeamHero[0].Get(), 1,
                                               "FX/Skill/diaochan/vfx_diaochan_hit_skill00");
    World::RunFrame(kFrame);
    EXPECT_NE(charm.Position(), put);
}

TEST_F(ChallengeFight, AnOpponentFelledInAPassNoLongerStrikesInIt) {
    BattleScene& scene = Start({LB}, {10});
    BattleObj& mine = *scene.myTeamHero[0];
    BattleObj& theirs = *scene.battleTeamHero[0];
    // Both stand in reach of each other when the first pass comes, and either strike would fell the other.
    theirs.Owner().SetPosition(mine.Owner().Position() + Vec3(0.5f, 0, 0));
    theirs.heroLife = 1;
    const float life = mine.heroLife;
    ASSERT_TRUE(RunUntilOver(5));
    EXPECT_TRUE(scene.isWin);
    // Untouched life shows that the felled opponent got no strike in, even in the pass in which it
    // fell.
    EXPECT_EQ(mine.heroLife, life);
}

TEST_F(ChallengeFight, WinPaysOnceAsItOpens) {
    Own({DW}, 60);
    const int diamonds = UserData::Instance().GetDiamond();
    // The shard may go to any of the five heroes, so their total is compared instead of one hero's
    // count.
    int shards = 0;
    for (int hero = 5; hero <= 9; ++hero)
        shards += UserData::Instance().GetHeroDebris(static_cast<CharacterProfession>(hero));
    BattleScene& scene = Start({LB}, {1});
    ASSERT_TRUE(RunUntilOver(60));
    EXPECT_TRUE(scene.isWin);
    // The fight is over before its result window is up; half a second lets it open.
    kit::Run(0.5f);
    auto* window = dynamic_cast<BattleWinWindow*>(UIManager::UIStackManager().GetLastUI(UIType::Normal));
    ASSERT_NE(window, nullptr);
    // Measured while the window is open and before its button is pressed. The same gain after the
    // press shows that the button pays nothing more.
    const int gained = UserData::Instance().GetDiamond() - diamonds;
    EXPECT_GE(gained, 10);
    EXPECT_LE(gained, 19);
    EXPECT_EQ(window->diamondNumText->GetText(), fmt::format("x{}", gained));
    EXPECT_EQ(window->debridNumText->GetText(), "x1");
    int after = 0;
    for (int hero = 5; hero <= 9; ++hero)
        after += UserData::Instance().GetHeroDebris(static_cast<CharacterProfession>(hero));
    EXPECT_EQ(after, shards + 1);
    // Read before the button is pressed, since that leaves for another scene.
    EXPECT_FALSE(scene.canvas->IsActive());
    window->OnClickOk();
    EXPECT_EQ(UserData::Instance().GetDiamond() - diamonds, gained);
    EXPECT_EQ(ApplicationManager::SceneName, ApplicationManager::LevelScene);
}

TEST_F(ChallengeFight, LossLeadsToTheHeroesAndAnActivityToTheSoldiers) {
    Own({DW}, 1);
    BattleScene& scene = Start({LB, DC}, {60, 60});
    ASSERT_TRUE(RunUntilOver(60));
    EXPECT_FALSE(scene.isWin);
    kit::Run(0.5f);
    auto* window = dynamic_cast<BattleLoseWindow*>(UIManager::UIStackManager().GetLastUI(UIType::Normal));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->btnObj1->IsActive());
    EXPECT_FALSE(window->btnObj2->IsActive());
    EXPECT_THAT(window->tipInfoText->GetText(), testing::HasSubstr("大哥"));
    // The same window is set up a second time, so the first button must be hidden again as the
    // second one appears.
    window->InitFromMatch(2);
    EXPECT_FALSE(window->btnObj1->IsActive());
    EXPECT_TRUE(window->btnObj2->IsActive());
    EXPECT_THAT(window->tipInfoText->GetText(), testing::HasSubstr("小弟"));
    window->OnClickOk2();
    // The flag is left in DataManage, where it outlives the change of scene.
    EXPECT_TRUE(DataManage::Instance().AddSoldier);
    EXPECT_EQ(ApplicationManager::SceneName, ApplicationManager::LevelScene);
}

TEST_F(ChallengeFight, PauseHoldsTheFightAndLeavingPaysNothing) {
    Own({DW}, 10);
    BattleScene& scene = Start({DW}, {10});
    kit::Run(2);
    scene.OnClickPause();
    EXPECT_TRUE(scene.pauseObj->IsActive());
    // The opponent's life stands for the whole fight: it must hold still for five seconds of pause
    // and fall again once the fight goes on.
    const float life = scene.battleTeamHero[0]->heroLife;
    kit::Run(5);
    EXPECT_EQ(scene.battleTeamHero[0]->heroLife, life);
    scene.OnClickContinue();
    EXPECT_FALSE(scene.pauseObj->IsActive());
    kit::Run(3);
    // The opponent may have fallen and left the list by now, which counts as a life of 0.
    EXPECT_LT(scene.battleTeamHero.empty() ? 0 : scene.battleTeamHero[0]->heroLife, life);
    const int diamonds = UserData::Instance().GetDiamond();
    scene.OnClickPause();
    scene.OnClickExitGame();
    // Leaving happens while paused, so the time scale has to be back at 1 or the lobby would start
    // at a standstill.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(ApplicationManager::SceneName, ApplicationManager::LevelScene);
    EXPECT_EQ(UserData::Instance().GetDiamond(), diamonds);
}

TEST_F(ChallengeFight, WithoutAnOpponentItGoesBackToTheLobby) {
    // No opponent is chosen and a stored one is unreadable. The scene must then give up and load
    // the lobby instead of failing.
    GameData::Instance().battleTeam.reset();
    RecordManager::SaveRecord(kBattleInfo, "TeamProfession_1", std::string("not a list"));
    Scenes::LoadNow(ApplicationManager::BattleScene);
    World::RunFrame(kFrame);
    EXPECT_EQ(ApplicationManager::SceneName, ApplicationManager::LevelScene);
}

} // namespace
} // namespace game
