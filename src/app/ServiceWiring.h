#pragma once

namespace game {

/// Lets the match's reports reach analytics and the action log.
void ConnectMatchToServices();

} // namespace game
