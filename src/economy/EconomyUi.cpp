#include "economy/EconomyUi.h"

#include "lobby/LevelScene.h"

namespace game {

void CloseIfOpen(UIWindowBase* window) {
    if (!window) return;
    const auto open = UIManager::OpenWindows();
    if (std::ranges::find(open, window) != open.end()) UIManager::CloseUIWindow(*window);
}

void ShowLobbyTip(const std::string& tip) {
    if (LevelScene* lobby = LevelScene::Instance())
        lobby->ShowTopTip(tip);
    else
        UIManager::OpenTip(tip);
}

} // namespace game
