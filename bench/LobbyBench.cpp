// One lobby frame drawn: the fight page of a middling player, as the window would show it after start-up, with its
// idle animations running. "allThreadsCpu" is the milliseconds of CPU that a frame costs on all threads together.
// The same lobby undrawn, over a record that has gathered a key a day for years; and what a claim's saves cost.

#include "BenchGame.h"
#include "app/Launch.h"
#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "playtest/Profiles.h"
#include "playtest/Script.h"

#include "core/persistence/RecordTable.h"
#include "engine/scene/Scenes.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fmt/format.h>
#include <optional>

namespace {

using namespace game;

/// Boots the prepared records into the lobby's fight page and waits there 2 s: the first time by the start-up hooks, as
/// a launch does, later by the first scene alone.
void EnterLobby() {
    static bool started = false;
    if (!std::exchange(started, true)) {
        bench::CoreStarted() = true;
        StartGame();
    } else {
        Scenes::LoadNow("MainScene");
    }
    playtest::RunScript("consent\nwait-scene LevelScene 20\nwait 2\n", "lobby");
}

void DrawLobby(benchmark::State& state) {
    bench::PrepareBenchGame();
    PrepareProfile("middling");
    EnterLobby();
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

/// Gives the chests' record `keys` more keys, the day counts of the three chests for each day before the bench's one,
/// as years of play leave them, and drops the cache so that the lobby reads the file as a launch would.
void GrowChestRecord(int keys) {
    using namespace std::chrono;
    RecordTable table = *RecordManager::GetData("Chest");
    sys_days day = sys_days(year(2026) / December / 17);
    for (int key = 0; key < keys; ++key) {
        const year_month_day date(day);
        table.SetRecord(fmt::format("EarnDiamond_Chest{}_{}_{}_{}", key % 3 + 1, static_cast<int>(date.year()),
                                    static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())),
                        key % 5);
        if (key % 3 == 2) day -= days(1);
    }
    RecordManager::SaveData("Chest", table);
    RecordManager::CleanCache();
}

/// One lobby frame undrawn, over a middling profile whose chests' record has gathered `Arg` dated keys.
void GrownLobby(benchmark::State& state) {
    bench::PrepareBenchGame();
    PrepareProfile("middling");
    GrowChestRecord(static_cast<int>(state.range(0)));
    EnterLobby();
    for (auto _ : state) playtest::RunFrame();
    World::Clear();
    PrepareProfile("new");
}
BENCHMARK(GrownLobby)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

/// A chest's claim in the same record: its day count saved, and read again as the next frame does.
void GrownClaim(benchmark::State& state) {
    bench::PrepareBenchGame();
    PrepareProfile("middling");
    GrowChestRecord(static_cast<int>(state.range(0)));
    int claims = 0;
    for (auto _ : state) {
        RecordManager::SaveRecord("Chest", "EarnDiamond_Chest1_2026_12_18", ++claims);
        benchmark::DoNotOptimize(RecordManager::GetIntRecord("Chest", "EarnDiamond_Chest1_2026_12_18", 0));
    }
    PrepareProfile("new");
}
BENCHMARK(GrownClaim)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond);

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
