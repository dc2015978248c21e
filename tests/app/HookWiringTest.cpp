// The layers of the fight talk through hooks that the game connects at start-up; one left unconnected fails quietly
// in the running game, so each is checked here once the game is installed.

#include "app/Launch.h"
#include "battle/SkillHooks.h"
#include "battle/TeamManager.h"
#include "data/profile/ProfileEvents.h"
#include "engine/scene/World.h"
#include "lobby/LevelScene.h"
#include "match/LoadingScene.h"
#include "match/MatchHooks.h"
#include "services/ADManager.h"
#include "skills/SkillManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// GoogleTest builds a new fixture for each test, so the game is installed before each body runs,
// and the world is cleared afterwards so that objects a test creates, such as Team2 below, do not
// outlive it.
struct HookWiring : testing::Test {
    HookWiring() { InstallGame(); }
    ~HookWiring() override { World::Clear(); }
};

TEST_F(HookWiring, EverySignalBetweenTheLayersHasAReceiver) {
    // Each flag is read while the list is built, after the fixture's constructor has installed the
    // game, and true means the signal has no receiver. Keeping just the flag lets signals with
    // different signatures share one table; a new signal needs its own row to be checked.
    const std::vector<std::pair<const char*, bool>> signals = {
        {"resetSkills", MatchHooks::resetSkills.IsEmpty()},
        {"initSkills", MatchHooks::initSkills.IsEmpty()},
        {"initSkillButton", MatchHooks::initSkillButton.IsEmpty()},
        {"initHeroSkillButton", MatchHooks::initHeroSkillButton.IsEmpty()},
        {"initTeamSkillIcon", MatchHooks::initTeamSkillIcon.IsEmpty()},
        {"coinChanged", ProfileEvents::coinChanged.IsEmpty()},
        {"diamondChanged", ProfileEvents::diamondChanged.IsEmpty()},
        {"debrisChanged", ProfileEvents::debrisChanged.IsEmpty()},
        {"equipChanged", ProfileEvents::equipChanged.IsEmpty()},
        {"obtainMoney", ProfileEvents::obtainMoney.IsEmpty()},
        {"costMoney", ProfileEvents::costMoney.IsEmpty()},
        {"obtainItems", ProfileEvents::obtainItems.IsEmpty()},
        {"costItems", ProfileEvents::costItems.IsEmpty()},
        {"setUserProperties", ProfileEvents::setUserProperties.IsEmpty()},
        {"moneyFlowEvent", ProfileEvents::moneyFlowEvent.IsEmpty()},
        {"actionflowEvent", ProfileEvents::actionflowEvent.IsEmpty()},
        {"skillLog", ProfileEvents::skillLog.IsEmpty()},
        {"piecelog", ProfileEvents::piecelog.IsEmpty()},
        {"proplog", ProfileEvents::proplog.IsEmpty()},
        {"lifeChanged", AdvertPayouts::lifeChanged.IsEmpty()},
        {"forgetInstances", LoadingScene::s_forgetInstances.IsEmpty()},
        {"refreshSoldierHeader", LevelScene::s_refreshSoldierHeader.IsEmpty()},
        {"skillUsed", SkillBtn::skillUsed.IsEmpty()},
    };
    // EXPECT lets the loop go on after a failure, so one run names every unconnected signal.
    for (const auto& [name, empty] : signals) EXPECT_FALSE(empty) << name << " has no receiver";
    // Tested by its own truth value instead of IsEmpty(), hence outside the table.
    EXPECT_TRUE(AdvertPayouts::flyDiamonds) << "the lobby's diamond fly-in";
}

TEST_F(HookWiring, AMatchPreparesTheSkillRuntimeThatUnitsAndTeamsReach) {
    // Both steps go through the hooks, not through SkillManager directly, so the test also covers
    // what the receivers do.
    MatchHooks::resetSkills();
    MatchHooks::initSkills();
    // The archer's fire arrow, a soldier skill that every match offers.
    EXPECT_TRUE(SkillSystemHooks::newSkillInstance(90002));
    // Fatal, because the last check dereferences Instance.
    ASSERT_TRUE(SkillManager::Instance);
    TeamManager& team = Object::Create("Team2").Add<TeamManager>();
    SkillSystemHooks::useTeamSkill(SkillType::Skill_ZL, team);
    // Exactly one: the team skill counts, while the instance made for 90002 does not.
    EXPECT_EQ(SkillManager::Instance->Running(), 1u);
}

} // namespace
} // namespace game
