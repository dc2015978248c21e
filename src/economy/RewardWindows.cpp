/*
 * Runs three popups that hand out or sell things: a single reward, stamina, and gold for time
 * away. The reward popup credits the player while it is being filled, so its button merely plays
 * the exit and refreshes the lobby. The stamina window draws its advert count from a record keyed
 * by day and redraws itself when the time service's state flips. The offline window fixes its
 * amount on opening, and the plain claim pays that same amount and reports the absence as paid
 * before closing.
 */
#include "economy/RewardWindows.h"

#include "core/ApplicationManager.h"
#include "core/NumberHelper.h"
#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/SoldierMgr.h"
#include "data/profile/EquipData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "economy/EconomyUi.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Description.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "lobby/LevelSceneFX.h"
#include "services/ADManager.h"
#include "services/AliyunLog.h"
#include "services/AndroidManager.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float kFadeSeconds = 0.4f;

// The day is part of the key, so a new day starts from a count of its own and nothing has to be
// reset.
int AdvertsToday() {
    return RecordManager::GetCount("Life", "AddLifeNum_" + UserData::Instance().GetDay());
}

} // namespace

void RewardWindow::Describe(Description<RewardWindow>& d) {
    d.Extends<UIWindowBase>();
    DescribeItems(d);
    d.Optional("fxAnimator", &RewardWindow::fxAnimator);
    d.Handler("OnClickReward", &RewardWindow::OnClickReward);
}

RewardWindow& RewardWindow::Open() {
    if (auto* opened = UIManager::OpenUIWindow<RewardWindow>()) return *opened;
    // Already on top: keep it, take back its close, and show the new reward in it.
    auto* window = UIManager::GetUI<RewardWindow>();
    if (!window) throw std::logic_error("RewardWindow: neither opened nor open");
    // A tap on the previous reward may have left a close pending; without this it would fire later
    // and shut the window on the new reward.
    window->CancelInvoke(kClose);
    // Called by hand because the window manager did not open anything: it hides the old reward's
    // group and restarts the pop-in.
    window->OnOpen();
    return *window;
}

void RewardWindow::OnOpen() {
    ShowIf(gemObj, false);
    ShowIf(heroDebris, false);
    ShowIf(equipObj, false);
    AudioPlayManager::PlaySFX2D("OpenBox");
    if (Object* fx = fxAnimator.Get()) {
        // A shrink towards 0 may still be running from the last tap and would fight the new growth
        // from 0.3 to 1.
        Tweens::Kill(*fx);
        fx->SetLocalScale(0.3f);
        Tweens::Scale(*fx, 1, 0.35f).SetEase(Ease::OutBack);
    }
}

// Expects OnOpen to have hidden the three groups, as a branch shows its own and hides none. For
// example type 2, item 5, num 10 shows the shard group and adds 10 shards to profession 5. Any
// other type credits nothing and leaves the old text standing.
void RewardWindow::InitReward(int type, int itemID, int num, OutputWay way) {
    outway = way;
    if (type == 1) {
        ShowIf(gemObj, true);
        infoText->SetText(fmt::format("钻石x{}", num));
        UserData::Instance().AddDiamond(num, outway);
    } else if (type == 2) {
        ShowIf(heroDebris, true);
        infoText->SetText(fmt::format("<color=#EC04E3>{}碎片</color>x{}", SoldierMgr::Instance().GetName(itemID), num));
        SetDebrisIcon(static_cast<CharacterProfession>(itemID));
        UserData::Instance().AddHeroDebris(static_cast<CharacterProfession>(itemID), num, outway);
    } else if (type == 3) {
        ShowIf(equipObj, true);
        infoText->SetText(fmt::format("<color=#EC04E3>{}</color>x{}", ShowEquip(itemID), num));
        EquipData::Instance().AddEquip(itemID, num, outway);
    }
}

void RewardWindow::OnClickReward() {
    if (Object* fx = fxAnimator.Get()) Tweens::Scale(*fx, 0, kFadeSeconds).SetEase(Ease::InBack);
    // The delay equals the shrink time, so the window closes as the picture reaches zero. The name
    // lets Open cancel the close.
    Invoke(kClose, kFadeSeconds, [this] {
        CloseIfOpen(this);
        if (LevelScene* lobby = LevelScene::Instance()) lobby->InitData();
    });
}

void AddLifeWindow::Describe(Description<AddLifeWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("lockBtn", &AddLifeWindow::lockBtn);
    d.Field("numText", &AddLifeWindow::numText);
    d.Handler("UseGoldAddLife", &AddLifeWindow::UseGoldAddLife);
    d.Handler("UseVideoAddLife", &AddLifeWindow::UseVideoAddLife);
    d.Handler("ClosePanel", &AddLifeWindow::ClosePanel);
}

void AddLifeWindow::OnOpen() {
    // The day's count waits for the time service: before it answers, the day is the one last seen.
    countShown = GameData::Instance().initGameTime;
    // With 3 adverts used today 7 are left and the text reads 7/10; at 10 used the lock replaces
    // the count. Before the day is known the full 10 is assumed, which keeps the lock off while
    // the count stays hidden.
    const int left = countShown ? kAdvertsADay - AdvertsToday() : kAdvertsADay;
    numText->Owner().SetActive(countShown && left > 0);
    lockBtn->SetActive(left <= 0);
    if (left > 0) numText->SetText(fmt::format("剩余次数：{}/{}", left, kAdvertsADay));
}

void AddLifeWindow::OnFrame() {
    // OnOpen stores the new flag, so one change gives one redraw and not one per frame.
    if (countShown != GameData::Instance().initGameTime) OnOpen();
}

void AddLifeWindow::UseGoldAddLife() {
    UserData& user = UserData::Instance();
    if (user.GetDiamond() < kPrice) return UIManager::OpenTip("钻石不足");
    user.DelDiamond(kPrice, ConsumeWay::AddLife);
    if (LevelScene* lobby = LevelScene::Instance()) lobby->RefreshUserDiamond();
    // The action log counts the purchase as the stamina bought less the stamina held before it.
    AliyunLog::Instance().LifeLog(ELifeState::gem, ELifeType::add, kBought - user.GetCurLife());
    // Must stay after the log call, which reads the stamina held beforehand: with 20 held it
    // records 50 - 20 = 30.
    user.AddCurLife(kBought);
    if (LevelScene* lobby = LevelScene::Instance()) lobby->RefreshUserLife();
    CloseIfOpen(this);
}

void AddLifeWindow::UseVideoAddLife() {
    if (GameData::Instance().initGameTime) ADManager::Get().ShowRewardVideoAD(ADType::ADLife);
}

void AddLifeWindow::ClosePanel() {
    CloseIfOpen(this);
}

void OfflineRewardWindow::Describe(Description<OfflineRewardWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("tipOfflineTimeText", &OfflineRewardWindow::tipOfflineTimeText);
    d.Field("offlineGoldText", &OfflineRewardWindow::offlineGoldText);
    d.Handler("OnClickGetOfflineReward", &OfflineRewardWindow::OnClickGetOfflineReward);
    d.Handler("OnClickVideotOfflineReward", &OfflineRewardWindow::OnClickVideotOfflineReward);
}

void OfflineRewardWindow::OnOpen() {
    const UserData& user = UserData::Instance();
    tipOfflineTimeText->SetText(user.GetOfflineTimeString());
    // A float holds whole numbers exactly up to 16,777,216, so a larger sum may be rounded; the
    // text and the plain claim use this one rounded value and therefore agree.
    goldNum = static_cast<float>(user.GetOfflineGold());
    offlineGoldText->SetText(NumberHelper::ToStringScientific(goldNum));
    AndroidManager::Get().ShowBanner(true);
}

void OfflineRewardWindow::OnClose() {
    AndroidManager::Get().ShowBanner(false);
}

void OfflineRewardWindow::OnClickGetOfflineReward() {
    UserData& user = UserData::Instance();
    if (ApplicationManager::SceneName == ApplicationManager::GameScene)
        user.AddCoin(goldNum, OutputWay::Offline);
    else
        LevelSceneFX::FlyGold(goldNum, OutputWay::Offline);
    // Reported once the gold has been handed over, whichever of the two ways above was taken.
    GameEntry::OfflineTimePaid();
    CloseIfOpen(this);
}

void OfflineRewardWindow::OnClickVideotOfflineReward() {
    // Until the advert shows, the absence may still be claimed plainly.
    ShowAdvertThenClose(*this, ADType::ADOffline);
}

} // namespace game
