/*
 * Fills the two result windows and answers their buttons. The win window draws, shows and credits
 * its rewards while opening, so its button only changes the scene. The lose window is told its
 * type after it opens, and each of its two buttons leaves a different flag in DataManage before
 * the scene changes.
 */
#include "challenge/BattleResultWindows.h"

#include "core/ApplicationManager.h"
#include "core/audio/AudioPlayManager.h"
#include "data/DataManage.h"
#include "data/SoldierMgr.h"
#include "data/profile/UserData.h"
#include "economy/EconomyRules.h"
#include "engine/base/Random.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Description.h"
#include "lobby/GameEntry.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kLeastDiamonds = 10;
constexpr int kMostDiamonds = 19;

} // namespace

void BattleWinWindow::Describe(Description<BattleWinWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("debridNameText", &BattleWinWindow::debridNameText);
    d.Field("debridNumText", &BattleWinWindow::debridNumText);
    d.Field("debridImage", &BattleWinWindow::debridImage);
    d.Field("diamondNumText", &BattleWinWindow::diamondNumText);
    d.Handler("OnClickOk", &BattleWinWindow::OnClickOk);
}

void BattleWinWindow::OnOpen() {
    AudioPlayManager::PlaySFX2D("GameWin", true, 1);
    InitHeroDebrid(DrawHeroShard(), 1);
    // The upper end of the range is exclusive, hence the + 1: the draw runs from 10 to 19.
    const int diamonds = Random::Range(kLeastDiamonds, kMostDiamonds + 1);
    diamondNumText->SetText(fmt::format("x{}", diamonds));
    UserData::Instance().AddDiamond(diamonds, OutputWay::PvP);
}

// Shows the shard and credits it in the same call, so a second call would pay again. itemID is the
// numeric value of a CharacterProfession.
void BattleWinWindow::InitHeroDebrid(int itemID, int num) {
    const auto hero = static_cast<CharacterProfession>(itemID);
    debridNameText->SetText("<color=#EC04E3>" + SoldierMgr::Instance().GetName(hero) + "碎片</color>");
    debridNumText->SetText(fmt::format("x{}", num));
    SetDebrisIcon(hero);
    UserData::Instance().AddHeroDebris(hero, num, OutputWay::PvP);
}

void BattleWinWindow::SetDebrisIcon(CharacterProfession hero) {
    debridImage->SetPicture(GameEntry::GetDebrisIcon(hero));
}

void BattleWinWindow::OnClickOk() {
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

void BattleLoseWindow::Describe(Description<BattleLoseWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("btnObj1", &BattleLoseWindow::btnObj1);
    d.Field("btnObj2", &BattleLoseWindow::btnObj2);
    d.Field("tipInfoText", &BattleLoseWindow::tipInfoText);
    d.Handler("OnClickOk", &BattleLoseWindow::OnClickOk);
    d.Handler("OnClickOk2", &BattleLoseWindow::OnClickOk2);
}

void BattleLoseWindow::OnOpen() {
    AudioPlayManager::PlaySFX2D("GameWin", true, 1);
}

// Sets both buttons each time, so exactly one shows and nothing carries over from an earlier type.
void BattleLoseWindow::InitType(int type) {
    const bool challenge = type == 1;
    btnObj1->SetActive(challenge);
    btnObj2->SetActive(!challenge);
    tipInfoText->SetText(challenge ? "挑战失败了，继续去升级大哥提升战力再来挑战吧！"
                                   : "挑战失败了，继续去升级小弟提升战力再来挑战吧！");
}

void BattleLoseWindow::OnClickOk() {
    // Set before the scene change, so the flag is already there when the next scene starts.
    DataManage::Instance().AddHero = true;
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

// Same path as OnClickOk, but it raises the soldier flag instead of the hero one.
void BattleLoseWindow::OnClickOk2() {
    DataManage::Instance().AddSoldier = true;
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

} // namespace game
