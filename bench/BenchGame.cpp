/*
 * Sets up, at most once per process, the game that the benchmarks share, and holds the start-up
 * flag and CPU reading they use.
 */
#include "BenchGame.h"

#include "app/Launch.h"
#include "engine/platform/Clock.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/resource.h>
#include <utility>

namespace game::bench {

void PrepareBenchGame() {
    static bool prepared = false;
    if (std::exchange(prepared, true)) return;
    std::string folder = (std::filesystem::temp_directory_path() / "brindova-bench-XXXXXX").string();
    // mkdtemp fills in the X's inside the string itself, so `folder` then names the new directory.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
    Clock::Simulate({2026, 12, 18, 10, 0, 0});
    PrepareGame({.dataFolder = folder});
}

bool& CoreStarted() {
    static bool started = false;
    return started;
}

double ProcessCpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Seconds plus microseconds: 2 s and 500,000 us give 2,500 ms.
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

} // namespace game::bench
