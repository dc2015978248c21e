#pragma once

// Switches the engine's log on or off for the whole run. While it is on, every message is copied into a file in the
// folder "Log", a new one for each start.

#include "core/Game.h"

namespace game::Log {

/// Only the first call of a run counts; later ones change nothing.
void Init(bool isOpenLog);

} // namespace game::Log
