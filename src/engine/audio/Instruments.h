#pragma once

// The voices of the synthesiser: how one note of each instrument sounds.

#include "engine/audio/Score.h"
#include "engine/base/Random.h"

namespace engine {

inline constexpr int kSampleRate = 44100;

/// The note from its own start, in one channel and before its gain.
std::vector<float> PlayNote(const Note& note, RandomStream& random);

} // namespace engine
