#include "engine/audio/Instruments.h"

#include <complex>
#include <span>

namespace engine {
namespace {

using Samples = std::vector<float>;

constexpr float kRate = kSampleRate;
constexpr float kTurn = 2 * kPi;
/// Silence, for the purpose of a decay time, is 60 dB down.
constexpr float kSilence = 0.001f;
/// Even a struck note takes this long to rise, so that it does not click.
constexpr float kShortestAttack = 0.001f;

std::size_t Count(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}
float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) / kRate;
}
float LossPerSample(float decay) {
    return std::pow(kSilence, 1 / (decay * kRate));
}
float Hiss(RandomStream& random) {
    return random.Range(-1.f, 1.f);
}

float PitchAt(const Note& note, float time) {
    if (note.endPitch == note.pitch) return note.pitch;
    return note.pitch * std::pow(note.endPitch / note.pitch, Clamp01(time / note.held));
}

/// A resonant filter whose centre may move from sample to sample.
class BandPass {
public:
    explicit BandPass(float sharpness) : m_damping(1 / sharpness) {}

    void Tune(float hertz) { m_slope = std::tan(kPi * std::min(hertz / kRate, 0.45f)); }
    float operator()(float input) {
        const float band = (m_band + m_slope * (input - m_low)) / (1 + m_slope * (m_slope + m_damping));
        m_low += 2 * m_slope * band;
        m_band = 2 * band - m_band;
        return band * m_damping;
    }

private:
    float m_damping;
    float m_slope = 0, m_band = 0, m_low = 0;
};

/// The dry knock of whatever strikes an instrument.
void AddKnock(Samples& out, float hertz, float level, float decay, RandomStream& random) {
    BandPass filter(1);
    filter.Tune(hertz);
    const float loss = LossPerSample(decay);
    for (std::size_t i = 0; i < std::min(out.size(), Count(decay)); ++i, level *= loss)
        out[i] += level * filter(Hiss(random));
}

/// A string as a delay line that loses a little of its edge on every round. It is plucked at `position` of its length.
Samples Pluck(const Note& note, float position, float brightness, RandomStream& random) {
    Samples out(Count(note.decay));
    const float period = kRate / note.pitch;
    // The averaging delays by `blur` samples, and an all-pass filter makes up the fraction that tunes the string.
    const float blur = std::min(0.5f, period / 200);
    Samples line(std::max<std::size_t>(2, static_cast<std::size_t>(period - blur - 0.5f)));
    const auto length = static_cast<float>(line.size());
    const float fraction = period - blur - length;
    const float tuning = (1 - fraction) / (1 + fraction);

    float smoothed = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const float x = static_cast<float>(i) / length;
        const float force = x < position ? 1 - position : -position;
        smoothed += brightness * (force + 0.25f * Hiss(random) - smoothed);
        line[i] = smoothed;
    }
    float mean = 0;
    for (const float value : line) mean += value / length;
    for (float& value : line) value -= mean;

    const float loss = std::pow(LossPerSample(note.decay), period);
    float previous = 0, tunedIn = 0, tunedOut = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float& cell = line[i % line.size()];
        out[i] = cell;
        const float softened = loss * Mix(cell, previous, blur);
        previous = cell;
        cell = tunedOut = tuning * (softened - tunedOut) + tunedIn;
        tunedIn = softened;
    }
    return out;
}

/// A pipe that scoops up to its pitch and takes on vibrato as it is held. Its upper harmonics grow with its strength.
Samples Blow(const Note& note, std::span<const float> harmonics, float breath, RandomStream& random) {
    constexpr float kRise = 0.035f, kRelease = 0.08f, kVibratoRate = 5.4f, kVibratoDepth = 0.007f, kScoop = 0.025f;
    Samples out(Count(note.held + kRelease / 2));
    BandPass air(2.5f);
    air.Tune(note.pitch * 2);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float time = TimeOf(i);
        const float vibrato = Clamp01(time * 3 - 0.5f) * std::sin(kTurn * kVibratoRate * time);
        const float onset = std::exp(-time / kRise);
        phase += PitchAt(note, time) * (1 + kVibratoDepth * vibrato - kScoop * onset) / kRate;
        phase -= std::floor(phase);

        const float strength = (1 - onset) * Clamp01(TimeOf(out.size() - i) / kRelease);
        const std::complex<float> fundamental = std::polar(1.f, kTurn * phase);
        std::complex<float> harmonic = fundamental;
        float tone = breath * (1 + 3 * onset) * air(Hiss(random));
        for (const float level : harmonics) {
            tone += level * harmonic.imag();
            harmonic *= fundamental * (0.6f + 0.4f * strength);
        }
        out[i] = tone * strength * (1 + 0.08f * vibrato);
    }
    return out;
}

/// One way in which a struck body vibrates.
struct Mode {
    float ratio; ///< Of the note's pitch.
    float level;
    float life;      ///< The share of the note's decay time for which it rings.
    float bloom = 0; ///< Seconds it takes to swell, as a gong's shimmer does.
};

/// `tension` is how far sharp the body starts, as a hard-hit skin does, before it settles.
Samples Strike(const Note& note, std::span<const Mode> modes, float tension = 0) {
    constexpr float kSettling = 0.025f;
    Samples out(Count(note.decay));
    std::vector<double> phases(out.size());
    for (std::size_t i = 1; i < out.size(); ++i)
        phases[i] = phases[i - 1] + PitchAt(note, TimeOf(i)) * (1 + tension * std::exp(-TimeOf(i) / kSettling)) / kRate;

    for (const Mode& mode : modes) {
        if (mode.ratio * std::max(note.pitch, note.endPitch) > 0.4f * kRate) continue;
        const float loss = LossPerSample(note.decay * mode.life);
        float level = mode.level;
        for (std::size_t i = 0; i < std::min(out.size(), Count(note.decay * mode.life)); ++i, level *= loss) {
            const double turns = phases[i] * mode.ratio;
            const float swell = mode.bloom > 0 ? Clamp01(TimeOf(i) / mode.bloom) : 1;
            out[i] += swell * level * std::sin(kTurn * static_cast<float>(turns - std::floor(turns)));
        }
    }
    return out;
}

/// A band of noise around the pitch, which swells for the attack and then dies away.
Samples Rush(const Note& note, RandomStream& random) {
    Samples out(Count(note.attack + note.decay));
    BandPass first(1.2f), second(1.2f);
    const float loss = LossPerSample(note.decay);
    float level = 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float centre = PitchAt(note, TimeOf(i));
        first.Tune(centre);
        second.Tune(centre);
        if (TimeOf(i) > note.attack) level *= loss;
        // A higher band is wider, and would be louder.
        out[i] = level * second(first(Hiss(random))) * std::sqrt(kRate / 3 / centre);
    }
    return out;
}

constexpr float kFlute[] = {0.55f, 0.2f, 0.12f, 0.04f, 0.025f};
constexpr float kHorn[] = {0.3f, 0.3f, 0.24f, 0.17f, 0.11f, 0.07f, 0.04f, 0.02f};
constexpr Mode kDrum[] = {
    {1, 1, 1}, {1.59f, 0.45f, 0.5f}, {2.14f, 0.35f, 0.35f}, {2.65f, 0.25f, 0.25f}, {3.6f, 0.15f, 0.15f}};
constexpr Mode kChime[] = {
    {1, 0.6f, 1}, {1.003f, 0.2f, 0.9f}, {2, 0.18f, 0.6f}, {2.76f, 0.2f, 0.4f}, {5.4f, 0.09f, 0.2f}};
constexpr Mode kBlade[] = {{1, 0.4f, 1},          {1.47f, 0.35f, 0.8f}, {2.09f, 0.3f, 0.7f},
                           {2.56f, 0.22f, 0.55f}, {3.39f, 0.16f, 0.4f}, {4.7f, 0.1f, 0.3f}};
constexpr Mode kWood[] = {{1, 1, 1}, {1.58f, 0.25f, 0.5f}, {2.57f, 0.3f, 0.35f}, {4.1f, 0.12f, 0.2f}};
constexpr Mode kGong[] = {
    {1, 0.5f, 1},
    {1.012f, 0.2f, 1},
    {1.52f, 0.25f, 0.9f},
    {2.01f, 0.28f, 0.85f},
    {2.44f, 0.22f, 0.8f, 0.02f},
    {2.98f, 0.2f, 0.8f, 0.04f},
    {3.47f, 0.17f, 0.7f, 0.06f},
    {4.13f, 0.16f, 0.7f, 0.09f},
    {4.71f, 0.14f, 0.65f, 0.12f},
    {5.43f, 0.13f, 0.6f, 0.14f},
    {6.37f, 0.12f, 0.6f, 0.16f},
    {7.61f, 0.1f, 0.55f, 0.18f},
    {9.2f, 0.09f, 0.5f, 0.2f},
    {11.3f, 0.07f, 0.5f, 0.22f},
    {13.9f, 0.05f, 0.45f, 0.24f},
    {17.2f, 0.04f, 0.4f, 0.25f},
};

Samples Voice(const Note& note, RandomStream& random) {
    const auto knocked = [&](Samples body, float hertz, float level, float decay) {
        AddKnock(body, hertz, level, decay, random);
        return body;
    };
    switch (note.instrument) {
    case Instrument::Zither: return Pluck(note, 0.22f, 0.35f, random);
    case Instrument::Lute: return Pluck(note, 0.13f, 0.6f, random);
    case Instrument::Flute: return Blow(note, kFlute, 0.12f, random);
    case Instrument::Horn: return Blow(note, kHorn, 0.04f, random);
    case Instrument::Drum: return knocked(Strike(note, kDrum, 0.6f), 900, 1.6f, 0.06f);
    case Instrument::Gong: return knocked(Strike(note, kGong, 0.03f), 1500, 0.7f, 0.15f);
    case Instrument::Chime: return Strike(note, kChime);
    case Instrument::Blade: return knocked(Strike(note, kBlade), 4500, 1.1f, 0.04f);
    case Instrument::Wood: return knocked(Strike(note, kWood, 0.03f), 2500, 0.8f, 0.012f);
    case Instrument::Noise: return Rush(note, random);
    }
    return {};
}

} // namespace

std::vector<float> PlayNote(const Note& note, RandomStream& random) {
    Samples out = Voice(note, random);
    const std::size_t rise = Count(std::max(note.attack, kShortestAttack));
    for (std::size_t i = 0; i < std::min(rise, out.size()); ++i)
        out[i] *= glm::smoothstep(0.f, static_cast<float>(rise), static_cast<float>(i));
    return out;
}

} // namespace engine
