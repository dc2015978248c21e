#pragma once

namespace engine {

/// Registers the engine's components, systems and asset checks. Further calls do nothing.
void InstallEngine();

} // namespace engine
