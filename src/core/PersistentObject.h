#pragma once

#include "core/Game.h"
#include "engine/scene/Object.h"

namespace game {

/// Makes an empty top-level object that survives scene changes, as the home of a service.
inline Object& CreatePersistentObject(std::string name) {
    Object& object = Object::Create(std::move(name));
    object.KeepAcrossScenes();
    return object;
}

} // namespace game
