#pragma once

namespace game {

/// Makes `<window>`, the window manager and the widgets known to markup.
void RegisterUiComponents();

} // namespace game
