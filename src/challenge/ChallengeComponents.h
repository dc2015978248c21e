#pragma once

namespace game {

/// Makes the hero challenge's windows, scene controller and fighters known to markup.
void RegisterChallengeComponents();

} // namespace game
