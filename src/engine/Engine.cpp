#include "engine/Engine.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Builder.h"
#include "engine/scene/World.h"

#include <utility>

namespace engine {

void InstallEngine() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;

    InstallScene();
    World::AddSystem(Phase::Update, Tween::AdvanceAll);
}

} // namespace engine
