#pragma once

// A sound resource. Loading only reads its score; it is synthesised when a device first plays it.

#include "engine/audio/Score.h"

#include <memory>
#include <string>

namespace engine {

struct AudioClip {
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    /// In seconds.
    float Length() const { return score.seconds; }

    Score score;
};

} // namespace engine
