/*
 * Follows sound from the written score to the ear: scores are read from markup, synthesised into
 * samples, measured for pitch and loudness, and played through sources into a recording device.
 * Clips from the resources are held to the same measures as the short scores written here. The
 * world and the device are shared, so the tests that record open the device first, clear the world
 * before each new sound, and close the device at the end.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesiser.h"
#include "engine/scene/Markup.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <complex>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Every score made here lasts one second, so empty tracks give a second without notes, which is
// enough to test timing.
Score ScoreOf(const std::string& tracks) {
    return Score::Read(Markup::FromText("<score length='1'>" + tracks + "</score>", "score")->root);
}

TEST(Sound, ScoresHoldChordsTiesAndRestsAndRefuseNonsense) {
    const Score score = ScoreOf("<track instrument='flute' step='0.25'>A4+A5 - . 100>200!</track>");
    // With steps of 0.25 the chord starts at 0 and the dash holds both its notes to 0.5. The dot
    // rests until 0.75, where the last note starts and glides from 100 to 200.
    ASSERT_EQ(score.notes.size(), 3u);
    EXPECT_EQ(score.notes[1].pitch, 880);
    EXPECT_EQ(score.notes[1].held, 0.5f);
    EXPECT_EQ(score.notes[2].start, 0.75f);
    EXPECT_EQ(score.notes[2].endPitch, 200);
    // Besides an unknown note name and a zero pitch, these are a bar line after one step of a bar
    // of 2, and five steps of 0.25, which overrun the one-second score.
    for (const char* notes : {"H4", "0", "A4 | A4", "A4 A4 A4 A4 A4"})
        EXPECT_THROW(ScoreOf(fmt::format("<track instrument='lute' step='0.25' bar='2'>{}</track>", notes)),
                     MarkupError);
}

TEST(Sound, TheMelodyInstrumentsAreInTune) {
    for (const char* instrument : {"zither", "lute", "flute", "horn"}) {
        for (const int pitch : {220, 784}) {
            const Waveform wave =
                Synthesise(ScoreOf(fmt::format("<track instrument='{}' decay='2'>{}</track>", instrument, pitch)));
            // Measures how much of one frequency the wave holds by summing it against a rotating
            // unit vector over one second. An instrument in tune answers more strongly at its
            // pitch than half a percent to either side: for 220, more than at 221.1 or 218.9.
            const auto strength = [&](double hertz) {
                std::complex<double> sum;
                for (int i = 0; i < kSampleRate; ++i)
                    sum += std::polar(1.0, 2 * kPi * hertz * i / kSampleRate) * double(wave.samples[i]);
                return std::abs(sum);
            };
            EXPECT_GT(strength(pitch), std::max(strength(pitch * 1.005), strength(pitch / 1.005))) << instrument;
        }
    }
}

/// The level in decibels of 10 ms of one channel.
double LevelAt(const Waveform& wave, std::size_t frame) {
    constexpr std::size_t kFrames = kSampleRate / 100;
    const auto channels = static_cast<std::size_t>(wave.channels);
    // A tiny energy to start with keeps the logarithm finite when the samples are all zero.
    double energy = 1e-12;
    // Steps over whole frames and reads the first channel only. The caller must leave 10 ms of
    // frames after the start, as there is no check against the end.
    for (std::size_t i = frame; i < frame + kFrames; ++i) energy += std::pow(wave.samples[i * channels] / 32767.0, 2);
    return 10 * std::log10(energy / kFrames);
}

TEST(Sound, TheLoudnessMeterHearsAsTheEarDoes) {
    // The default of -1 equals no channel number, so every channel sounds unless one is named.
    const auto tone = [](float hertz, float amplitude, int channels, int silentChannel = -1) {
        Waveform wave{channels};
        for (int i = 0; i < kSampleRate; ++i)
            for (int channel = 0; channel < channels; ++channel)
                wave.samples.push_back(static_cast<std::int16_t>(
                    channel == silentChannel ? 0 : amplitude * 32767 * std::sin(2 * kPi * hertz * i / kSampleRate)));
        return wave;
    };
    // A tone of amplitude 0.1 reads 20 * log10(0.1) = -20. At full amplitude in one ear of two,
    // half the power is left, 10 * log10(0.5), about -3.
    const std::pair<Waveform, float> cases[] = {{tone(1000, 0.1f, 1), -20},     // a mono sound is in both ears
                                                {tone(1000, 0.1f, 2), -20},     //
                                                {tone(1000, 1, 2, 1), -3},      // one ear alone
                                                {tone(20, 0.1f, 1), -34},       // the lowest lows count for little
                                                {tone(6000, 0.1f, 1), -16.7f}}; // the highs for more
    for (const auto& [wave, loudness] : cases) EXPECT_NEAR(LoudestMoment(wave), loudness, 0.5f) << loudness;
}

TEST(Sound, EveryClipReachesItsLoudnessUnclippedAndEndsWithoutAClick) {
    const auto paths = Resources::List(".xml", "Audio");
    ASSERT_FALSE(paths.empty());
    // The drum takes index 0, so the clip at index i belongs to the path at i - 1.
    std::vector<Score> scores{ScoreOf("<track instrument='drum' decay='0.8'>D2!</track>")};
    scores.back().loudness = -8; // far more than its peak allows without holding it down
    for (const std::string& path : paths) scores.push_back(Resources::Require<AudioClip>(path)->score);
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const std::string name = i == 0 ? "a hard drum" : paths[i - 1];
        const Waveform wave = Synthesise(scores[i]);
        const auto [lowest, highest] = std::ranges::minmax(wave.samples);
        EXPECT_GT(highest - lowest, 8000) << name;
        // The peak may reach about 27884 of 32767. Negating gives an int, so even the lowest
        // 16-bit value has a positive counterpart.
        EXPECT_LT(std::max<int>(highest, -lowest), 0.851f * 32767) << name;
        EXPECT_NEAR(LoudestMoment(wave), scores[i].loudness, 0.5f) << name;
        // Compares the first channel of the first and the last frame: if they lie close together,
        // a loop can start over without a jump.
        EXPECT_NEAR(wave.samples.front(), wave.samples[wave.samples.size() - wave.channels], 500) << name;
        if (scores[i].isLoop) continue;
        // A short sound that still rings fades out rather than stopping short.
        const std::size_t frames = wave.samples.size() / static_cast<std::size_t>(wave.channels);
        // Lower than the level of complete silence, so the first window measured always replaces
        // it. The windows are 10 ms long and start every 5 ms, so a short peak is not split
        // between two of them unnoticed.
        double loudest = -200;
        for (std::size_t frame = 0; frame + kSampleRate / 100 < frames; frame += kSampleRate / 200)
            loudest = std::max(loudest, LevelAt(wave, frame));
        EXPECT_LT(LevelAt(wave, frames - kSampleRate / 100), loudest - 65) << name;
    }
}

TEST(Sound, TheBattleAndTheMusicKeepToTheMusicsScale) {
    // The pentatonic scale of D: D, F, G, A and C, as semitones above C.
    constexpr int kScale[] = {0, 2, 5, 7, 9};
    for (const char* name : {"music", "Attack_WJ", "Attack_Warrior", "Attack_Mage", "Attack_Archer", "Recruit"}) {
        for (const Note& note : Resources::Require<AudioClip>(fmt::format("Audio/{}", name))->score.notes) {
            if (note.instrument == Instrument::Noise) continue;
            for (const float pitch : {note.pitch, note.endPitch}) {
                // Numbers the semitones so that A at 440 is 69 and every C is a multiple of 12.
                // The remainder by 12 is then the distance above C: D at 293.66 gives 62,
                // remainder 2.
                const float semitones = 12 * std::log2(pitch / 440) + 69;
                const int nearest = static_cast<int>(std::lround(semitones));
                EXPECT_NEAR(semitones, static_cast<float>(nearest), 0.1f) << name << " " << pitch;
                EXPECT_NE(std::ranges::find(kScale, nearest % 12), std::end(kScale)) << name << " " << pitch;
            }
        }
    }
}

TEST(Sound, TheStartStandsClearOfTheMusicsFirstMoments) {
    // A match starts its music and its start sound in the same frame, both at full volume.
    const Score music = Resources::Require<AudioClip>("Audio/music")->score;
    const Score start = Resources::Require<AudioClip>("Audio/GameStart")->score;
    for (const Note& note : music.notes) {
        if (note.instrument != Instrument::Gong) continue;
        EXPECT_GE(note.start, start.seconds) << "the start's gong is its own";
    }

    Waveform opening = Synthesise(music);
    // Cuts the music to the length of the start sound. The frames are rounded to a whole number
    // before they are multiplied by the channels, so the cut never falls inside a frame.
    opening.samples.resize(static_cast<std::size_t>(start.seconds * kSampleRate) *
                           static_cast<std::size_t>(opening.channels));
    // Six decibels are about twice the amplitude.
    EXPECT_GT(LoudestMoment(Synthesise(start)), LoudestMoment(opening) + 6);
}

TEST(Sound, ASourceKeepsTimeWithoutADevice) {
    auto& source = Object::Create("Bell").Add<AudioSource>();
    source.clip = std::make_shared<AudioClip>(AudioClip{ScoreOf("")});
    const auto run = [](int frames) {
        while (frames-- > 0) World::RunFrame(0.25f);
    };
    // The half second is a delay before the one-second clip, so it ends after 1.5 seconds of
    // running time. Three frames, then two more, reach 1.25 and it still plays; one more ends it.
    // The ten paused frames do not count.
    source.Play(0.5f);
    run(3);
    source.Pause();
    run(10);
    source.Play();
    run(2);
    EXPECT_TRUE(source.IsPlaying());
    run(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Sound, TheDeviceHearsDistanceSideAndPauseAndNeverClips) {
    ASSERT_TRUE(AudioDevice::OpenRecorder());
    const auto clip = std::make_shared<AudioClip>(AudioClip{ScoreOf("<track instrument='flute'>A4</track>")});
    const auto listen = [] {
        // The first tenth of a second is thrown away, so the peaks are taken after a change of
        // sound or pause has had time to settle.
        AudioDevice::Record(0.1f);
        const auto samples = AudioDevice::Record(0.1f);
        Vec2 peak(0);
        for (std::size_t i = 0; i < samples.size(); i += 2)
            peak = glm::max(peak, glm::abs(Vec2(samples[i], samples[i + 1])));
        return peak;
    };
    const auto hear = [&](Vec3 position, int count) {
        World::Clear();
        for (int i = 0; i < count; ++i) AudioSource::PlayAtPoint(clip, position, 1);
        World::RunFrame(0.01f);
        return listen();
    };
    const Vec2 near = hear({0, 0, 1}, 1);
    EXPECT_GT(near.x, 0.05f);
    EXPECT_NEAR(hear({0, 0, 2}, 1).x, near.x / 2, 0.005f);
    const Vec2 right = hear({1, 0, 0}, 1);
    EXPECT_GT(right.y, right.x * 1.5f);
    EXPECT_GT(right.x, 0.01f);
    // Forty equal sounds at once would add up far beyond full scale, so the output has to be held
    // down; the extra 0.001 allows for rounding.
    EXPECT_LE(hear({0, 0, 1}, 40).x, 1.001f);
    World::DeliverPause(true);
    EXPECT_LT(listen().x, 0.001f);
    World::DeliverPause(false);
    EXPECT_GT(listen().x, 0.05f);
    World::Clear();
    AudioDevice::Close();
}

TEST(Sound, ThePanningLawKeepsTheMiddleAtFullLevelAndThePowerEverywhere) {
    // The squares of the two gains add up to 2 everywhere: 1 and 1 in the middle, the square root
    // of 2 and 0 at either end.
    const std::pair<float, Vec2> sides[] = {{0, {1, 1}}, {-1, {std::sqrt(2.f), 0}}, {1, {0, std::sqrt(2.f)}}};
    for (const auto& [side, ears] : sides) {
        EXPECT_NEAR(AudioDevice::EarGains(side).x, ears.x, 1e-5f) << side;
        EXPECT_NEAR(AudioDevice::EarGains(side).y, ears.y, 1e-5f) << side;
    }
    for (float side = -1; side <= 1; side += 0.25f) {
        const Vec2 ears = AudioDevice::EarGains(side);
        EXPECT_NEAR(glm::dot(ears, ears), 2, 1e-5f) << side;
        // Moving right never lowers the right ear's gain. The first step also asks for -1.25,
        // beyond the end of the range, which must give no more than -1 does.
        EXPECT_GE(ears.y, AudioDevice::EarGains(side - 0.25f).y) << side;
    }

    // Through the device: a single-channel clip in the middle reaches each ear at the level of its samples, as the
    // channels of a two-channel clip do, both under the common headroom; to one side its power stays.
    ASSERT_TRUE(AudioDevice::OpenRecorder());
    AudioDevice::SetListener(Vec3(0), kRight);
    const auto level = [](const std::vector<float>& samples, std::size_t channel, std::size_t channels) {
        const std::size_t frames = samples.size() / channels;
        double energy = 0;
        for (std::size_t i = channel; i < samples.size(); i += channels) energy += samples[i] * samples[i];
        return 10 * std::log10(energy / static_cast<double>(frames));
    };
    const auto hear = [&](const std::string& tracks, Vec3 position) {
        const auto clip = std::make_shared<AudioClip>(AudioClip{ScoreOf(tracks)});
        std::vector<float> file;
        for (const std::int16_t sample : Synthesise(clip->score).samples) file.push_back(sample / 32767.f);
        World::Clear();
        AudioSource::PlayAtPoint(clip, position, 1);
        World::RunFrame(0.01f);
        const auto heard = AudioDevice::Record(0.9f);
        // The recording has two channels of 0.9 seconds, or 1.8 seconds' worth of samples. A
        // one-second clip holds 1 with one channel and 2 with two, so the size tells them apart.
        // The file is then cut to as many frames as were heard.
        const std::size_t channels = file.size() > heard.size() ? 2 : 1;
        file.resize(heard.size() / 2 * channels);
        const double headroom = 20 * std::log10(AudioDevice::kHeadroom);
        return std::tuple(level(heard, 0, 2), level(heard, 1, 2), level(file, 0, channels) + headroom,
                          level(file, channels - 1, channels) + headroom);
    };
    constexpr const char* kFlute = "<track instrument='flute' step='0.9'>A4</track>";
    const auto [left, right, file, same] = hear(kFlute, {0, 0, 1});
    EXPECT_NEAR(left, file, 0.2);
    EXPECT_NEAR(right, file, 0.2);
    const auto [stereoLeft, stereoRight, fileLeft, fileRight] =
        hear("<track instrument='flute' step='0.9' pan='-0.5'>A4</track>", {0, 0, 1});
    EXPECT_NEAR(stereoLeft, fileLeft, 0.2);
    EXPECT_NEAR(stereoRight, fileRight, 0.2);
    const auto [farEar, nearEar, sideFile, unused] = hear(kFlute, {1, 0, 0});
    // A sound directly to the right is panned by 0.4, not fully, so the far ear still hears it.
    // The gap between the ears is the ratio of their gains in decibels.
    EXPECT_NEAR(nearEar - farEar, 20 * std::log10(AudioDevice::EarGains(0.4f).y / AudioDevice::EarGains(0.4f).x), 0.2);
    // Averages the power of both ears. As the squared gains add up to 2, half their sum must equal
    // the power of the clip itself.
    EXPECT_NEAR(10 * std::log10((std::pow(10, farEar / 10) + std::pow(10, nearEar / 10)) / 2), sideFile, 0.2);
    World::Clear();
    AudioDevice::Close();
}

} // namespace
} // namespace engine
