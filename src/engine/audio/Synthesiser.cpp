#include "engine/audio/Synthesiser.h"

#include <deque>

namespace engine {
namespace {

using Channel = std::vector<float>;

constexpr float kHighestPeak = 0.85f;
constexpr std::size_t kLoudnessWindow = kSampleRate * 2 / 5;
/// Long enough for the last notes of a loop, and their echoes, to die away.
constexpr std::size_t kLoopTail = kSampleRate * 5;
/// A clip that does not loop fades out over its last third, but over no more than this and no less than a frame.
constexpr std::size_t kLongestFadeOut = kSampleRate / 10;
constexpr std::size_t kShortestFadeOut = kSampleRate / 30;

/// A two-pole filter with its coefficients divided by a0.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2) : m_b{b0, b1, b2}, m_a{a1, a2} {}
    double operator()(double input) {
        const double output = m_b[0] * input + m_state[0];
        m_state[0] = m_b[1] * input - m_a[0] * output + m_state[1];
        m_state[1] = m_b[2] * input - m_a[1] * output;
        return output;
    }

private:
    double m_b[3], m_a[2];
    double m_state[2] = {0, 0};
};

/// The ear's weighting for loudness: a lift of some 4 dB above 1.7 kHz and a cut below 40 Hz.
Channel Weighted(const Channel& channel) {
    constexpr double kRate = kSampleRate;
    const double k = std::tan(kPi * 1681.97 / kRate), q = 0.70718;
    const double lift = std::pow(10, 3.99984 / 20), band = std::pow(lift, 0.49967);
    const double norm = 1 + k / q + k * k;
    Biquad shelf((lift + band * k / q + k * k) / norm, 2 * (k * k - lift) / norm, (lift - band * k / q + k * k) / norm,
                 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm);
    const double c = std::tan(kPi * 38.1355 / kRate), r = 0.50033;
    const double cutNorm = 1 + c / r + c * c;
    Biquad cut(1, -2, 1, 2 * (c * c - 1) / cutNorm, (1 - c / r + c * c) / cutNorm);
    Channel weighted(channel.size());
    for (std::size_t i = 0; i < channel.size(); ++i) weighted[i] = static_cast<float>(cut(shelf(channel[i])));
    return weighted;
}

float LoudestMoment(const std::vector<Channel>& channels) {
    const std::size_t frames = channels.front().size();
    std::vector<double> power(frames);
    // One channel is heard in both ears.
    const double ears = channels.size() == 1 ? 2 : 1;
    for (const Channel& channel : channels) {
        const Channel weighted = Weighted(channel);
        for (std::size_t i = 0; i < frames; ++i) power[i] += ears * weighted[i] * weighted[i];
    }
    // A clip shorter than the window counts as followed by silence.
    double energy = 0, loudest = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        energy += power[i];
        if (i >= kLoudnessWindow) energy -= power[i - kLoudnessWindow];
        loudest = std::max(loudest, energy);
    }
    constexpr double kSilence = 1e-20;
    return static_cast<float>(-0.691 + 10 * std::log10(std::max(loudest / kLoudnessWindow, kSilence)));
}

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

/// A smooth fade, so that a short sound that still rings at its end does not stop short.
void FadeOut(Channel& channel) {
    const std::size_t length =
        std::min(std::clamp(channel.size() / 3, kShortestFadeOut, kLongestFadeOut), channel.size());
    for (std::size_t i = 0; i < length; ++i) {
        const float left = static_cast<float>(i) / static_cast<float>(length);
        channel[channel.size() - 1 - i] *= left * left * (3 - 2 * left);
    }
}

/// Holds every peak under the ceiling by turning the whole down around it: the gain falls over 2 ms ahead of the peak
/// and recovers over some 50 ms after it, too quickly to be heard as a change of level.
void LimitPeaks(std::vector<Channel>& channels, float ceiling) {
    constexpr std::size_t kAhead = kSampleRate / 500;
    constexpr float kRecovery = 20.f / kSampleRate;
    const std::size_t frames = channels.front().size();
    std::vector<float> gain(frames, 1);
    for (const Channel& channel : channels)
        for (std::size_t i = 0; i < frames; ++i)
            if (std::abs(channel[i]) > ceiling) gain[i] = std::min(gain[i], ceiling / std::abs(channel[i]));
    if (std::ranges::all_of(gain, [](float value) { return value == 1; })) return;

    // The lowest gain that the next 2 ms allow...
    std::deque<std::size_t> lowest;
    std::vector<float> ahead(frames);
    for (std::size_t i = frames; i-- > 0;) {
        while (!lowest.empty() && gain[lowest.back()] >= gain[i]) lowest.pop_back();
        lowest.push_back(i);
        if (lowest.front() >= i + kAhead) lowest.pop_front();
        ahead[i] = gain[lowest.front()];
    }
    // ...let back up slowly, and averaged over 2 ms, which keeps each sample under its own limit.
    float recovered = 1;
    for (float& value : ahead) value = recovered = std::min(value, recovered + (1 - recovered) * kRecovery);
    double sum = static_cast<double>(ahead.front()) * kAhead;
    for (std::size_t i = 0; i < frames; ++i) {
        sum += ahead[i] - ahead[i >= kAhead ? i - kAhead : 0];
        gain[i] = static_cast<float>(sum / kAhead);
    }
    for (Channel& channel : channels)
        for (std::size_t i = 0; i < frames; ++i) channel[i] *= gain[i];
}

/// Brings the channels to the loudness, holding down the peaks that this raises and making up for what that takes.
void Level(std::vector<Channel>& channels, float loudness) {
    constexpr int kRounds = 8;
    constexpr float kClose = 0.1f, kSilent = 100;
    for (int round = 0; round < kRounds; ++round) {
        const float missing = loudness - LoudestMoment(channels);
        if (std::abs(missing) < kClose || missing > kSilent) break;
        const float gain = std::pow(10.f, missing / 20);
        for (Channel& channel : channels)
            for (float& sample : channel) sample *= gain;
        LimitPeaks(channels, kHighestPeak);
    }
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

    Level(channels, score.loudness);
    Waveform wave{static_cast<int>(channels.size())};
    wave.samples.reserve(frames * channels.size());
    for (std::size_t i = 0; i < frames; ++i)
        for (const Channel& channel : channels)
            wave.samples.push_back(static_cast<std::int16_t>(std::lround(channel[i] * INT16_MAX)));
    return wave;
}

float LoudestMoment(const Waveform& wave) {
    const auto channels = static_cast<std::size_t>(wave.channels);
    std::vector<Channel> split(channels, Channel(wave.samples.size() / channels));
    for (std::size_t i = 0; i < wave.samples.size(); ++i)
        split[i % channels][i / channels] = static_cast<float>(wave.samples[i]) / INT16_MAX;
    return LoudestMoment(split);
}

} // namespace engine
