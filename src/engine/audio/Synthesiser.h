#pragma once

// Plays a score into samples: mixes its notes, adds a room, and brings the whole to the score's loudness, holding its
// peaks down rather than giving up loudness to them. The same score always gives the same samples, on any thread.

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

/// Loudness units of full scale over the loudest 400 ms, weighted as the ear hears and summed over both ears: a mono
/// sound is heard in both, as it is in the middle of the screen. A 1 kHz tone of amplitude 0.1 in both ears gives -20.
float LoudestMoment(const Waveform& wave);

} // namespace engine
