/*
 * Reads a clip's score from its markup resource, or returns null when no markup is loaded.
 */
#include "engine/audio/AudioClip.h"

#include "engine/scene/Markup.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const auto markup = Resources::Load<Markup>(path);
    return markup ? std::make_shared<AudioClip>(AudioClip{Score::Read(markup->root)}) : nullptr;
}

} // namespace engine
