#pragma once

// Marks the root of a template whose copies are recycled by `GameObjectManager`, and hears what the pool does with it.

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace game {

class PoolObject : public Component {
public:
    static void Describe(Description<PoolObject>& d);

    /// Once, right after the pool has made the object.
    virtual void OnCreate() {}
    virtual void OnFetch() {}
    virtual void OnRecycle() {}
    /// When the pool is emptied with the object in it.
    virtual void OnObjectDestroy() {}

    /// Whether a returned object is deactivated. If not, it keeps running, parked far out of sight.
    bool SetActive = true;
};

} // namespace game
