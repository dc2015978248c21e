#pragma once

// A simple bot for the player's team: it gathers neutral soldiers, runs from stronger teams, closes on weaker ones and
// lets the team fight them, keeps inside the closing box, and presses the skill buttons now and then.

namespace game::playtest {

void SetAutoplay(bool on);
bool IsAutoplaying();

} // namespace game::playtest
