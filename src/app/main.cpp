/*
 * Runs the windowed game from command line to exit code.
 */
#include "app/Launch.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Random.h"
#include "engine/platform/Display.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <random>

int main(int argc, char** argv) try {
    game::LaunchOptions options;
    CLI::App commandLine("A crowd battle in the Three Kingdoms.", "brindova");
    commandLine.set_version_flag("--version", "Brindova " BRINDOVA_VERSION);
    game::AddLaunchOptions(commandLine, options);
    // The macro itself returns from main on `--help`, `--version` or a bad option, before any
    // folder is claimed.
    CLI11_PARSE(commandLine, argc, argv);

    game::PrepareGame(options);
    engine::Random::Seed(std::random_device()());
    engine::Display::OpenWindow(options.size);
    engine::AudioDevice::Open();
    game::StartGame();
    engine::Display::RunMainLoop();
    engine::AudioDevice::Close();
} catch (const std::exception& error) {
    // A std::exception from any step above ends here, as one line on stderr.
    fmt::print(stderr, "brindova: {}\n", error.what());
    return 1;
}
