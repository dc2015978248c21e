#pragma once

// The boot object, the first scene, the loading scene, the lobby and the result window.

namespace game {

/// Makes their components known to markup.
void RegisterLobbyComponents();
/// Lets the rewarded adverts pay into the result window and the lobby.
void ConnectLobbyToServices();
/// Creates the boot object; the first scene must be loaded.
void StartLobby();

} // namespace game
