/*
 * Pays out rewards for adverts and keeps the claimed flags of tier milestones in saved records. An
 * advert payout reaches a RewardManager method through a connected lambda; the method grants the
 * reward and, for shop items, finishes with ADRewardEnd. The name of the item being paid travels
 * through GameData's ADChestName, which must stay set until that last step. Gold goes straight to
 * the user's balance during a match and through the LevelSceneFX flight elsewhere, where both
 * routes are offered.
 */
#include "economy/RewardManager.h"
#include "economy/TreasureChestWindow.h"

#include "core/ApplicationManager.h"
#include "core/CountDownTimerManager.h"
#include "core/PersistentObject.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/SoldierMgr.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "economy/EconomyRules.h"
#include "economy/EconomyUi.h"
#include "economy/RewardWindows.h"
#include "engine/base/Random.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "lobby/LevelSceneFX.h"
#include "services/ADManager.h"
#include "services/AliyunLog.h"
#include "services/SensorsManager.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* kChestRecord = "Chest";
constexpr int kAdvertLife = 5;
constexpr int kShardsPerAdvert = 2;

bool InMatch() {
    return ApplicationManager::SceneName == ApplicationManager::GameScene;
}

std::string ItemName(ChestTyep kind) {
    return "EarnDiamond_" + EnumName(kind);
}

} // namespace

// Repeated calls keep the existing instance, so Get() and StartEconomy may both come here in
// either order.
void RewardManager::Init() {
    if (Instance) return;
    Instance = &CreatePersistentObject("RewardManager").Add<RewardManager>();
}

void RewardManager::ConnectPayouts() {
    // Wraps a member function in a plain callback. The manager is fetched when the advert pays, so
    // no instance is captured and none has to exist at connection time.
    const auto pay = [](void (RewardManager::*handler)()) { return [handler] { (Get().*handler)(); }; };
    // An advert-paid opening also closes the shop item that asked for it.
    const auto chest = [](void (RewardManager::*open)(), ChestTyep kind) {
        // Opens the chest first and then ends the item, because the pending name is read after the
        // opening and cleared by ADRewardEnd.
        return [open, kind] {
            RewardManager& rewards = Get();
            (rewards.*open)();
            rewards.ADRewardEnd(PendingItem(ItemName(kind).c_str()));
        };
    };
    AdvertPayouts::Connect(ADType::ADChest1, chest(&RewardManager::Chest1Reward, ChestTyep::Chest1));
    AdvertPayouts::Connect(ADType::ADChest2, chest(&RewardManager::Chest2Reward, ChestTyep::Chest2));
    AdvertPayouts::Connect(ADType::ADChest3, [] {
        RewardManager& rewards = Get();
        rewards.Chest3Reward();
        rewards.ADRewardEnd(PendingItem("EarnDiamond_Chest3"));
    });
    AdvertPayouts::Connect(ADType::ADDiamond, pay(&RewardManager::ADDiamond));
    AdvertPayouts::Connect(ADType::ADBuyGold, pay(&RewardManager::VideoBuyGold));
    AdvertPayouts::Connect(ADType::ADDebris, pay(&RewardManager::ADDebris));
    AdvertPayouts::Connect(ADType::ADLife, pay(&RewardManager::ADLife));
    AdvertPayouts::Connect(ADType::ADOffline, pay(&RewardManager::ADOfflineGold));
    // The advert pays the sign-in card twice over.
    AdvertPayouts::Connect(ADType::ADSigninDay, [] { Get().ADSigninDay(2); });
}

RewardManager& RewardManager::Get() {
    if (!Instance) Init();
    return *Instance;
}

// Returns a copy, so the name stays valid after ADRewardEnd clears the pending one. The fallback
// lets an opening without a pending name still restart a cooldown and count a use.
std::string RewardManager::PendingItem(const char* fallback) {
    const std::string& pending = GameData::Instance().ADChestName;
    return pending.empty() ? fallback : pending;
}

void RewardManager::Chest1Reward() {
    TreasureChestWindow::OpenAndPay(ChestTyep::Chest1);
}

void RewardManager::Chest2Reward() {
    TreasureChestWindow::OpenAndPay(ChestTyep::Chest2);
}

void RewardManager::Chest3Reward() {
    TreasureChestWindow::OpenAndPay(ChestTyep::Chest3);
}

void RewardManager::ADDiamond() {
    LevelSceneFX::FlyDiamonds(Random::Range(50, 100), OutputWay::ShopAdGem);
    if (LevelScene* lobby = LevelScene::Instance()) lobby->RefreshUserDiamond();
    ADRewardEnd(GameData::Instance().ADChestName);
}

void RewardManager::VideoBuyGold() {
    // Pays 240 times the GetOfflineMinutesCoin value: a value of 10 gives 2400 gold.
    LevelSceneFX::FlyGold(UserData::Instance().GetOfflineMinutesCoin() * 60 * 4, OutputWay::ShopAdCoin);
    ADRewardEnd(GameData::Instance().ADChestName);
}

void RewardManager::ADDebris() {
    // The hero is drawn once and both shards go to that hero.
    RewardWindow::Open().InitReward(2, DrawHeroShard(), kShardsPerAdvert, OutputWay::ShopAdDebris);
    ADRewardEnd(GameData::Instance().ADChestName);
}

void RewardManager::ADRewardEnd(const std::string& chestName) {
    // An empty name means no shop item asked for the advert, so there is no cooldown to restart
    // and no use to count.
    if (!chestName.empty()) {
        CountDownTimerManager::Instance().ResetCountDownTimer(chestName, true);
        RecordManager::AddToCount(kChestRecord, TodayKey(chestName));
    }
    // Must stay last: several callers pass ADChestName itself by reference, so clearing it earlier
    // would empty chestName before the timer and the counter use it.
    GameData::Instance().ADChestName.clear();
}

// Counts the use under today's key, then adds five stamina. The balance changes before the lobby
// refresh, so the refresh can show the new value.
void RewardManager::ADLife() {
    RecordManager::AddToCount("Life", "AddLifeNum_" + UserData::Instance().GetDay());
    UserData::Instance().AddCurLife(kAdvertLife);
    if (LevelScene* lobby = LevelScene::Instance()) lobby->RefreshUserLife();
    AliyunLog::Instance().LifeLog(ELifeState::video, ELifeType::add, kAdvertLife);
    const UIWindowBase* top = UIManager::UIStackManager().GetLastUI(UIType::Normal);
    // Closes the top window after checking its name, so another window opened above the stamina
    // window is left alone.
    if (top && top->UIName() == "AddLifeWindow") UIManager::CloseLastUI(UIType::Normal);
}

void RewardManager::ADOfflineGold() {
    const UIWindowBase* top = UIManager::UIStackManager().GetLastUI(UIType::TopBar);
    if (top && top->UIName() == "OfflineRewardWindow") UIManager::CloseLastUI(UIType::TopBar);
    // Twice the stored offline gold: 500 pays 1000. The amount is fixed before OfflineTimePaid
    // runs, so that call cannot alter this payout.
    const double gold = 2 * UserData::Instance().GetOfflineGold();
    if (InMatch())
        UserData::Instance().AddCoin(gold, OutputWay::Offline);
    else
        LevelSceneFX::FlyGold(gold, OutputWay::Offline);
    GameEntry::OfflineTimePaid();
    // Resets the advert type to None, the state in which ShowAdvertThenClose takes a reward as
    // already paid. It tests Instance rather than calling Get(), so it does not rely on the
    // service existing.
    if (ADManager::Instance) ADManager::Instance->adType = ADType::None;
}

// The reward's kind, item and count come from the sign-in fields of GameData, which must already
// describe today's card. A count of 50 with num 2 pays 100.
void RewardManager::ADSigninDay(int num) {
    UserData& user = UserData::Instance();
    // A late advert, or a window left open past midnight, must not sign the same day in twice.
    if (!GameData::Instance().initGameTime || user.GetTodySignin()) return;
    RecordManager::AddToCount("SigninDdy", "Day");
    CloseIfOpen(UIManager::GetUI("SigninWindow"));
    const GameData& data = GameData::Instance();
    RewardWindow::Open().InitReward(data.m_Signintype, data.m_SigninItemId, num * data.m_SigninNum, OutputWay::SignIn);
    // Sets the mark that the guard at the top checks, so a second call on the same day pays
    // nothing.
    user.SetTodySignin();
    SensorsManager::Get().SignInLog();
}

void RewardManager::ADSoliderFreeGold() {
    // Eight times the price of the user's low-level soldier: a price of 100 gives 800 gold.
    const double gold = 8 * SoldierMgr::Instance().GetBuySoldierGold(UserData::Instance().GetSoldierLowLevel());
    if (InMatch())
        UserData::Instance().AddCoin(gold, OutputWay::Default);
    else
        LevelSceneFX::FlyGold(gold, OutputWay::Default);
    // The free-gold counter starts again from 0 after a payout.
    RecordManager::SaveRecord("FreeGold", "Num", 0);
}

void RewardData::SetReward(int index) {
    RecordManager::SaveRecord(kRecord, fmt::format("Reward_{}", index), true);
}

// A milestone with no saved flag reads as unclaimed.
bool RewardData::GetReward(int index) const {
    return RecordManager::GetBoolRecord(kRecord, fmt::format("Reward_{}", index), false);
}

// The current reward level starts at 1 when nothing is saved.
int RewardData::GetNowRewardLevel() const {
    return RecordManager::GetIntRecord(kRecord, "NowRewardLevel", 1);
}

void RewardData::AddNowRewardLevel() {
    RecordManager::SaveRecord(kRecord, "NowRewardLevel", profile::Sum(GetNowRewardLevel(), 1));
}

// The flag is saved before the level advances, because its key contains the current level. At
// level 3 this writes LevelReward_3 and then moves to 4; the other order would mark 4 as claimed
// and leave 3 without a flag.
void RewardData::SetLevelReward() {
    RecordManager::SaveRecord(kRecord, fmt::format("LevelReward_{}", GetNowRewardLevel()), true);
    AddNowRewardLevel();
}

// True means there is nothing to take now, which covers a level not yet reached as well as one
// already claimed. A level 4 player with reward level 5 gets true; on reaching 5 the saved flag
// decides.
bool RewardData::GetLevelReward() const {
    if (UserData::Instance().GetLevel() < GetNowRewardLevel()) return true;
    return RecordManager::GetBoolRecord(kRecord, fmt::format("LevelReward_{}", GetNowRewardLevel()), false);
}

} // namespace game
