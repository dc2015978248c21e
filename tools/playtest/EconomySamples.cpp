#include "economy/RewardWindows.h"
#include "economy/TreasureChestWindow.h"
#include "playtest/Gallery.h"
#include "playtest/Script.h"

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
}

} // namespace game::playtest
