// The tutorial match in its real scene: the guide's steps and what ends them, the placements, the end and the skill
// variant.

#include "app/Launch.h"
#include "battle/BattleView.h"
#include "battle/Character.h"
#include "battle/PlayerManager.h"
#include "battle/TeamManager.h"
#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/gui/Box.h"
#include "engine/gui/Joystick.h"
#include "engine/platform/Device.h"
#include "engine/platform/OutsideCalls.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "kit/Kit.h"
#include "lobby/LevelSceneGuid.h"
#include "match/GameView.h"
#include "match/TutoriaView.h"
#include "match/TutorialManager.h"
#include "skills/SkillManager.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

// Plays the tutorial scene by firing the taps, recruit hooks and wipe-outs that end the guide's
// steps, then checks the step index, the team list and the calls recorded on their way out of the
// game. Start loads the scene, and ReachStep builds on it to bring the guide to a given step. The
// order is fixed, since an event fired at the wrong step is ignored. Many steps also need time to
// pass first, because taps are blocked for a moment.
constexpr float kFrame = 1.f / 30;

// Constructing the fixture installs the game but loads no scene. Each test calls Start or
// ReachStep itself, which leaves room to save a record first, as the skill variant needs.
class Tutorial : public testing::Test {
public:
    Tutorial() {
        Device::SetIdentity(Platform::Android);
        InstallGame();
        ApplicationManager::Init();
        UIManager::Init();
        OutsideCalls::Recorded().Add(this, [this](const OutsideCall& call) { calls.push_back(call.ToJson()); });
    }
    ~Tutorial() override {
        // Removed before the world is cleared, so nothing sent during the clearing reaches
        // `calls`.
        OutsideCalls::Recorded().Remove(this);
        World::Clear();
    }

    void Start() {
        // Seeded before the scene loads, so that whatever is drawn at random while loading comes
        // out the same on each run.
        Random::Seed(3);
        ApplicationManager::SceneName = ApplicationManager::TutorialScene;
        Scenes::LoadNow(ApplicationManager::TutorialScene);
        World::RunFrame(kFrame);
    }
    static TutoriaView& Guide() { return *TutoriaView::Instance; }
    static TutorialManager& Manager() { return *TutorialManager::Instance; }
    static std::size_t Teams() { return GameData::Instance().allTeam.size(); }
    // Fires only the hook that the guide counts by. No unit joins the team.
    static void Recruits(int count) {
        for (int i = 0; i < count; ++i) TutorialHooks::recruitCharacter();
    }
    static void MovePlayer(float distance) {
        Object& team = PlayerManager::Instance()->Owner();
        // The distance is measured from the hero's starting place and not from where the team
        // stands now: MovePlayer(2) followed by MovePlayer(2.05f) ends 2.05 away. The frame lets
        // the guide notice.
        team.SetPosition(Guide().heroStartPos + Vec3(distance, 0, 0));
        World::RunFrame(kFrame);
    }
    /// Strikes every unit of the team until it is wiped out.
    static void WipeOut(TeamManager& team) {
        Character* killer = PlayerManager::Instance()->GetHero();
        // A team that is wiped out can leave the match during the loop, so it is held by a Ref
        // that is tested before each round. The limit of 50 rounds ends the loop even if some unit
        // doesn't die.
        Ref<TeamManager> victim = &team;
        for (int round = 0; victim && !victim->IsWipedOut() && round < 50; ++round) {
            for (const Ref<Character>& unit : UnitList(victim->characters))
                if (unit) unit->Hit(1e9f, killer, PlayerManager::Instance());
            World::RunFrame(kFrame);
        }
        World::RunFrame(kFrame);
    }
    /// Taps through steps 1 to 12 by the events that end them.
    void ReachStep(int step) {
        Start();
        kit::Run(0.6f);
        // Entry i ends step i + 1, so ReachStep(4) runs the first three and ReachStep(13) all
        // twelve. The handlers' numbers drift from the steps: OnClickGuid10 ends step 12. The
        // waits before some taps outlast the time in which taps are ignored.
        const std::vector<std::function<void()>> advances{
            [] { Guide().OnClickGuid1(); },
            [] { MovePlayer(3); },
            [] { Recruits(1); },
            [] { Recruits(2); },
            [] { kit::Run(0.6f), Guide().OnClickGuid5(); },
            [] { WipeOut(*GameData::Instance().allTeam.at(1)); },
            [] { kit::Run(0.6f), Guide().OnClickGuid7(); },
            [] { Guide().OnClickGuid8(); },
            [] { Guide().OnClickGuid9(); },
            [] { Recruits(5); },
            [] { WipeOut(*GameData::Instance().allTeam.at(1)); },
            [] { kit::Run(1.6f), Guide().OnClickGuid10(); },
        };
        for (int i = 0; i + 1 < step; ++i) {
            advances.at(static_cast<std::size_t>(i))();
            // guidIndex counts from 1, so ending step 1 at i = 0 must give 2. Checking after each
            // event shows which step got stuck.
            ASSERT_EQ(Guide().guidIndex, i + 2) << "while ending step " << i + 1;
        }
    }

    /// How many calls that left the game, from the `from`th on, hold the text.
    int Sent(const std::string& text, std::size_t from = 0) const {
        // Plain text search in the JSON of each call. `from` must not be larger than the number of
        // calls; passing an earlier calls.size() counts only what was sent since.
        return static_cast<int>(
            std::count_if(calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end(),
                          [&](const std::string& call) { return call.find(text) != std::string::npos; }));
    }
    std::vector<std::string> calls;
};

TEST_F(Tutorial, StartsWithThePlayersTeamAloneInTheGuidedPhase) {
    Start();
    kit::Run(0.3f);
    ASSERT_EQ(Teams(), 1u);
    EXPECT_EQ(GameData::Instance().allTeam.front().Get(), PlayerManager::Instance());
    EXPECT_EQ(PlayerManager::Instance()->GetHero()->level, 5);
    EXPECT_TRUE(GameData::Instance().isGameGuid);
    EXPECT_TRUE(Manager().isInit);
    EXPECT_EQ(GameData::Instance().boxWidth, 100);
    EXPECT_TRUE(Guide().gameGuidObj1->IsActiveSelf());
    EXPECT_FALSE(GameView::Instance->timeText->Owner().IsActive());
    // The closing quote and the comma after the name matter: without them "Guid1" would also match
    // "Guid10". The same goes for the comma after guide_id 1, which keeps out 11.
    EXPECT_EQ(Sent(R"("arguments":["Guid1",)"), 1);
    EXPECT_EQ(Sent(R"("guide_id":1,"guide_name":"我需要一些小兵")"), 1);
}

// The first tap comes after 0.2 s and is ignored, the second after 0.6 s and counts. The walk has
// to exceed 2: exactly 2 leaves the guide at step 2, and 2.05 moves it on.
TEST_F(Tutorial, GuardsTapsForHalfASecondAndNeedsAWalkOfMoreThanTwo) {
    Start();
    kit::Run(0.2f);
    Guide().OnClickGuid1();
    EXPECT_EQ(Guide().guidIndex, 1);
    kit::Run(0.4f);
    Guide().OnClickGuid1();
    ASSERT_EQ(Guide().guidIndex, 2);
    MovePlayer(2);
    EXPECT_EQ(Guide().guidIndex, 2);
    MovePlayer(2.05f);
    EXPECT_EQ(Guide().guidIndex, 3);
    EXPECT_TRUE(Guide().gameGuidObj3_Arrow->Owner().IsActiveSelf());
}

TEST_F(Tutorial, CountsRecruitsOnlyAtTheirSteps) {
    // The recruit that ended step 3 doesn't carry over: step 4 still needs two of its own.
    ReachStep(4);
    Recruits(1);
    EXPECT_EQ(Guide().guidIndex, 4);
    Recruits(1);
    ASSERT_EQ(Guide().guidIndex, 5);
    // Team 2 comes in with its hero, which is no recruit of the step.
    EXPECT_EQ(Teams(), 2u);
    EXPECT_EQ(Guide().recruitCouont, 2);
    // Standing where the last recruit was, the player's team does not meet team 2 before it is told to fight.
    PlayerManager::Instance()->Owner().SetPosition(Manager().starPos.at(3)->Position());
    kit::Run(5);
    EXPECT_EQ(Teams(), 2u);
    // Step 5 ends by a tap, so neither recruits nor a removed team may move it.
    Recruits(3);
    TutorialHooks::removeTeam();
    EXPECT_EQ(Guide().guidIndex, 5);
}

TEST_F(Tutorial, TheFifthRecruitOfStepTenBringsTeamThree) {
    ReachStep(10);
    Recruits(4);
    EXPECT_EQ(Guide().guidIndex, 10);
    Recruits(1);
    EXPECT_EQ(Guide().guidIndex, 11);
    // The player's team and team 3. Team 2 left when it was wiped out in step 6.
    EXPECT_EQ(Teams(), 2u);
    EXPECT_EQ(GameData::Instance().allTeam.back()->Owner().Name(), "Team3");
}

TEST_F(Tutorial, ATeamWipedOutInTheGuidedPhaseLeavesAndAdvances) {
    ReachStep(7);
    // Reaching step 7 already includes the wipe-out of team 2. The player's team is then the only
    // one left, which must not count as a won match while the guide is running.
    EXPECT_EQ(Teams(), 1u);
    EXPECT_TRUE(Guide().gameGuidObj7->IsActiveSelf());
    EXPECT_FALSE(DataManage::Instance().isGameOver);
}

TEST_F(Tutorial, SteeringNearTheEnemyHidesStepSixForGoodAndShowsTheHint) {
    ReachStep(6);
    const Vec3 enemy = GameData::Instance().allTeam.at(1)->Owner().Position();
    // Seven units from the enemy is near enough for the hint once the joystick is pushed. Letting
    // go hides the hint again, but step 6's panel must not return.
    PlayerManager::Instance()->Owner().SetPosition(enemy - Vec3(0, 0, 7));
    Joystick::Script({0, 0.3f});
    kit::Run(0.5f);
    EXPECT_TRUE(Guide().songshouzhandou->IsActiveSelf());
    EXPECT_FALSE(Guide().gameGuidObj6->IsActiveSelf());
    Joystick::Script({0, 0});
    kit::Run(0.3f);
    EXPECT_FALSE(Guide().songshouzhandou->IsActiveSelf());
    EXPECT_FALSE(Guide().gameGuidObj6->IsActiveSelf());
}

TEST_F(Tutorial, ArrowsStayInsideTheCanvas) {
    ReachStep(3);
    const Vec2 canvas = GameView::Instance->rectCanvas->Size();
    // Moves the place that the arrow points at far off the screen, so the arrow is held at the
    // canvas edge, 35 in from the side and 15 from the top.
    Manager().starPos.at(1)->SetPosition({400, 0, 400});
    World::RunFrame(kFrame);
    EXPECT_FLOAT_EQ(Guide().controllerPos.x, canvas.x / 2 - 35);
    EXPECT_FLOAT_EQ(Guide().controllerPos.y, canvas.y / 2 - 15);
    EXPECT_EQ(Guide().gameGuidObj3_Arrow->AnchoredPosition(), Guide().controllerPos);
}

TEST_F(Tutorial, TheOverviewLooksFromAfarAndStepThirteenIsFreePlay) {
    ReachStep(12);
    // Taken after step 12 is reached, so that the counts below cover only what the overview and
    // the last tap send.
    const std::size_t before = calls.size();
    kit::Run(1.2f);
    EXPECT_TRUE(Guide().gameGuidObj10->IsActiveSelf());
    kit::Run(0.6f);
    Guide().OnClickGuid10();
    EXPECT_EQ(Guide().guidIndex, 13);
    EXPECT_FALSE(GameData::Instance().isGameGuid);
    // Recruits keep the tutorial's level in free play.
    EXPECT_EQ(UserData::Instance().GetSoldierLevel(CharacterProfession::Warrior, true), 15);
    EXPECT_EQ(Teams(), 3u);
    EXPECT_EQ(Sent(R"("arguments":["Guid13",)", before), 1);
    // The reported guide_id isn't the step index: step 13 is sent as 11. The next check makes sure
    // that it is the only guide id sent.
    EXPECT_EQ(Sent(R"("guide_id":11,)", before), 1);
    EXPECT_EQ(Sent(R"("guide_id":)", before), 1);
}

TEST_F(Tutorial, BeatingTheLastTeamWinsAndGrantsTheTeamSkill) {
    ReachStep(13);
    WipeOut(*GameData::Instance().allTeam.at(1));
    EXPECT_FALSE(DataManage::Instance().isGameOver);
    // The same index again, but another team: the first one has left the list and the last enemy
    // has moved up to place 1. Only its fall ends the match.
    WipeOut(*GameData::Instance().allTeam.at(1));
    ASSERT_TRUE(GameView::Instance->isGameWin);
    kit::Run(4);
    EXPECT_TRUE(Manager().isOpen);
    EXPECT_NE(UIManager::GetUI("GameEndWindow"), nullptr);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(UserData::Instance().GetSkillUnlock(1), 1);
    EXPECT_EQ(UserData::Instance().GetSkillByPos(0), 1);
    EXPECT_TRUE(UserData::Instance().GetIsGuid1());
    EXPECT_FALSE(Guide().gameGuidObj11->IsActiveSelf());
}

TEST_F(Tutorial, ALostTutorialStillShowsFirstPlaceAndGrantsTheSkill) {
    Start();
    kit::Run(0.3f);
    GameView::Instance->GameLose(3, true);
    kit::Run(4);
    ASSERT_TRUE(Manager().isOpen);
    EXPECT_NE(UIManager::GetUI("GameEndWindow"), nullptr);
    EXPECT_EQ(Sent(R"("arguments":["GuidEnd",)"), 1);
    // The result sits in a JSON text inside the call's JSON, so its quotes are escaped and the
    // backslashes belong to the search text.
    EXPECT_EQ(Sent(R"(\"result\":\"fail\")"), 1);
    EXPECT_EQ(UserData::Instance().GetSkillByPos(0), 1);
    EXPECT_TRUE(RecordManager::GetBoolRecord("Guid", "isGuidByTutoria_SkillEnd", false));
}

TEST_F(Tutorial, TheSkillVariantStartsEveryTeamAndDropsWaves) {
    // Saved before Start, because the scene chooses its variant while it loads.
    RecordManager::SaveRecord("Guid", "isGuidByLevelScen_SkillEnd", true);
    Start();
    kit::Run(0.2f);
    EXPECT_EQ(Teams(), 5u);
    EXPECT_EQ(Manager().playerTeam.Get(), nullptr);
    Object& units = *GameView::Instance->characterParent;
    // Counts active units whose tag is "Character", which leaves out those carrying a team's tag.
    const auto neutrals = [&units] {
        int count = 0;
        for (const Object* unit : units.Children())
            if (unit->IsActiveSelf() && unit->Tag() == "Character") ++count;
        return count;
    };
    EXPECT_EQ(neutrals(), 20);
    // Holds the time at which the next wave is due: 5 s at first, and 10 once that wave has come.
    EXPECT_EQ(Manager().createCharacterTime, 5);
    kit::Run(5);
    EXPECT_EQ(Manager().createCharacterTime, 10);
    // Skill steps: the button is marked after 2 s, its use moves on, and a tap on the tip starts free play.
    EXPECT_EQ(Guide().guidIndex, 2);
    EXPECT_TRUE(Manager().skillBtn->mask->IsActiveSelf());
    SkillBtn::skillUsed();
    EXPECT_EQ(Guide().guidIndex, 3);
    EXPECT_FALSE(Manager().skillBtn->mask->IsActiveSelf());
    kit::Run(3.1f);
    EXPECT_EQ(Guide().guidIndex, 4);
    // The tap on the tip has to wait like the taps of the other variant.
    kit::Run(0.6f);
    Guide().OnClickSkillTip();
    EXPECT_EQ(Guide().guidIndex, 5);
    EXPECT_FALSE(GameData::Instance().isGameGuid);
    // No wave comes once the match clock has passed 150 s.
    GameData::Instance().startTime -= 150;
    const float due = Manager().createCharacterTime;
    // Six seconds are longer than the five between waves, so a wave still allowed would have moved
    // the due time.
    kit::Run(6);
    EXPECT_EQ(Manager().createCharacterTime, due);
}

} // namespace
} // namespace game
