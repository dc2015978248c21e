#pragma once

// Plays a score into samples: mixes its notes, adds a room, and brings the whole to the score's loudness without ever
// clipping. The same score always gives the same samples, on any thread.

#include "engine/audio/Instruments.h"

#include <cstdint>

namespace engine {

/// 16-bit samples at `kSampleRate`, the channels interleaved.
struct Waveform {
    int channels = 1;
    std::vector<std::int16_t> samples;
};

/// Stereo if any note is panned; only a mono sound can come from a place in the world.
Waveform Synthesise(const Score& score);

} // namespace engine
