// A real match held at a fixed number of units: every unit is kept from harm, waves and the clock are stopped, and the
// twelve teams go on seeking, chasing and fighting each other. `MatchFrame` is one frame of it undrawn; `DrawMatch`
// draws it too, with the camera over the middle of the field so that the crowd is on screen, at each of the engine's
// quality levels; its "allThreadsCpu" is the CPU time of a frame on all threads together.

#include "BenchGame.h"
#include "battle/Character.h"
#include "battle/TeamManager.h"
#include "core/ApplicationManager.h"
#include "core/Timer.h"
#include "core/audio/AudioPlayManager.h"
#include "core/pool/GameObjectManager.h"
#include "data/GameData.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "match/CameraMovement.h"
#include "match/GameManager.h"
#include "match/GameView.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <utility>
#include <vector>

namespace {

using namespace game;

constexpr float kFrameSeconds = 1 / 30.f;
constexpr int kWarmUpFrames = 60;
constexpr float kTeamSpread = 3;
/// Half the height seen, enough to hold the spawn ring across a portrait screen.
constexpr float kWholeField = 64;

void Prepare() {
    bench::PrepareBenchGame();
    if (std::exchange(bench::CoreStarted(), true)) return;
    ApplicationManager::Init();
    UIManager::Init();
    AudioPlayManager::Init();
}

/// Adds pooled soldiers to `team` until it has `size` members.
void TopUp(TeamManager& team, int size) {
    while (static_cast<int>(team.characters.size()) < size) {
        Object& unit =
            GameObjectManager::GetPoolObject("Character/Character", GameView::Instance->characterParent.Get()).Owner();
        unit.SetPosition(team.Owner().Position() +
                         Vec3(Random::Range(-kTeamSpread, kTeamSpread), 0, Random::Range(-kTeamSpread, kTeamSpread)));
        Character& soldier = unit.Require<Character>();
        soldier.teamManager = &team;
        soldier.InitCharacter(1, kSoldierKinds[team.characters.size() % kSoldierKinds.size()], false);
        unit.SetTag(team.Tag());
        unit.SetActive(true);
        soldier.initCharacter = true;
        team.AddCharacter(&soldier, true, false, false);
    }
}

/// Loads a match and tops every team up to its share of `units`, all of them unharmed for good.
void StartMatch(int units) {
    Prepare();
    // As the loading scene does before every match, so that no run inherits the last one's timers and pools.
    Timer::DestroyAllTimer(false);
    GameObjectManager::CleanPool_New();
    Random::Seed(1);
    Scenes::LoadNow("GameScene");
    World::RunFrame(kFrameSeconds);
    GameManager& match = *GameManager::Instance;
    match.gameTime = 1e9f;
    match.isScaleBox = false;
    match.createCharacterTime = 1e9f;
    World::RunFrame(kFrameSeconds);
    // The neutral soldiers of the first wave would change the count.
    for (Object* unit : GameView::Instance->characterParent->Children())
        if (unit->Tag() == "Character") unit->Destroy();
    const std::vector<Ref<TeamManager>> teams = GameData::Instance().allTeam;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        TeamManager& team = *teams[i];
        TopUp(team, units / static_cast<int>(teams.size()) + (static_cast<int>(i) < units % 12 ? 1 : 0));
        for (const Ref<Character>& member : team.characters) team.wudiList.push_back(member);
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) World::RunFrame(kFrameSeconds);
}

int UnitsOnField() {
    int units = 0;
    for (const Ref<TeamManager>& team : GameData::Instance().allTeam)
        units += static_cast<int>(team->characters.size());
    return units;
}

void MatchFrame(benchmark::State& state) {
    StartMatch(static_cast<int>(state.range(0)));
    for (auto _ : state) World::RunFrame(kFrameSeconds);
    state.counters["units"] = UnitsOnField();
    World::Clear();
}
BENCHMARK(MatchFrame)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

void DrawMatch(benchmark::State& state) {
    StartMatch(static_cast<int>(state.range(0)));
    const int quality = std::exchange(Device::Requests().qualityLevel, static_cast<int>(state.range(1)));
    // Over the middle, far enough out for the whole crowd.
    Object& middle = Object::Create("Middle");
    CameraMovement::instance->camTarget = &middle;
    const double before = bench::ProcessCpuMilliseconds();
    for (auto _ : state) {
        World::RunFrame(kFrameSeconds);
        // The player's team zooms the camera late in each frame.
        CameraMovement::instance->camera->orthographicSize = kWholeField;
        Renderer::DrawFrame();
        Renderer::Finish();
    }
    state.counters["units"] = UnitsOnField();
    // The quality levels differ most in the renderer's threads, which the CPU column leaves out.
    state.counters["allThreadsCpu"] =
        (bench::ProcessCpuMilliseconds() - before) / static_cast<double>(state.iterations());
    Device::Requests().qualityLevel = quality;
    World::Clear();
}
BENCHMARK(DrawMatch)->ArgNames({"", "quality"})->ArgsProduct({{400}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

/// One frame as the window runs it, drawn with the whole field in view.
double DrawnFrameMilliseconds() {
    const auto start = std::chrono::steady_clock::now();
    World::RunFrame(kFrameSeconds);
    CameraMovement::instance->camera->orthographicSize = kWholeField;
    Renderer::DrawFrame();
    Renderer::Finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A team of N soldiers loses them one frame's batch at a time, then its hero: the killer takes all N at once. Each
/// iteration is one such capture; "worst" is the longest drawn frame from the hero's fall until the captured soldiers
/// have risen and marched for three seconds, "capture" the fall itself, before its frame is drawn, and "median" the
/// middle one of the frames after it.
void CaptureFrame(benchmark::State& state) {
    constexpr int kFallenEachFrame = 20;
    constexpr int kFramesAfter = 90;
    const auto soldiers = static_cast<int>(state.range(0));
    double worst = 0, capture = 0;
    std::vector<double> after;
    for (auto _ : state) {
        state.PauseTiming();
        StartMatch(48);
        Object& middle = Object::Create("Middle");
        CameraMovement::instance->camTarget = &middle;
        const std::vector<Ref<TeamManager>> teams = GameData::Instance().allTeam;
        TeamManager& loser = *teams[1];
        TeamManager& winner = *teams[2];
        TopUp(loser, soldiers + 1);
        loser.wudiList.clear();
        Character& killer = *winner.characters.back();
        for (int frame = 0; frame < kWarmUpFrames; ++frame) DrawnFrameMilliseconds();
        while (loser.characters.size() > 1) {
            for (int i = 0; i < kFallenEachFrame && loser.characters.size() > 1; ++i)
                for (const Ref<Character>& member : loser.characters)
                    if (member && !member->IsHero() && !member->isDeath) {
                        member->Hit(1e9f, &killer, &winner);
                        break;
                    }
            DrawnFrameMilliseconds();
        }
        for (int frame = 0; frame < kWarmUpFrames; ++frame) DrawnFrameMilliseconds();
        const std::size_t before = winner.characters.size();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        loser.characters.front()->Hit(1e9f, &killer, &winner);
        const double fall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        capture = std::max(capture, fall);
        worst = std::max(worst, fall + DrawnFrameMilliseconds());
        for (int frame = 0; frame < kFramesAfter; ++frame) after.push_back(DrawnFrameMilliseconds());
        worst = std::max(worst, *std::max_element(after.begin(), after.end()));
        state.counters["captured"] = static_cast<double>(winner.characters.size() - before);
        state.PauseTiming();
        World::Clear();
        state.ResumeTiming();
    }
    state.counters["worst"] = worst;
    state.counters["capture"] = capture;
    std::nth_element(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(after.size() / 2), after.end());
    state.counters["median"] = after[after.size() / 2];
}
BENCHMARK(CaptureFrame)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
