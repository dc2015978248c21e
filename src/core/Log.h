#pragma once

// Switches the engine's log on or off for the whole run. While it is on, every message is copied into a file in the
// folder "Log", a new one for each start.

#include "core/Game.h"

namespace game::Log {

void Init(bool isOpenLog);

} // namespace game::Log
