#pragma once

namespace engine {

/// Registers the interface's components and elements, hands it each frame's touches and has it drawn.
void InstallGui();

} // namespace engine
