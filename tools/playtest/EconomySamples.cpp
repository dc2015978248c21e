#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "economy/ActivityWindow.h"
#include "economy/DayTaskManager.h"
#include "economy/RewardWindows.h"
#include "economy/TierRewards.h"
#include "economy/TimedGifts.h"
#include "economy/TreasureChestWindow.h"
#include "playtest/Gallery.h"
#include "playtest/Script.h"
#include "ui/UIManager.h"

namespace game::playtest {

void AddEconomySamples() {
    AddGallerySample("RewardWindow", [](UIWindowBase& window) {
        window.Owner().Require<RewardWindow>().InitReward(2, 6, 2, OutputWay::Default);
    });
    // The chest is shown once its third card has turned.
    AddGallerySample("TreasureChestWindow", [](UIWindowBase& window) {
        window.Owner().Require<TreasureChestWindow>().InitTreasureChest(ChestTyep::Chest3);
        RunFor(4);
    });
    // The banner closes at once on an empty queue, so it is opened again with a tip beyond its target.
    AddGallerySample("DayTaskTipsWindow", [](UIWindowBase&) {
        DayTaskManager::Instance().AddTaskToList(TaskID::task4, 150, 99);
        UIManager::OpenUIWindow("DayTaskTipsWindow");
    });
    // Two and a quarter hours away, and an hour and a half online.
    AddGallerySample("OfflineRewardWindow", [](UIWindowBase& window) {
        GameData::Instance().OfflineTime = 8100;
        window.OnOpen();
    });
    AddGallerySample("AtlineWindow", [](UIWindowBase& window) {
        RecordManager::SaveRecord("Atline", "havetime", 5400);
        window.OnOpen();
    });
    AddGallerySample("UpStageWindow",
                     [](UIWindowBase& window) { window.Owner().Require<UpStageWindow>().InitStageWindow(12); });
    AddGallerySample("UnlockFunctionWindow",
                     [](UIWindowBase& window) { window.Owner().Require<UnlockFunctionWindow>().InitWindow(16); });
    AddGallerySample("EarnShowWindow",
                     [](UIWindowBase& window) { window.Owner().Require<EarnShowWindow>().Init(4, 120); });
    // A won magic-world match whose three prizes all came up today.
    AddGallerySample("ActivityWinWindow", [](UIWindowBase& window) {
        for (const auto& [key, value] : {std::pair{"Reward_1_0", 60}, {"Reward_2_0", 9}, {"Reward_3_0", 7}})
            RecordManager::SaveRecord("Activity", key, value);
        for (const char* key : {"isReward_1_0", "isReward_2_0", "isReward_3_0"})
            RecordManager::SaveRecord("Activity", key, true);
        window.Owner().Require<ActivityWinWindow>().InitWindow(0);
        RunFor(1.5f);
    });
}

} // namespace game::playtest
