#pragma once

// Raising soldiers and heroes, the equipment windows and the lobby's skill page.

namespace game {

/// Makes their components known to markup and lets the profile refresh the pages.
void RegisterProgressionComponents();

} // namespace game
