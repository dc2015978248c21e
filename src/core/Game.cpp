#include "core/Game.h"

#include "core/language/LanguageComponents.h"
#include "core/persistence/RecordManager.h"
#include "core/pool/PoolObject.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"

namespace game {

void RegisterCoreComponents() {
    RegisterComponent<PoolObject>("PoolObject");
    RegisterComponent<LanguageComponent>("LanguageComponent");
    RegisterComponent<FontChooserComponent>("FontChooserComponent");
    // Whatever one frame or one delivery saves is one action, and lands on disk together.
    World::SetBracket(RecordManager::BeginBatch, [] { RecordManager::EndBatch(); });
}

} // namespace game
