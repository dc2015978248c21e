/*
 * Plays the end of a match as a win or a loss, and a timed search screen that leads into a match.
 * FailWindow and WinWindow store themselves as the instance and pass a 0-based place to
 * OpenResult, which works out the gold and the star change and starts ShowLevel to add the stars
 * and move the bar. The gold waits in addGold until a button or reward callback passes it to
 * HandOff, which also leaves the scene. MatchingWindow runs apart from these: one routine counts
 * the wait, checks the network each second and changes scene at the end.
 */
#include "match/UnopenedWindows.h"

#include "battle/PlayerManager.h"
#include "core/ApplicationManager.h"
#include "core/NumberHelper.h"
#include "core/audio/AudioPlayManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/profile/Standing.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Random.h"
#include "engine/gui/GuiTweens.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "lobby/GameEntry.h"
#include "services/ADManager.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

// Highest 0-based place looked up in SortScores; a larger one is clamped to it.
constexpr int kLastPlace = 11;
/// Each place below the first takes this share off the gold.
constexpr double kGoldPerPlace = 0.05;
constexpr Color kGainColor = Color::FromHex(0x9BEE62);
constexpr Color kLossColor = Color::FromHex(0xFF6A5C);

// Zero without a PlayerManager, so the result can still be worked out.
double MatchGold() {
    return PlayerManager::Instance() ? PlayerManager::Instance()->GetGold() : 0;
}

} // namespace

void OldResultWindow::Describe(Description<OldResultWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("bgObj", &OldResultWindow::bgObj);
    d.Field("coin", &OldResultWindow::coin);
    d.Field("fxParent", &OldResultWindow::fxParent);
    d.Field("randkText", &OldResultWindow::randkText);
    d.Field("goldObj", &OldResultWindow::goldObj);
    d.Field("playBtn", &OldResultWindow::playBtn);
    d.Field("videoBtn", &OldResultWindow::videoBtn);
    d.Field("LevelObj", &OldResultWindow::LevelObj);
    d.Field("scoreTxt", &OldResultWindow::scoreTxt);
    d.Field("levelTxt", &OldResultWindow::levelTxt);
    d.Field("levelImg", &OldResultWindow::levelImg);
    d.Field("levelProgress", &OldResultWindow::levelProgress);
    d.Handler("OnClickOkBtn", &OldResultWindow::OnClickOkBtn);
}

float OldResultWindow::LevelProgress() {
    return LevelProgressOf(UserData::Instance().GetScore());
}

// The first clamp serves only the level lookup; the subtraction uses the raw total and the last
// clamp catches what falls outside. If a level begins at 100 stars and the next at 200, 150 stars
// give 0.5. Scores must rise from level to level, since their difference is the divisor.
float OldResultWindow::LevelProgressOf(int stars) {
    const Standing standing = StandingOf(std::clamp(stars, 0, kMaxStars));
    const auto begins = [](int level) { return DataConfigLevelG::Row(level)[ConfigLevelGType::Score].Int(); };
    const int first = begins(standing.level);
    // No level follows the top one: its bar runs to the cap of the stars, where it is full.
    const int next = standing.level < kMaxLevel ? begins(standing.level + 1) : kMaxStars;
    // Below a level's first star, as at no stars at all, the bar is empty.
    return std::clamp(static_cast<float>(stars - first) / static_cast<float>(next - first), 0.f, 1.f);
}

void OldResultWindow::OpenResult(bool win, int place) {
    GameData& data = GameData::Instance();
    data.isGameGuid = false;
    AudioPlayManager::StopMusic2D(1, 0.5f);
    bgObj->SetActive(true);
    AudioPlayManager::PlaySFX2D(win ? "GameWin" : "GameLose", true, 1);
    if (win)
        data.failCount = 0;
    else
        ++data.failCount;
    if (!win) randkText->Require<Text>().SetText(fmt::format("第{}名", place + 1));
    // Place 0 keeps the full gold. With 200 gold, place 3 gets 200 * (1 - 0.15) = 170.
    addGold = MatchGold() * (1 - kGoldPerPlace * place);
    coin->SetText("+" + NumberHelper::DoubleToStringScientific(addGold));
    scoreTxt->SetText("");
    // The row belongs to the level held before the change, because ShowLevel adds the stars later;
    // the bar below likewise starts from the old progress.
    const int level = UserData::Instance().GetLevel();
    const auto scores = DataConfigLevel::Row(level)[ConfigLevelType::SortScores];
    const int change = scores.Piece(static_cast<std::size_t>(std::clamp(place, 0, kLastPlace))).Int();
    levelProgress->SetFillAmount(LevelProgress());
    // Ends an animation left from an earlier opening, which would otherwise drive the same bar and
    // texts as the new one.
    StopAllRoutines();
    StartRoutine(ShowLevel(change, win));
}

void OldResultWindow::ShowLevelText() {
    const UserData& user = UserData::Instance();
    levelTxt->SetText(std::to_string(user.GetRealLevel()));
    levelImg->LoadPicture(fmt::format("Level/main_icon_lv_{}",
                                      DataConfigLevelG::Row(user.GetLevel())[ConfigLevelGType::LevelIcon].Text()));
}

// Adds the stars first and animates afterwards, so the saved score does not depend on the bar
// finishing. The level is read on both sides of AddScore to tell whether a border was crossed.
Routine OldResultWindow::ShowLevel(int change, bool win) {
    co_await Seconds(0.1f);
    ShowLevelText();
    UserData& user = UserData::Instance();
    const int before = user.GetLevel();
    user.AddScore(change);
    const float progress = LevelProgress();
    const int after = user.GetLevel();
    const std::string signedChange = change > 0 ? fmt::format("+{}", change) : std::to_string(change);
    scoreTxt->color = change < 0 ? kLossColor : kGainColor;
    // Crossing a border takes two strokes: on a rise the bar fills, restarts empty and fills to
    // the new progress; on a loss that drops a level it empties, restarts full and sinks. Several
    // levels at once still take one pass. A win whose level falls goes the plain way below.
    if (after > before || (!win && after < before)) {
        const bool rose = after > before;
        Tweens::Fill(*levelProgress, rose ? 1 : 0, 1);
        co_await Seconds(1);
        // The wait above matches the tween's one second, so the jump to the other end comes when
        // the first stroke is done.
        levelProgress->SetFillAmount(rose ? 0 : 1);
        scoreTxt->SetText(rose ? fmt::format("+{}", change) : std::to_string(change));
        ShowLevelText();
        co_await Seconds(1);
        Tweens::Fill(*levelProgress, progress, 1);
        co_return;
    }
    Tweens::Fill(*levelProgress, progress, 1.5f);
    co_await Seconds(1.5f);
    // A change of 0 reads "+0" after a win and "0" after a loss.
    scoreTxt->SetText(win ? fmt::format("+{}", change) : signedChange);
    ShowLevelText();
}

// The gold is handed over before the scene change, and the amount passed is the whole payout.
void OldResultWindow::HandOff(double gold) {
    DataManage::Instance().HandOffGold(gold);
    bgObj->SetActive(false);
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

void OldResultWindow::OnClickOkBtn() {
    HandOff(addGold);
}

void FailWindow::Describe(Description<FailWindow>& d) {
    d.Extends<OldResultWindow>();
    d.Handler("OnClickAddSoldier", &FailWindow::OnClickAddSoldier);
    d.Handler("OnClickVideoBtn", &FailWindow::OnClickVideoBtn);
}

void FailWindow::OnOpen() {
    s_instance = this;
    OpenResult(false, DataManage::Instance().iRanking);
}

void FailWindow::OnClickAddSoldier() {
    // Set before HandOff, which already starts the move to the lobby scene.
    DataManage::Instance().AddSoldier = true;
    HandOff(addGold);
}

void FailWindow::OnClickVideoBtn() {
    ADManager::Get().ShowRewardVideoAD(ADType::ADFail);
}

void FailWindow::VideoCallBack() {
    videoBtn->SetActive(false);
    // Replaces the plain payout instead of adding to it: an addGold of 170 hands over 340.
    HandOff(2 * addGold);
}

void WinWindow::Describe(Description<WinWindow>& d) {
    d.Extends<OldResultWindow>();
    d.Handler("OnClickVideoBtn", &WinWindow::OnClickVideoBtn);
}

void WinWindow::OnOpen() {
    s_instance = this;
    OpenResult(true, 0);
    // Exactly one of the two buttons shows: the plain one in the tutorial, the video one in other
    // scenes.
    const bool tutorial = ApplicationManager::SceneName == ApplicationManager::TutorialScene;
    playBtn->SetActive(tutorial);
    videoBtn->SetActive(!tutorial);
}

void WinWindow::OnClickVideoBtn() {
    ADManager::Get().ShowRewardVideoAD(ADType::ADWin);
}

void WinWindow::VideoCallBack() {
    videoBtn->SetActive(false);
    HandOff(2 * addGold);
}

// A name that matches no child hides them all, yet is still kept as the state.
void TriggerStates::SetTrigger(const std::string& name) {
    m_state = name;
    for (Object* child : Owner().Children()) child->SetActive(child->Name() == name);
}

void MatchingWindow::Describe(Description<MatchingWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("anim", &MatchingWindow::anim);
    d.Field("timeText", &MatchingWindow::timeText);
    d.Field("numText", &MatchingWindow::numText);
}

std::string MatchingWindow::WaitText(int seconds) {
    return seconds <= 9 ? fmt::format("0:0{}", seconds) : fmt::format("0:{}", seconds);
}

void MatchingWindow::OnOpen() {
    timeText->SetText("0:00");
    anim->SetTrigger("start");
    const int shortest = DataActivityConfig::Get(ActivityConfigType::MatchTime1).Int();
    const int longest = DataActivityConfig::Get(ActivityConfigType::MatchTime2).Int();
    // Without this, reopening would leave an older wait running, and both would count and change
    // the scene.
    StopAllRoutines();
    StartRoutine(Wait(Random::Range(shortest, longest)));
}

// Closing the window does not end the calling routine, so Wait must return on false or it would go
// on to the match.
bool MatchingWindow::CheckNetwork() {
    if (Device::IsNetworkReachable()) return true;
    UIManager::OpenTip("网络异常");
    UIManager::CloseUIWindow(*this);
    return false;
}

Routine MatchingWindow::Wait(int seconds) {
    // The count goes up before it is shown, so a wait of 3 shows 0:01, 0:02 and 0:03. A wait of 0
    // skips straight to the countdown.
    for (int waited = 0; waited < seconds;) {
        co_await Seconds(1);
        timeText->SetText(WaitText(++waited));
        if (!CheckNetwork()) co_return;
    }
    anim->SetTrigger("playgame");
    numText->SetText("3");
    // "3" is already showing, so 2, 1 and 0 follow a second apart and the scene changes as 0
    // appears, three seconds after the search ends.
    for (int count = 2; count >= 0; --count) {
        co_await Seconds(1);
        numText->SetText(std::to_string(count));
        if (!CheckNetwork()) co_return;
    }
    GameEntry::ChangeScene(ApplicationManager::GameScene);
}

void RegisterUnopenedWindows() {
    RegisterComponent<FailWindow>("FailWindow");
    RegisterComponent<WinWindow>("WinWindow");
    RegisterComponent<TriggerStates>("TriggerStates");
    RegisterComponent<MatchingWindow>("MatchingWindow");
    // The window is looked up when the reward arrives, not when this is registered, because the
    // instance is set only on opening; until then the payout does nothing.
    AdvertPayouts::Connect(ADType::ADFail, [] {
        if (FailWindow* window = FailWindow::Instance()) window->VideoCallBack();
    });
}

} // namespace game
