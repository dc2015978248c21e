#pragma once

namespace engine {

/// Hands each frame its input and moves a simulated clock. It comes before every other system.
void InstallPlatform();

} // namespace engine
