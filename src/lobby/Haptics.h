#pragma once

// The phone's vibration for the lobby's upgrades and the match's gains and losses: one pulse, stronger for the
// bigger event.

namespace game {

struct HapticPulse {
    double intensity; ///< 0 to 1
    double sharpness; ///< 0 to 1
    double seconds;
};

/// Type 3 is the strongest (a won match), 2 a team wiped out, anything else a single unit or upgrade.
HapticPulse HapticPulseOf(int type);

/// Vibrates only an Android phone whose player has vibration on; a phone without continuous haptics gives a light
/// impact instead.
void PlayHapticPulse(int type);

} // namespace game
