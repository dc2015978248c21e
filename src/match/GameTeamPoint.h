#pragma once

// Holds the spawn points of a battle scene: its children, in sibling order.

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace game {

class GameTeamPoint : public Component {
public:
    static inline Ref<GameTeamPoint> Instance;

private:
    void OnAlive() override { Instance = this; }
};

} // namespace game
