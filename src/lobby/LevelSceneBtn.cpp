/*
 * Drives the lobby's fixed buttons and what is shown on them. Clicks open windows, turn to the
 * shop page, start a match or ask for a reward advert. What is visible is not pushed from outside:
 * ShowDue works it out again each frame from the saved records, the player's level and the chest's
 * countdown, and then passes to InitRewardTip for the preview of the next tier reward. Two small
 * components after it set the tab labels and start a match.
 */
#include "lobby/LevelSceneBtn.h"

#include "core/ApplicationManager.h"
#include "core/CountDownTimerManager.h"
#include "core/audio/AudioPlayManager.h"
#include "core/language/LanguageManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/SoldierMgr.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "lobby/LobbyHooks.h"
#include "services/ADManager.h"
#include "ui/UITools.h"
#include "ui/UIWindowBase.h"

#include <fmt/format.h>

namespace game {
namespace {

// The last row of the level table that is searched for a reward.
constexpr int kTopLevel = 80;

// Only these two kinds are previewed, and they are the two that InitReward can draw; a new kind
// has to be added in both places.
bool IsPreviewed(int type) {
    return type == 2 || type == 3;
}

// ShowDue calls this every frame, so the object is touched only when its state really changes.
void Show(Object& object, bool shown) {
    if (object.IsActiveSelf() != shown) object.SetActive(shown);
}

} // namespace

// Looks up for the next shard or equipment reward not yet claimed, and down for the nearest level
// with such a reward, claimed or not. With rewards at levels 5 and 9 and a player at level 7,
// target is 9 and base is 5. At level 80 the upward search has no rows left and target stays 0.
TierRewardPreview FindTierRewardPreview(int level) {
    TierRewardPreview preview;
    for (int i = level + 1; i <= kTopLevel; ++i) {
        const auto row = DataConfigLevelG::Row(i);
        if (!IsPreviewed(row[ConfigLevelGType::Type].Int()) ||
            RecordManager::GetBoolRecord("LevelReward", fmt::format("Reward_{}", i), false))
            continue;
        preview.target = i;
        preview.type = row[ConfigLevelGType::Type].Int();
        preview.itemid = row[ConfigLevelGType::ItemID].Int();
        preview.num = row[ConfigLevelGType::Num].Int();
        break;
    }
    // Starts at the player's own level, so on reaching a reward level the progress starts again
    // from zero. Without a match, base stays 0.
    for (int j = level; j >= 1; --j)
        if (IsPreviewed(DataConfigLevelG::Row(j)[ConfigLevelGType::Type].Int())) {
            preview.base = j;
            break;
        }
    return preview;
}

void LevelSceneBtn::Describe(Description<LevelSceneBtn>& d) {
    d.Field("dangradingBtn", &LevelSceneBtn::dangradingBtn);
    d.Field("heroDebris", &LevelSceneBtn::heroDebris);
    d.Field("heroDebrisImg", &LevelSceneBtn::heroDebrisImg);
    d.Field("equipObj", &LevelSceneBtn::equipObj);
    d.Field("equipBgImg", &LevelSceneBtn::equipBgImg);
    d.Field("equioIconImg", &LevelSceneBtn::equioIconImg);
    d.Field("infoText", &LevelSceneBtn::infoText);
    d.Field("rankInfoText", &LevelSceneBtn::rankInfoText);
    d.Field("rewardProgressText", &LevelSceneBtn::rewardProgressText);
    d.Field("rewardProgress", &LevelSceneBtn::rewardProgress);
    d.Field("signinRewardTipImg", &LevelSceneBtn::signinRewardTipImg);
    d.Field("boxBtn1", &LevelSceneBtn::boxBtn1);
    d.Field("boxBtn1Text", &LevelSceneBtn::boxBtn1Text);
    d.Field("boxBtn2", &LevelSceneBtn::boxBtn2);
    d.Handler("PlayGame", &LevelSceneBtn::PlayGame);
    d.Handler("AddLife", &LevelSceneBtn::AddLife);
    d.Handler("AddDiamond", &LevelSceneBtn::AddDiamond);
    d.Handler("AddGold1", &LevelSceneBtn::AddGold1);
    d.Handler("OnClickDanGrading", &LevelSceneBtn::OnClickDanGrading);
    d.Handler("OnClickSignin", &LevelSceneBtn::OnClickSignin);
    d.Handler("OnClickSetting", &LevelSceneBtn::OnClickSetting);
    d.Handler("OnClickMap", &LevelSceneBtn::OnClickMap);
    d.Handler("OnClikLevelReward", &LevelSceneBtn::OnClikLevelReward);
    d.Handler("OclickBox1Btn", &LevelSceneBtn::OclickBox1Btn);
    d.Handler("OclickBox2Btn", &LevelSceneBtn::OclickBox2Btn);
}

// The guarded clicks need a live lobby. AddDiamond and AddGold1 rely on this test before they use
// LevelScene::Instance() directly.
bool LevelSceneBtn::isCanClickBtn() {
    return LevelScene::Instance() && LevelScene::Instance()->initEnd;
}

void LevelSceneBtn::PlayGame() {
    if (isCanClickBtn()) GameEntry::ChangeScene(ApplicationManager::GameScene);
}
void LevelSceneBtn::AddLife() {
    if (isCanClickBtn()) OpenWindowByName("AddLifeWindow");
}
void LevelSceneBtn::AddDiamond() {
    // Page 0 is the shop. Gold leads to the same page as diamonds, and selecting it also refreshes
    // the gold packs.
    if (isCanClickBtn()) LevelScene::Instance()->ChangePage(0, false);
}
void LevelSceneBtn::AddGold1() {
    if (isCanClickBtn()) LevelScene::Instance()->ChangePage(0, false);
}
void LevelSceneBtn::OnClickDanGrading() {
    if (isCanClickBtn()) OpenWindowByName("DangradingWindow");
}
void LevelSceneBtn::OnClickSignin() {
    if (isCanClickBtn()) OpenWindowByName("SigninWindow");
}
void LevelSceneBtn::OnClickSetting() {
    OpenWindowByName("SettingWindow");
}
void LevelSceneBtn::OnClickMap() {
    RecordManager::SaveRecord("Map", "ClickMap", true);
    OpenWindowByName("SelectMapWindow");
}
void LevelSceneBtn::OnClikLevelReward() {
    OpenWindowByName("LevelRewardWindow");
}
void LevelSceneBtn::OclickBox1Btn() {
    // This button is up while the chest still counts down and its advert is the one for speeding
    // up; the other is up once the time has run out.
    ADManager::Get().ShowRewardVideoAD(ADType::ADChest3AddSpeed);
}
void LevelSceneBtn::OclickBox2Btn() {
    // Stored before the advert is asked for, so the chest's name is already there when the reward
    // is handled.
    GameData::Instance().ADChestName = chestName;
    ADManager::Get().ShowRewardVideoAD(ADType::ADChest3);
}

int LevelSceneBtn::GeChest3tTodyOpenNum() const {
    // The day is part of the key, so a new day begins with its own count and nothing has to be
    // reset.
    return RecordManager::GetCount("Chest", chestName + "_" + UserData::Instance().GetDay());
}

// Plays the sound and a one-second effect at the first chest button, then shortens the countdown.
// The effect may fail to load without holding up the rest, and ShowDue picks up the new time on
// the next frame.
void LevelSceneBtn::ADChest3SpeedCallback() {
    AudioPlayManager::PlaySFX2D("UpCharacter");
    if (Object* effect = UITools::CreateUiItem("FX/UI/vfx_ui_xiaobingshengbing", &Owner())) {
        effect->SetPosition(boxBtn1->Position());
        effect->Destroy(1);
    }
    // Fetched by name: the button's own copy may be missing or stale.
    if (const auto countdown = CountDownTimerManager::Instance().GetCountDownTimer(chestName))
        countdown->DelHouseTime(2);
}

void LevelSceneBtn::OnFrame() {
    ShowDue();
    // Shortcuts for trying two result windows in the editor.
    if (Device::IsEditor() && GameData::Instance().initGameTime) {
        if (Input::WasPressed(Key::Q))
            if (UIWindowBase* window = OpenWindowByName("ActivityWinWindow"))
                CallHandler(window->Owner(), "InitWindow", "1");
        if (Input::WasPressed(Key::W)) OpenWindowByName("BattleLoseWindow");
    }
}

void LevelSceneBtn::ShowDue() {
    if (!GameData::Instance().initGameTime) return;
    Show(*signinRewardTipImg, !UserData::Instance().GetTodySignin());
    // Fetched anew each frame, so a countdown that was added, replaced or removed is noticed at
    // once.
    countdowntimer = CountDownTimerManager::Instance().GetCountDownTimer(chestName);
    // Both buttons are hidden before the shop notice was recorded, without a countdown, or after
    // more than 3 openings today: a count of 3 still shows one, a count of 4 none. Otherwise
    // exactly one of them is up.
    if (!RecordManager::GetBoolRecord("Shop", "UnLock", false) || !countdowntimer || GeChest3tTodyOpenNum() > 3) {
        Show(*boxBtn1, false);
        Show(*boxBtn2, false);
    } else if (countdowntimer->IsTimeUp()) {
        Show(*boxBtn1, false);
        Show(*boxBtn2, true);
    } else {
        Show(*boxBtn1, true);
        boxBtn1Text->SetText(countdowntimer->GetCurrentTimeHMS());
        Show(*boxBtn2, false);
    }
    InitRewardTip();
}

// Shows how far the player is between two reward levels, and redraws the reward itself only when
// the target changes.
void LevelSceneBtn::InitRewardTip() {
    const int level = UserData::Instance().GetLevel();
    const TierRewardPreview preview = FindTierRewardPreview(level);
    m_level2 = preview.base;
    // With no reward left, the whole button is hidden and the remaining steps, which need a
    // target, are skipped.
    if (!preview.target) return Show(*dangradingBtn, false);
    m_level = preview.target;
    Show(*dangradingBtn, true);
    const int done = level - m_level2;
    // At least 1, because the target lies above the player's level and the base does not, so the
    // division below is never by zero. For level 7 between 5 and 9 the text is 2/4 and the bar is
    // half full.
    const int needed = m_level - m_level2;
    rewardProgressText->SetText(fmt::format("{}/{}", done, needed));
    rewardProgress->SetFillAmount(static_cast<float>(done) / static_cast<float>(needed));
    // The progress above is refreshed on each call, but pictures and texts are loaded only for a
    // new target.
    if (m_level == oldRewardLevel) return;
    // InitReward switches on one of these and leaves the other alone, so both are hidden first.
    heroDebris->SetActive(false);
    equipObj->SetActive(false);
    oldRewardLevel = m_level;
    InitReward(preview.type, preview.itemid, preview.num);
    const auto row = DataConfigLevelG::Row(m_level);
    rankInfoText->SetText(row[ConfigLevelGType::Rank].Text() + row[ConfigLevelGType::RealLevel].Text() + "段位奖励");
}

// The type decides what itemID means: a row of the equipment table for 3, a soldier for 2, whose
// name and shard icon are looked up by it. Other types show nothing.
void LevelSceneBtn::InitReward(int type, int itemID, int num) {
    if (type == 3) {
        const auto row = DataConfigEquip::Row(itemID);
        equipObj->SetActive(true);
        equioIconImg->LoadPicture("Equip/" + row[ConfigEquipType::IconID].Text());
        equipBgImg->LoadPicture("LevelScene/equip_quality_" + row[ConfigEquipType::Quality].Text());
        infoText->SetText(fmt::format("{}x{}", row[ConfigEquipType::Item].Text(), num));
    } else if (type == 2) {
        heroDebris->SetActive(true);
        infoText->SetText(fmt::format("{}碎片x{}", SoldierMgr::Instance().GetName(itemID), num));
        heroDebrisImg->LoadPicture(GameEntry::DebrisIconPath(static_cast<CharacterProfession>(itemID)));
    }
}

void LevelSceneUITxt::Describe(Description<LevelSceneUITxt>& d) {
    d.Field("shangcheng", &LevelSceneUITxt::shangcheng);
    d.Field("dage", &LevelSceneUITxt::dage);
    d.Field("dajia", &LevelSceneUITxt::dajia);
    d.Field("xiaodi", &LevelSceneUITxt::xiaodi);
    d.Field("jineng", &LevelSceneUITxt::jineng);
}

// The texts are read once, at the start, and are not followed up here if the language changes
// later.
void LevelSceneUITxt::OnStart() {
    shangcheng->SetText(LanguageManager::GetTxt("L3"));
    dage->SetText(LanguageManager::GetTxt("L4"));
    dajia->SetText(LanguageManager::GetTxt("L5"));
    xiaodi->SetText(LanguageManager::GetTxt("L6"));
    jineng->SetText(LanguageManager::GetTxt("L7"));
}

void LevelScene1::Describe(Description<LevelScene1>& d) {
    d.Handler("OnClickPlayGame", &LevelScene1::OnClickPlayGame);
}

// Unlike LevelSceneBtn::PlayGame, this does not ask for a live lobby first.
void LevelScene1::OnClickPlayGame() {
    GameEntry::ChangeScene(ApplicationManager::GameScene);
}

} // namespace game
