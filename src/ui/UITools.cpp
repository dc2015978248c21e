/*
 * Tests that a template loads before instantiating it, so that a wrong path ends in a logged null.
 */
#include "ui/UITools.h"

#include "core/resources/ResourceManager.h"
#include "engine/base/Console.h"

namespace game::UITools {

Object* CreateUiItem(const std::string& path, Object* parent) {
    if (!ResourceManager::Load(path)) {
        Console::Error("CreateItem error dont find :" + path);
        return nullptr;
    }
    Object& item = Instantiate(path);
    item.SetName(path);
    // Without a parent the item's scale is left as built.
    if (parent) {
        item.SetParent(parent);
        item.SetLocalScale(1);
    }
    return &item;
}

} // namespace game::UITools
