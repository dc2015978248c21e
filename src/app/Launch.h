#pragma once

// Starts the game for whoever runs its frames: the window, the play-test tool or a benchmark.

#include "core/Game.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace game {

struct LaunchOptions {
    std::string dataFolder; ///< Empty for the player's own.
    std::string settingsFile;
    std::optional<glm::ivec2> size; ///< Pixels.
    bool develop = false;
};

/// Adds the options that the game and the play-test tool share.
void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

/// Registers every layer's components and connects the layers. It touches neither records nor scenes.
void InstallGame();
/// Installs the game, reads the settings and claims the data folder. Throws with a line fit to show.
void PrepareGame(const LaunchOptions& options);
/// Loads the first scene, then runs the start-up hooks.
void StartGame();

} // namespace game
