// The levels at which the lobby's start opens the heroes, the shop and the team skills: at the level itself, and
// not a level before.

#include "app/GameFixture.h"
#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "data/profile/Standing.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/scene/Scenes.h"
#include "kit/Kit.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using UnlockLevels = GameFixture;

TEST_F(UnlockLevels, EachFeatureOpensAtItsLevel) {
    using enum GameDataType;
    const struct {
        const char* record;
        GameDataType column;
        /// The features that come before it in the lobby's order, opened already.
        std::vector<const char*> opened;
    } features[] = {
        {"General", UnLockGeneral, {}}, {"Shop", UnLockShop, {"General"}}, {"Skill", UnLockSkill, {"General", "Shop"}}};
    EnterLobby();
    for (const auto& feature : features) {
        const int unlock = DataGameData::Get(feature.column).Int();
        for (const int level : {unlock - 1, unlock}) {
            for (const char* record : {"General", "Shop", "Skill"})
                RecordManager::SaveRecord(record, "UnLock",
                                          std::ranges::count(feature.opened, std::string_view(record)) > 0);
            UserData::Instance().SetScore(LastStarOf(level - 1) + 1);
            ASSERT_EQ(UserData::Instance().GetLevel(), level);
            Scenes::LoadNow(ApplicationManager::LevelScene);
            // The start's popups come one at a time: each is closed in turn.
            for (int turn = 0; turn < 6; ++turn) {
                kit::Run(0.3f);
                UIManager::CloseAllUI();
            }
            EXPECT_EQ(RecordManager::GetBoolRecord(feature.record, "UnLock", false), level == unlock)
                << feature.record << " at level " << level;
        }
    }
}

} // namespace
} // namespace game
