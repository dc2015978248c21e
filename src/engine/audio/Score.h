#pragma once

// A sound written down as notes for the synthesiser's instruments. docs/sound.md describes the markup.

#include "engine/base/Enum.h"

#include <vector>

namespace engine {

struct MarkupNode;

BOOST_DEFINE_ENUM_CLASS(Instrument, Zither, Lute, Flute, Horn, Drum, Gong, Chime, Blade, Wood, Noise)

struct Note {
    Instrument instrument = Instrument::Zither;
    float start = 0;    ///< Seconds.
    float held = 0;     ///< Seconds for which a blown note lasts; a struck one rings for `decay`.
    float pitch = 0;    ///< Hertz.
    float endPitch = 0; ///< Hertz, reached at the end of `held`.
    float attack = 0;   ///< Seconds of swell.
    float decay = 0;    ///< Seconds to fall silent.
    float gain = 1;
    float pan = 0; ///< -1 is left, 1 is right.
};

struct Score {
    /// Throws `MarkupError` for anything it does not understand.
    static Score Read(const MarkupNode& root);

    std::vector<Note> notes;
    float seconds = 0;
    /// What rings on past the end of a loop is heard at its start.
    bool isLoop = false;
    float reverb = 0;     ///< The share of room sound, 0 to 1.
    float loudness = -18; ///< Loudness units of full scale over the loudest 400 ms, as the ear weighs it.
};

} // namespace engine
