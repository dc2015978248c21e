#pragma once

namespace game {

/// Makes the widgets known to markup.
void RegisterWidgets();

} // namespace game
