#pragma once

// The boot object, the first scene, the loading scene, the lobby and the result window.

namespace game {

/// Makes their components known to markup.
void RegisterLobbyComponents();
/// Sends their reports and advert requests to the platform services.
void ConnectLobbyToServices();
/// Creates the boot object; the first scene must be loaded.
void StartLobby();

} // namespace game
