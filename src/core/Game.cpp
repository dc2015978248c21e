#include "core/Game.h"

#include "core/language/LanguageComponents.h"
#include "core/pool/PoolObject.h"
#include "engine/scene/Description.h"

namespace game {

void RegisterCoreComponents() {
    RegisterComponent<PoolObject>("PoolObject");
    RegisterComponent<LanguageComponent>("LanguageComponent");
    RegisterComponent<FontChooserComponent>("FontChooserComponent");
}

} // namespace game
