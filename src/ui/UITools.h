#pragma once

#include "core/Game.h"
#include "engine/scene/Object.h"

namespace game::UITools {

/// Builds a template, named by its whole path; under a parent it gets scale 1. A missing one is logged and gives null.
Object* CreateUiItem(const std::string& path, Object* parent = nullptr);

} // namespace game::UITools
