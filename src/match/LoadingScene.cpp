/*
 * Cleans up after the previous scene and then runs one of three routines, chosen by the name of
 * the target scene. They share `async`: BeginLoad creates the load and holds it, the routine waits
 * until it is ready, and releasing it is the last step. StartMatch and StartGame differ in what
 * they show while waiting and both finish in Gather, whereas LoadLevelScene releases the load
 * itself. No routine may read `async` before BeginLoad has returned true.
 */
#include "match/LoadingScene.h"

#include "core/ApplicationManager.h"
#include "core/CountDownTimerManager.h"
#include "core/Timer.h"
#include "core/events/GlobalEvent.h"
#include "core/pool/GameObjectManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "match/MatchRules.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kLastArrival = 12;
constexpr int kTrainingGraduateLevel = 15;

} // namespace

void LoadingScene::Describe(Description<LoadingScene>& d) {
    d.Field("matchBg", &LoadingScene::matchBg);
    d.Field("matchText", &LoadingScene::matchText);
    d.Field("matchNumText", &LoadingScene::matchNumText);
    d.Field("matchNameText", &LoadingScene::matchNameText);
    d.Field("tipText", &LoadingScene::tipText);
    d.Field("matchTipText", &LoadingScene::matchTipText);
    d.Field("logoImg", &LoadingScene::logoImg);
    d.Optional("matchTitle", &LoadingScene::matchTitle);
    d.Optional("matchIcon", &LoadingScene::matchIcon);
}

void LoadingScene::OnAlive() {
    s_instance = this;
    CountDownTimerManager::Instance().ClearAllCountDown();
}

void LoadingScene::OnStart() {
    matchTipText->SetText("");
    UIManager::CloseAllUI(false);
    GlobalEvent::RemoveAllEvent();
    Timer::DestroyAllTimer(false);
    GameObjectManager::CleanPool_New();
    UserData::Instance().SetOfflineTime();
    s_forgetInstances();

    const std::string& target = ApplicationManager::SceneName;
    // These two targets load without the match panel. A name that equals none of the four scenes
    // starts no load, and only the tip is shown.
    if (target == ApplicationManager::LevelScene || target == ApplicationManager::BattleScene) {
        matchBg->SetActive(false);
        StartRoutine(LoadLevelScene(target));
    } else if (target == ApplicationManager::GameScene || target == ApplicationManager::TutorialScene) {
        matchBg->SetActive(true);
        matchNumText->Owner().SetActive(false);
        // Both routines read `async`, so neither starts when BeginLoad found no scene to load.
        if (BeginLoad(target)) {
            // The tutorial counts as matched whatever gameType holds, so it also acts out the
            // arrivals.
            const bool matched =
                target == ApplicationManager::TutorialScene || GameData::Instance().gameType == GameType::Match;
            // A match against the computer names the battlefield it goes to, not a search for opponents.
            if (matchTitle && !matched) matchTitle->SetText(BattlefieldOf(UserData::Instance().GetLevel()).title);
            StartRoutine(matched ? StartMatch() : StartGame());
        }
    }
    tipString.assign(kTips.begin(), kTips.end());
    tipText->SetText(tipString[static_cast<std::size_t>(Random::Range(0, static_cast<int>(tipString.size())))]);
}

bool LoadingScene::BeginLoad(const std::string& scene) {
    if (!Scenes::Exists(scene)) {
        Console::Warning(fmt::format("LoadingScene: there is no scene {}", scene));
        return false;
    }
    async = Scenes::LoadAsync(scene);
    // Held back before any routine waits, so that a quick load cannot switch scenes in the middle
    // of the countdown.
    async->allowActivation = false;
    return true;
}

// The name is taken by value: a coroutine that held a reference could outlive the caller's string.
Routine LoadingScene::LoadLevelScene(std::string scene) {
    if (!BeginLoad(scene)) co_return;
    while (async->progress < SceneLoad::kReady) co_await NextFrame();
    // `shown` is not displayed; it only spaces out the release. From a progress of 0.9 it takes
    // about ten frames.
    for (float shown = async->progress; shown < 1; shown += 0.01f) co_await EndOfFrame();
    async->allowActivation = true;
}

Routine LoadingScene::StartMatch() {
    std::vector<std::string>& names = DataManage::Instance().userName;
    names.clear();
    // The player counts as the first of twelve, so arrivals 2 to 12 draw eleven names. At 0.4 to
    // 0.89 s each, the gathering lasts roughly 4.4 to 9.8 s, even if the load is ready sooner.
    for (int arrival = 2; arrival <= kLastArrival; ++arrival) {
        co_await Seconds(static_cast<float>(Random::Range(40, 90)) / 100);
        matchText->SetText(fmt::format("正在等待玩家加入{}/12", arrival));
        names.push_back(DataManage::Instance().GetRandmoName());
        matchNameText->SetText(fmt::format("<color=#ffdb4c>{}</color>加入战斗", names.back()));
        matchNameText->Owner().SetActive(true);
    }
    co_await Gather("集合完毕");
}

Routine LoadingScene::StartGame() {
    DataManage::Instance().userName.clear();
    if (GameData::Instance().gameType == GameType::None && UserData::Instance().GetLevel() >= kTrainingGraduateLevel)
        matchTipText->SetText("训练场已毕业，训练不再增加段位积分");
    // The integer range leaves out its upper end, so the wait is 3 or 4 s. The loop checks the
    // clock only after each half second.
    const float duration = static_cast<float>(Random::Range(3, 5));
    const float start = Time::Now();
    static constexpr std::array kDots{"正在加载战场", "正在加载战场.", "正在加载战场..", "正在加载战场..."};
    matchText->SetText(kDots[0]);
    // Starts at entry 1 because entry 0 is already on the screen, and wraps from 3 back to 0.
    for (std::size_t dot = 1; Time::Now() - start < duration; dot = (dot + 1) % kDots.size()) {
        co_await Seconds(0.5f);
        matchText->SetText(kDots[dot]);
    }
    co_await Gather("加载完成");
}

// The load must be ready before the digits start, so that no open-ended wait can follow the "1".
// From there the fixed pauses add up to 2.3 s.
Routine LoadingScene::Gather(const char* gathered) {
    while (async->progress < SceneLoad::kReady) co_await NextFrame();
    matchNameText->Owner().SetActive(false);
    co_await Seconds(0.2f);
    matchText->SetText(gathered);
    matchNumText->SetText("3");
    matchNumText->Owner().SetActive(true);
    if (matchIcon) matchIcon->SetActive(false);
    co_await Seconds(0.8f);
    matchNumText->SetText("2");
    co_await Seconds(0.8f);
    matchNumText->SetText("1");
    co_await Seconds(0.5f);
    matchNumText->Owner().SetActive(false);
    matchNumText->SetText("0");
    for (float shown = async->progress; shown < 1; shown += 0.05f) co_await EndOfFrame();
    async->allowActivation = true;
}

} // namespace game
