#pragma once

#include "core/Game.h"

namespace game {

/// Makes the match's components known to markup.
void RegisterMatchComponents();

} // namespace game
