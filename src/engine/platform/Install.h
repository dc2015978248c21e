#pragma once

namespace engine {

/// Hands each frame its input, moves a simulated clock and saves the preferences on pause and quit. It comes before
/// every other system.
void InstallPlatform();

} // namespace engine
