#pragma once

// Watches a fight for what a player could not read: team plates on each other or under the controls, captions and
// bubbles over plates or cut at the edges, more than four captions at once or one twice, and floating numbers piled on
// one spot, over a plate or a control, or cut at the edges. It also tells `dump` what kind each label is.

#include "engine/gui/Inspect.h"

#include <string>

namespace game::playtest {

/// What is wrong with the fight's display in this frame; empty when it reads, or when no fight is on.
std::string LegibilityFault();

/// Whether a match's display, or a hero challenge fight, is showing.
bool MatchShowing();

/// How many floating numbers are visible in this frame.
int FloatingNumbers();

/// What a label is to a player: "plate" (a team's name, power or marker), "caption", "bubble", "number", "control" (the
/// text of something to press) or "hud" (everything else).
std::string KindOf(const engine::VisibleLabel& label);

} // namespace game::playtest
