#pragma once

namespace engine {

/// Registers the components and elements of the 3D world, the passes that draw its cameras, and its asset checks.
void InstallWorldRenderer();

} // namespace engine
