#pragma once

// Watches a match for what a player could not read: team plates on each other or under the controls, captions and
// bubbles over plates or cut at the edges, and floating numbers piled on one spot.

#include <string>

namespace game::playtest {

/// What is wrong with the match's display in this frame; empty when it reads, or when no match is on.
std::string LegibilityFault();

/// Whether a match's display is showing.
bool MatchShowing();

/// How many floating numbers are visible in this frame.
int FloatingNumbers();

} // namespace game::playtest
