/*
 * Reaches object handlers and windows by name, and reports a missing handler as false and a window
 * that fails to open as null.
 */
#include "lobby/LobbyHooks.h"

#include "engine/base/Console.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {

bool CallHandler(Object& object, const std::string& handler, const std::string& argument) {
    for (const auto& component : object.Components())
        for (const ComponentType::Handler& entry : component->Type().handlers)
            if (entry.name == handler) {
                // The first component that declares the name takes the call; later ones with the
                // same name are not asked.
                entry.call(*component, argument);
                return true;
            }
    return false;
}

UIWindowBase* OpenWindowByName(const std::string& name) {
    try {
        return UIManager::OpenUIWindow(name);
    } catch (const std::exception& error) {
        Console::Warning(fmt::format("{} cannot open yet ({})", name, error.what()));
        return nullptr;
    }
}

} // namespace game
