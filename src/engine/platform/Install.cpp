#include "engine/platform/Install.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

void InstallPlatform() {
    World::AddSystem(Phase::Input, [] {
        Input::BeginFrame();
        Clock::Advance(Time::UnscaledDelta());
    });
    // A new scene runs at its full rate, and rests only if it asks to.
    Scenes::Loaded().Add([](const std::string&) { Device::Requests().restingFrameRate = 0; });
}

} // namespace engine
