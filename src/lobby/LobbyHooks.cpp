#include "lobby/LobbyHooks.h"

#include "engine/base/Console.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "lobby/LevelSceneBtn.h"
#include "match/GameEndWindow.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {

bool LobbyAdverts::Show(const std::string& adType) {
    if (showRewardVideoAD) return showRewardVideoAD(adType);
    PayAtOnce(adType);
    return true;
}

void LobbyAdverts::PayAtOnce(const std::string& adType) {
    if (adType == "ADWin") {
        if (GameEndWindow* window = GameEndWindow::Instance()) window->VideoCallBack();
    } else if (adType == "ADChest3AddSpeed") {
        if (LevelSceneBtn* buttons = LevelSceneBtn::Instance()) buttons->ADChest3SpeedCallback();
    } else {
        Console::Info("advert reward without a receiver yet: " + adType);
    }
}

bool CallHandler(Object& object, const std::string& handler, const std::string& argument) {
    for (const auto& component : object.Components())
        for (const ComponentType::Handler& entry : component->Type().handlers)
            if (entry.name == handler) {
                entry.call(*component, argument);
                return true;
            }
    return false;
}

void OpenWindowByName(const std::string& name) {
    try {
        UIManager::OpenUIWindow(name);
    } catch (const std::exception& error) {
        Console::Warning(fmt::format("{} cannot open yet ({})", name, error.what()));
    }
}

} // namespace game
