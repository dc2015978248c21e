#include "economy/DayTaskManager.h"
#include "economy/RewardWindows.h"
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
}

} // namespace game::playtest
