#include "engine/audio/Synthesiser.h"

namespace engine {
namespace {

using Channel = std::vector<float>;

constexpr float kHighestPeak = 0.85f;
constexpr std::size_t kLoudnessWindow = kSampleRate / 10;
/// Long enough for the last notes of a loop, and their echoes, to die away.
constexpr std::size_t kLoopTail = kSampleRate * 5;
constexpr std::size_t kFadeOut = kSampleRate / 30;

void MixNotes(const Score& score, std::vector<Channel>& channels) {
    RandomStream random;
    for (const Note& note : score.notes) {
        const Channel voice = PlayNote(note, random);
        const auto start = static_cast<std::size_t>(note.start * kSampleRate);
        // No player strikes twice with quite the same force.
        const float gain = note.gain * random.Range(0.92f, 1.08f);
        for (std::size_t side = 0; side < channels.size(); ++side) {
            const float share = std::sqrt((1 + (side == 0 ? -note.pan : note.pan)) / 2);
            Channel& channel = channels[side];
            for (std::size_t i = 0; i < voice.size() && start + i < channel.size(); ++i)
                channel[start + i] += voice[i] * gain * share;
        }
    }
}

/// Damped echoes side by side, then smeared by all-pass filters. `spread` lengthens them, to tell the two ears apart.
void AddRoom(Channel& channel, float amount, std::size_t spread) {
    constexpr float kFeedback = 0.8f, kDamping = 0.35f, kEchoLevel = 0.2f, kSmear = 0.6f;
    Channel room(channel.size());
    for (const std::size_t delay : {1153, 1297, 1433, 1571, 1699, 1871}) {
        Channel line(delay + spread);
        float dulled = 0;
        for (std::size_t i = 0; i < channel.size(); ++i) {
            float& cell = line[i % line.size()];
            room[i] += cell * kEchoLevel;
            dulled = Mix(cell, dulled, kDamping);
            cell = channel[i] + dulled * kFeedback;
        }
    }
    for (const std::size_t delay : {521, 359, 197}) {
        Channel line(delay + spread);
        for (std::size_t i = 0; i < room.size(); ++i) {
            float& cell = line[i % line.size()];
            const float input = room[i] + kSmear * cell;
            room[i] = cell - kSmear * input;
            cell = input;
        }
    }
    for (std::size_t i = 0; i < channel.size(); ++i) channel[i] += amount * room[i];
}

void WrapTail(Channel& channel, std::size_t frames) {
    for (std::size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
    channel.resize(frames);
}

void FadeOut(Channel& channel) {
    for (std::size_t i = 0; i < std::min(kFadeOut, channel.size()); ++i)
        channel[channel.size() - 1 - i] *= static_cast<float>(i) / kFadeOut;
}

/// The gain that gives the loudness, or as much of it as the highest peak allows.
float Level(const std::vector<Channel>& channels, float loudness) {
    float peak = 0;
    double loudest = 0;
    for (const Channel& channel : channels) {
        double energy = 0;
        for (std::size_t i = 0; i < channel.size(); ++i) {
            energy += channel[i] * channel[i];
            if (i >= kLoudnessWindow) energy -= channel[i - kLoudnessWindow] * channel[i - kLoudnessWindow];
            loudest = std::max(loudest, energy);
            peak = std::max(peak, std::abs(channel[i]));
        }
    }
    if (peak == 0) return 0;
    const auto level = static_cast<float>(std::sqrt(loudest / kLoudnessWindow));
    return std::min(std::pow(10.f, loudness / 20) / level, kHighestPeak / peak);
}

} // namespace

Waveform Synthesise(const Score& score) {
    const auto frames = std::max<std::size_t>(1, static_cast<std::size_t>(score.seconds * kSampleRate));
    const bool isStereo = std::ranges::any_of(score.notes, [](const Note& note) { return note.pan != 0; });
    std::vector<Channel> channels(isStereo ? 2 : 1, Channel(frames + (score.isLoop ? kLoopTail : 0)));

    MixNotes(score, channels);
    for (std::size_t side = 0; side < channels.size(); ++side) {
        constexpr std::size_t kEarSpread = 29;
        if (score.reverb > 0) AddRoom(channels[side], score.reverb, side * kEarSpread);
        if (score.isLoop)
            WrapTail(channels[side], frames);
        else
            FadeOut(channels[side]);
    }

    const float scale = Level(channels, score.loudness) * INT16_MAX;
    Waveform wave{static_cast<int>(channels.size())};
    wave.samples.reserve(frames * channels.size());
    for (std::size_t i = 0; i < frames; ++i)
        for (const Channel& channel : channels) wave.samples.push_back(static_cast<std::int16_t>(channel[i] * scale));
    return wave;
}

} // namespace engine
