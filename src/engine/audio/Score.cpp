/*
 * Turns the markup of a score into one flat list of notes timed in seconds. `Score::Read` derives
 * the length of a beat from the tempo, and `ReadTrack` walks the words of each track in steps of
 * that beat, leaving chords to `ReadChord` and their pitches to `ReadPitch`. The tracks append to
 * the same list, one after another, and the checks on ties and on the score's end rely on that
 * order.
 */
#include "engine/audio/Score.h"

#include "engine/scene/Markup.h"

namespace engine {
namespace {

constexpr float kAccent = 1.45f;
constexpr float kSoft = 0.55f;
constexpr float kLowestPitch = 20;
constexpr float kHighestPitch = 12000;

/// "A4", "F#3", "Bb2" or a number of hertz.
float ReadPitch(std::string_view text) {
    // A letter's index is its semitone above C, with blanks for the black keys. "F#3" gives 3 * 12
    // + 5 + 1 = 42, which is 15 below A4 at 57, so about 185 Hz.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kSemitoneOfA4 = 4 * 12 + 9;
    const auto letter = text.empty() ? kScale.npos : kScale.find(text.front());
    float pitch = 0;
    if (letter == kScale.npos) {
        pitch = Parse<float>(text);
    } else {
        text.remove_prefix(1);
        const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
        const int semitone = Parse<int>(text.substr(accidental ? 1 : 0)) * 12 + static_cast<int>(letter) + accidental;
        pitch = 440 * std::exp2(static_cast<float>(semitone - kSemitoneOfA4) / 12);
    }
    // Written as a negation so that NaN is refused too.
    if (!(pitch >= kLowestPitch && pitch <= kHighestPitch)) throw std::out_of_range("the pitch cannot be heard");
    return pitch;
}

/// Adds the notes of one word: pitches joined by "+", each perhaps gliding by ">", then "!" or "?" for their weight.
void ReadChord(std::string_view word, Note note, std::vector<Note>& notes) {
    if (word.ends_with('!') || word.ends_with('?')) {
        note.gain *= word.ends_with('!') ? kAccent : kSoft;
        word.remove_suffix(1);
    }
    for (const std::string& voice : Split(word, '+')) {
        // Without ">" the front and back are the same part, so the pitch stays steady.
        const auto glide = Split(voice, '>');
        note.pitch = ReadPitch(glide.front());
        note.endPitch = ReadPitch(glide.back());
        notes.push_back(note);
    }
}

void ReadTrack(const MarkupNode& track, float beat, std::vector<Note>& notes) {
    if (track.tag != "track") track.Fail("a score holds only <track>");
    track.AllowOnly("instrument at step times bar attack decay gain pan");
    const float step = track.Get("step", 1.f) * beat;
    const int stepsInBar = track.Get("bar", 0);
    Note next{.instrument = track.Require<Instrument>("instrument"),
              .held = step,
              .attack = track.Get("attack", 0.f),
              .decay = track.Get("decay", 0.5f),
              .gain = track.Get("gain", 1.f),
              .pan = std::clamp(track.Get("pan", 0.f), -1.f, 1.f)};
    const float start = track.Get("at", 0.f) * beat;
    if (step <= 0 || next.decay <= 0 || next.attack < 0 || start < 0) track.Fail("times must be positive");

    int steps = 0;
    // Starts at the end of the list, so that a leading "-" cannot lengthen a note of the previous
    // track.
    std::size_t chord = notes.size();
    for (int round = 0; round < track.Get("times", 1); ++round) {
        for (const std::string& word : Words(track.text)) {
            if (word == "|") {
                // Steps are counted across all rounds, and a bar line takes none itself.
                if (stepsInBar > 0 && steps % stepsInBar != 0) track.Fail("a bar has the wrong number of steps");
                continue;
            }
            next.start = start + static_cast<float>(steps++) * step;
            if (word == "-") {
                // "A4 - -" holds the note for three steps. After a rest `chord` is the end of the
                // list, so "-" only lets time pass.
                for (std::size_t i = chord; i < notes.size(); ++i) notes[i].held += step;
                continue;
            }
            chord = notes.size();
            if (word != ".") track.Blame(word, [&] { ReadChord(word, next, notes); });
        }
    }
}

} // namespace

Score Score::Read(const MarkupNode& root) {
    if (root.tag != "score") root.Fail("expected <score>");
    root.AllowOnly("tempo length loop reverb loudness");
    const float tempo = root.Get("tempo", 60.f);
    const float length = root.Require<float>("length");
    if (tempo <= 0 || length <= 0) root.Fail("tempo and length must be positive");

    Score score;
    const float beat = 60 / tempo;
    score.seconds = length * beat;
    score.isLoop = root.Get("loop", score.isLoop);
    score.reverb = root.Get("reverb", score.reverb);
    score.loudness = root.Get("loudness", score.loudness);
    for (const MarkupNode& track : root.children) {
        ReadTrack(track, beat, score.notes);
        // Starts never go back within a track, so its last note is its latest. If it added none,
        // this note has already passed the check. Only the start counts: a note may ring on past
        // the end.
        if (!score.notes.empty() && score.notes.back().start >= score.seconds) track.Fail("notes run past the end");
    }
    return score;
}

} // namespace engine
