// The tier milestones at levels 21, 41 and 61: each is offered from its level on, and a level before it shows the lock.

#include "data/profile/Standing.h"
#include "data/profile/UserData.h"
#include "economy/RewardManager.h"
#include "economy/TierRewards.h"

#include "economy/ShowroomFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using MilestoneLevels = ShowroomFixture;

TEST_F(MilestoneLevels, EachIsOfferedFromItsLevel) {
    const struct {
        int milestone, level;
        bool offered;
    } cases[] = {{1, 20, false}, {1, 21, true}, {2, 40, false}, {2, 41, true}, {3, 60, false}, {3, 61, true}};
    for (const auto& c : cases) {
        for (int before = 1; before < c.milestone; ++before) RewardData::Instance().SetReward(before);
        UserData::Instance().SetScore(LastStarOf(c.level - 1) + 1);
        UIManager::CloseAllUI();
        auto& window = Open<DangradingWindow>();
        ASSERT_EQ(DangradingWindow::CurrentMilestone(), c.milestone);
        EXPECT_EQ(window.rewardBtn->IsActiveSelf(), c.offered) << "level " << c.level;
        EXPECT_EQ(window.lcokBtn->IsActiveSelf(), !c.offered) << "level " << c.level;
    }
}

} // namespace
} // namespace game
