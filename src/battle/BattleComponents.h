#pragma once

// Makes the units' and teams' components known to markup.

namespace game {

void RegisterBattleComponents();

} // namespace game
