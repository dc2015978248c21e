#pragma once

// The game that the benchmarks run: installed once per process on simulated time, with its records in a scratch folder.

namespace game::bench {

/// Installs the game and claims a fresh data folder, once.
void PrepareBenchGame();
/// Whether the core services have been started, by a benchmark's own set-up or by the start-up hooks.
bool& CoreStarted();
/// CPU time that the process has used on all its threads together, the renderer's included.
double ProcessCpuMilliseconds();

} // namespace game::bench
