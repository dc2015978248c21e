#include "engine/platform/Install.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

void InstallPlatform() {
    World::AddSystem(Phase::Input, [] {
        Input::BeginFrame();
        Clock::Advance(Time::UnscaledDelta());
    });
}

} // namespace engine
