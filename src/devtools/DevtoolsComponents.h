#pragma once

namespace game {

/// The debug panel and the demonstration components.
void RegisterDevtoolsComponents();

} // namespace game
