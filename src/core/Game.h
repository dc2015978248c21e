#pragma once

// Everything above the engine lives in `namespace game`, where the engine's names need no prefix.

namespace engine {}

namespace game {

using namespace engine;

/// Makes the core's components known to markup.
void RegisterCoreComponents();

} // namespace game
