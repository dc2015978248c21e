// One lobby frame drawn: the fight page of a middling player, as the window would show it after start-up, with its
// idle animations running. "allThreadsCpu" is the milliseconds of CPU that a frame costs on all threads together.

#include "BenchGame.h"
#include "app/Launch.h"
#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "playtest/Profiles.h"
#include "playtest/Script.h"

#include <benchmark/benchmark.h>
#include <optional>

namespace {

using namespace game;

void DrawLobby(benchmark::State& state) {
    bench::PrepareBenchGame();
    PrepareProfile("middling");
    bench::CoreStarted() = true;
    StartGame();
    playtest::RunScript("consent\nwait-scene LevelScene 20\nwait 2\n", "lobby");
    // Shaders and glyphs are made by the first frames, which are not to be measured.
    Renderer::DrawFrame();
    Renderer::Finish();
    const double before = bench::ProcessCpuMilliseconds();
    for (auto _ : state) {
        playtest::RunFrame();
        Renderer::DrawFrame();
        Renderer::Finish();
    }
    // The renderer's threads do most of the work, which the CPU column leaves out.
    state.counters["allThreadsCpu"] =
        (bench::ProcessCpuMilliseconds() - before) / static_cast<double>(state.iterations());
    World::Clear();
    // The match benchmarks play from a new profile.
    PrepareProfile("new");
}
BENCHMARK(DrawLobby)->Unit(benchmark::kMillisecond);

/// What a claim adds to its lobby frame on disk, in a middling player's data folder: the balance and the claim's own
/// record saved as one batch through the journal (Arg 2); a single record's save (Arg 1); and the same two saves each
/// landing alone (Arg 0), as they did before batches.
void ClaimBatch(benchmark::State& state) {
    bench::PrepareBenchGame();
    PrepareProfile("middling");
    UserData& user = UserData::Instance();
    int claims = 0;
    for (auto _ : state) {
        std::optional<RecordManager::Batch> batch;
        if (state.range(0) > 0) batch.emplace();
        user.SetCoin(user.GetCoin() + 1);
        if (state.range(0) != 1) RecordManager::SaveRecord("Chest", "EarnDiamond_Chest1_2026_12_18", ++claims);
    }
    PrepareProfile("new");
}
BENCHMARK(ClaimBatch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
