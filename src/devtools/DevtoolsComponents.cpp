#include "devtools/DevtoolsComponents.h"

#include "devtools/DebugWindow.h"
#include "engine/scene/Description.h"

namespace game {

void RegisterDevtoolsComponents() {
    RegisterComponent<DebugWindow>("DebugWindow");
}

} // namespace game
