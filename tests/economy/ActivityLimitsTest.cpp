// The activities' limits on both sides: each opens at its level, tomorrow's is announced only once the player has
// its level, and three tries a day are played while a fourth is refused.

#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/profile/Standing.h"
#include "data/profile/UserData.h"
#include "economy/ActivityWindow.h"
#include "engine/gui/Text.h"

#include "economy/ShowroomFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class ActivityLimits : public ShowroomFixture {
public:
    static void ReachLevel(int level) { UserData::Instance().SetScore(LastStarOf(level - 1) + 1); }
    static int UnlockLevel(int activity) { return GameData::Instance().GetUnlockLevel(activity); }
    static std::string Today() { return "Activity" + UserData::Instance().GetDay(); }
    /// The card of that activity in a window opened afresh.
    static ActivityObj& Card(int activity) {
        UIManager::CloseAllUI();
        auto& window = Open<ActivityWindow>();
        // The cards of the last opening go at the end of the frame.
        kit::Run(0.05f);
        return window.activityObjParent->Children().at(static_cast<std::size_t>(activity))->Require<ActivityObj>();
    }
};

TEST_F(ActivityLimits, TheRotationMovesOnOnlyToAnActivityOfThePlayersLevel) {
    const struct {
        int current, level, next;
    } cases[] = {{-1, 80, 0},
                 {0, UnlockLevel(1) - 1, 0},
                 {0, UnlockLevel(1), 1},
                 {1, UnlockLevel(2) - 1, 0},
                 {1, UnlockLevel(2), 2},
                 {2, UnlockLevel(3) - 1, 0},
                 {2, UnlockLevel(3), 3},
                 {3, 80, 0}};
    for (const auto& c : cases) EXPECT_EQ(NextActivity(c.current, c.level), c.next) << c.current << " " << c.level;
}

TEST_F(ActivityLimits, AnActivityOpensAtItsLevelAndIsAnnouncedForTomorrowFromThere) {
    const int unlock = UnlockLevel(1);
    // Today's activity is the first, rotated already.
    RecordManager::SaveRecord("Activity", "NowActivity", 0);
    RecordManager::SaveRecord(Today(), "GetActivity", true);
    for (const auto& [level, opened] : {std::pair{unlock - 1, false}, {unlock, true}}) {
        ReachLevel(level);
        const ActivityObj& card = Card(1);
        EXPECT_EQ(RecordManager::GetBoolRecord("Activity", "UnLock_1", false), opened) << "level " << level;
        EXPECT_EQ(card.noActivate->GetInChildren<Text>(true)->GetText(), opened ? "(明日开放)" : "(未开放)")
            << "level " << level;
    }
}

TEST_F(ActivityLimits, ThreeTriesADayArePlayedAndAFourthIsRefused) {
    ReachLevel(80);
    Card(0);
    RecordManager::SaveRecord(Today(), "BattleNum_0", 3);
    Card(0).OnClickPlayActivity();
    EXPECT_EQ(RecordManager::GetIntRecord(Today(), "BattleNum_0", 0), 3);
    EXPECT_NE(ApplicationManager::SceneName, ApplicationManager::GameScene);
    RecordManager::SaveRecord(Today(), "BattleNum_0", 2);
    Card(0).OnClickPlayActivity();
    EXPECT_EQ(RecordManager::GetIntRecord(Today(), "BattleNum_0", 0), 3);
    EXPECT_EQ(ApplicationManager::SceneName, ApplicationManager::GameScene);
}

} // namespace
} // namespace game
