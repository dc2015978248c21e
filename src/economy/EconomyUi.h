#pragma once

// Small window chores that the economy's windows share.

#include "core/Game.h"
#include "engine/scene/Object.h"
#include "ui/UIManager.h"

namespace game {

/// Shows or hides an object that the layout may leave out.
inline void ShowIf(const Ref<Object>& object, bool shown) {
    if (Object* found = object.Get(); found && found->IsActiveSelf() != shown) found->SetActive(shown);
}

/// Closes the window with its exit animation when it is open; a payout may have closed it already.
void CloseIfOpen(UIWindowBase* window);
template <class T>
void CloseIfOpen() {
    CloseIfOpen(UIManager::GetUI<T>());
}

/// The lobby's top tip when the lobby is up, else the toast.
void ShowLobbyTip(const std::string& tip);

} // namespace game
