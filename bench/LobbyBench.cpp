// One lobby frame drawn: the fight page of a middling player, as the window would show it after start-up, with its
// idle animations running. "allThreadsCpu" is the milliseconds of CPU that a frame costs on all threads together.

#include "BenchGame.h"
#include "app/Launch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "playtest/Profiles.h"
#include "playtest/Script.h"

#include <benchmark/benchmark.h>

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

} // namespace
