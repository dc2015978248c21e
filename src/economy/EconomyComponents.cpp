/*
 * Wires the economy into the engine at startup. One call registers the component classes under
 * text names and connects advert payouts to their handlers; a second call creates the reward
 * service. The handlers connected here look up their window when an advert pays, not when they are
 * connected, so connecting can come before any window exists.
 */
#include "economy/EconomyComponents.h"

#include "economy/ActivityWindow.h"
#include "economy/DaytastWindow.h"
#include "economy/RewardManager.h"
#include "economy/RewardWindows.h"
#include "economy/Shop.h"
#include "economy/SigninWindow.h"
#include "economy/TierRewards.h"
#include "economy/TimedGifts.h"
#include "economy/TreasureChestWindow.h"
#include "engine/scene/Description.h"
#include "services/ADManager.h"

namespace game {
namespace {

void ConnectWindowPayouts() {
    // Both replay adverts share one handler shape and differ in the chest kind. The init-capture
    // copies that kind into the handler, because the pair it comes from is gone once the loop
    // ends, long before an advert pays.
    for (const auto& [type, kind] :
         {std::pair{ADType::ADChest1Replay, ChestTyep::Chest1}, {ADType::ADChest2Replay, ChestTyep::Chest2}})
        AdvertPayouts::Connect(type, [kind = kind] {
            // With no chest window alive at payout time, the replay does nothing.
            if (TreasureChestWindow* window = TreasureChestWindow::Instance()) window->ChestReplay(kind);
        });
    AdvertPayouts::Connect(ADType::UnLockStage, [] {
        if (UpStageWindow* window = UpStageWindow::Instance.Get()) window->VideoCallBack();
    });
}

} // namespace

void RegisterEconomyComponents() {
    RegisterComponent<RewardManager>("RewardManager");
    RegisterComponent<RewardWindow>("RewardWindow");
    RegisterComponent<AddLifeWindow>("AddLifeWindow");
    RegisterComponent<OfflineRewardWindow>("OfflineRewardWindow");
    RegisterComponent<TreasureChestWindow>("TreasureChestWindow");
    RegisterComponent<TreasuretChesCard>("TreasuretChesCard");
    RegisterComponent<Shop>("Shop");
    RegisterComponent<ShopChestItem>("ShopChestItem");
    RegisterComponent<ShopChest3Item>("ShopChest3Item");
    RegisterComponent<ShopGoldItem>("ShopGoldItem");
    RegisterComponent<DaytastWindow>("DaytastWindow");
    RegisterComponent<DayTaskChest>("DayTaskChest");
    RegisterComponent<DayTaskTipsWindow>("DayTaskTipsWindow");
    RegisterComponent<SigninWindow>("SigninWindow");
    RegisterComponent<SigninObj>("SigninObj");
    RegisterComponent<AtlineWindow>("AtlineWindow");
    RegisterComponent<EatWindow>("EatWindow");
    RegisterComponent<DuihuanWindow>("DuihuanWindow");
    RegisterComponent<ActivityWindow>("ActivityWindow");
    RegisterComponent<ActivityObj>("ActivityObj");
    RegisterComponent<ActivityRewardObj>("ActivityRewardObj");
    RegisterComponent<ActivityWinWindow>("ActivityWinWindow");
    RegisterComponent<LevelRewardWindow>("LevelRewardWindow");
    RegisterComponent<LevelRewardObj>("LevelRewardObj");
    RegisterComponent<UpStageWindow>("UpStageWindow");
    RegisterComponent<DangradingWindow>("DangradingWindow");
    RegisterComponent<UnlockFunctionWindow>("UnlockFunctionWindow");
    RegisterComponent<EarnShowWindow>("EarnShowWindow");
    // Needs no RewardManager yet: its handlers go through Get(), which makes the instance on the
    // first payout if StartEconomy has not done so.
    RewardManager::ConnectPayouts();
    ConnectWindowPayouts();
}

void StartEconomy() {
    RewardManager::Init();
}

} // namespace game
