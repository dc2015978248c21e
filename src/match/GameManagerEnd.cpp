// The clock, the ranking at time-out, the network watch, the closing zoom and the hand-over to the result.

#include "battle/PlayerManager.h"
#include "battle/TeamManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/gui/Text.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "match/CameraMovement.h"
#include "match/GameManager.h"
#include "match/GameView.h"
#include "match/MatchHooks.h"
#include "match/MatchRules.h"
#include "services/DataPlayer.h"
#include "services/OutsideSdks.h"
#include "services/SensorsManager.h"
#include "ui/UIManager.h"
#include "ui/widgets/CameraWidgets.h"

#include <fmt/format.h>

namespace game {

namespace {

// A warning due within this many seconds of the end is not shown.
constexpr float kLastWarning = 10;
constexpr float kGreyStep = 0.02f;
constexpr float kGreyPeriod = 0.01f;
constexpr int kOpponents = 11;

} // namespace

void GameManager::ViewUpdate() {
    GameView& view = *GameView::Instance;
    const float remaining = gameTime - (Time::Now() - GameData::Instance().startTime);
    if (remaining <= 0) {
        // The ranking is taken before the result is chosen, since `rank` decides it: 0 wins, and
        // other places lose with that place passed on.
        if (!DataManage::Instance().isGameOver) {
            GetRank();
            if (rank == 0)
                view.GameWin();
            else
                view.GameLose(rank, true);
        }
        view.timeText->SetText("0");
    } else {
        view.timeText->SetText(fmt::format("{:.1f}", remaining));
    }

    const float t = Time::Now() - GameData::Instance().startTime;
    // With a 180 s match and a ScaleTime of 30, warnings are due at 25, 55, 85, 115 and 145 s. The
    // next, at 175 s, is past the 170 s limit and is dropped.
    if (t > nextShowTip && nextShowTip < gameTime - kLastWarning && isScaleBox) {
        nextShowTip += DataGameData::Get(GameDataType::ScaleTime).Float();
        view.ShowBattleInfo("5秒后开始缩小战场");
    }
}

// Capacities are gathered in the order of allTeam, so one index serves both lists. An empty entry
// counts as 0 instead of being skipped, which would shift the indices after it.
void GameManager::GetRank() {
    std::vector<float> capacities;
    int player = -1;
    const std::vector<Ref<TeamManager>>& teams = GameData::Instance().allTeam;
    for (const Ref<TeamManager>& team : teams) {
        if (team.Get() == PlayerManager::Instance()) player = static_cast<int>(capacities.size());
        capacities.push_back(team ? team->GetFightingCapacity() : 0);
    }
    fightingCapacity.clear();
    for (const int i : AscendingOrder(capacities))
        fightingCapacity.emplace_back(teams[static_cast<std::size_t>(i)], capacities[static_cast<std::size_t>(i)]);
    rank = RankOf(capacities, player);
}

// Polls once a second until the result opens. Only the Match type is ended by a lost connection;
// other types play on offline.
Routine GameManager::CheckNetwork() {
    co_await Seconds(2);
    while (!isOpen) {
        if (GameData::Instance().gameType == GameType::Match && !Device::IsNetworkReachable() && GameView::Instance)
            GameView::Instance->GameLose(static_cast<int>(GameData::Instance().allTeam.size()), false);
        co_await Seconds(1);
    }
}

Routine GameManager::PlayGrey() {
    for (effectGrey->grayScaleAmount = 0; effectGrey->grayScaleAmount < 1; effectGrey->grayScaleAmount += kGreyStep)
        co_await Seconds(kGreyPeriod);
    // Adding 0.02 fifty times in floating point may not land on 1 exactly, so the end value is set
    // outright.
    effectGrey->grayScaleAmount = 1;
}

// Runs on each late frame after game over. The grey fade starts only while the zoom has not begun,
// as otherwise a new PlayGrey would start every frame. While CloseIn returns true the result
// waits; after that the exchange lets OpenResult run a single time, though this method goes on
// being called. Setting isOpen also ends CheckNetwork.
void GameManager::EndSequence() {
    if (!isMoveCamera && GameView::Instance && GameView::Instance->isLose && effectGrey) {
        effectGrey->SetEnabled(true);
        StartRoutine(PlayGrey());
    }
    if (CameraMovement::CloseIn(isMoveCamera, moveSpeed)) return;
    if (!std::exchange(isOpen, true)) OpenResult();
}

void GameManager::OpenResultWindow(const std::string& window, int value) {
    // "GameEndWindow" is looked up as UI/GameEndWindow/GameEndWindow.xml. With no such file
    // nothing opens, and a window that is not a MatchResultWindow opens without being filled.
    if (!Resources::FileExists(fmt::format("UI/{0}/{0}.xml", window))) return;
    if (auto* result = dynamic_cast<MatchResultWindow*>(UIManager::OpenUIWindow(window))) result->InitFromMatch(value);
}

Routine GameManager::ActivityLose() {
    co_await Seconds(0.1f);
    OpenResultWindow("BattleLoseWindow", 2);
}

void GameManager::OpenResult() {
    const GameView& view = *GameView::Instance;
    const GameType type = GameData::Instance().gameType;
    // Relies on the enum order: the activity types must stand at Activity0 or above, and the
    // ordinary ones below it.
    const bool activity = type >= GameType::Activity0;
    // Whole seconds with the fraction cut off, counted up to the opening of the result, so the
    // closing zoom is included.
    const int duration = static_cast<int>(Time::Now() - startTime);
    const int levelId = (level - 1) % 10;
    // Has to be the same text OnStart passed to StartPlayEventWithName, so that the end is matched
    // with its start.
    const std::string event = "MainGame_" + std::to_string(UserData::Instance().GetLevel());
    // Activity reports count the player's own kills, wherever the player's team stands in the list.
    const int kills = PlayerManager::Instance() ? PlayerManager::Instance()->GetKillNum() : 0;
    if (view.isGameWin) {
        if (Device::IsIOS()) Sdks().counter->FinishLevel(std::to_string(level));
        if (Device::IsIOS() || Device::IsAndroid()) DataPlayer::Get().EndPlayEventWithName(event, "success", duration);
        if (!activity) {
            SensorsManager::Get().EndPlay(mapTitle, levelId, "success", duration, 1, kOpponents);
            OpenResultWindow("GameEndWindow", 0);
        } else {
            OpenResultWindow("ActivityWinWindow", static_cast<int>(type) - static_cast<int>(GameType::Activity0));
            SensorsManager::Get().ActivityLog(type, duration, 1, true, kills);
        }
    } else if (view.isLose) {
        const int place = DataManage::Instance().iRanking;
        DataPlayer::Get().EndPlayEventWithName(event, "fail", duration);
        if (!activity) {
            // The place counts from 0 and is reported from 1, next to the number of teams beaten:
            // place 3 is sent as 4 with 8 beaten. A win sends 1 and 11.
            SensorsManager::Get().EndPlay(mapTitle, levelId, "fail", duration, place + 1, kOpponents - place);
            OpenResultWindow("GameEndWindow", place);
        } else {
            StartRoutine(ActivityLose());
            SensorsManager::Get().ActivityLog(type, duration, place + 1, false, kills);
        }
    }
}

} // namespace game
