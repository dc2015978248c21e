#pragma once

// Scenes are markup at "Scenes/<name>". Loading one destroys every object that is not kept, then builds the new ones:
// all of them come alive before any starts.

#include "engine/base/Signal.h"

#include <memory>
#include <string>

namespace engine {

/// A scene on its way in. Nothing of it exists until it is activated.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    /// Clear it to hold the load at `kReady`.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

namespace Scenes {

bool Exists(const std::string& name);
/// Takes effect at the end of the frame, and replaces any load under way. An unknown name throws.
void Load(const std::string& name);
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
/// Only between frames.
void LoadNow(const std::string& name);

const std::string& ActiveName();
/// Raised with the name once a scene's components have come alive, before they start.
Signal<const std::string&>& Loaded();

/// Called by the loop at the end of each frame.
void Advance();

} // namespace Scenes
} // namespace engine
