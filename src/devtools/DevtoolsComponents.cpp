/*
 * Registers the debug window and the demonstration components, each under a string that repeats
 * its class name. None of them is created here, so a new component in this folder needs its own
 * line below.
 */
#include "devtools/DevtoolsComponents.h"

#include "devtools/DebugWindow.h"
#include "devtools/Demonstrations.h"
#include "engine/scene/Description.h"

namespace game {

void RegisterDevtoolsComponents() {
    RegisterComponent<DebugWindow>("DebugWindow");
    RegisterComponent<TestPromise>("TestPromise");
    RegisterComponent<TestPromiseProgress>("TestPromiseProgress");
    RegisterComponent<TestPromiseTimer>("TestPromiseTimer");
    RegisterComponent<TestPromiseSequence>("TestPromiseSequence");
    RegisterComponent<DemoTest>("DemoTest");
    RegisterComponent<TestTouch>("TestTouch");
    RegisterComponent<TestGDTSdk>("TestGDTSdk");
    RegisterComponent<ShowFPS_OnGUI>("ShowFPS_OnGUI");
}

} // namespace game
