// The stamina window's ten adverts a day: the tenth is still offered, and after it the lock covers the button.

#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "economy/RewardWindows.h"
#include "engine/gui/Text.h"

#include "economy/ShowroomFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using StaminaAdverts = ShowroomFixture;

TEST_F(StaminaAdverts, TheTenthAdvertIsOfferedAndThenTheLockCoversTheButton) {
    const struct {
        int watched;
        bool locked;
        const char* count;
    } cases[] = {{0, false, "剩余次数：10/10"}, {9, false, "剩余次数：1/10"}, {10, true, ""}};
    for (const auto& c : cases) {
        RecordManager::SaveRecord("Life", "AddLifeNum_" + UserData::Instance().GetDay(), c.watched);
        UIManager::CloseAllUI();
        const auto& window = Open<AddLifeWindow>();
        EXPECT_EQ(window.lockBtn->IsActiveSelf(), c.locked) << c.watched;
        EXPECT_EQ(window.numText->Owner().IsActiveSelf(), !c.locked) << c.watched;
        if (!c.locked) {
            EXPECT_EQ(window.numText->GetText(), c.count) << c.watched;
        }
    }
}

} // namespace
} // namespace game
