#pragma once

namespace game::playtest {

/// The gallery's samples of the hero challenge: a fight between two full rows and the lose window after one.
void AddChallengeSamples();

} // namespace game::playtest
