#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synthesiser.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <future>
#include <map>
#include <utility>

namespace engine {
namespace {

/// A clip up to this many seconds long takes a few milliseconds to synthesise, and is waited for.
constexpr float kShortClip = 5;
/// A sound far to one side is still heard in the other ear.
constexpr float kWidestPan = 0.4f;

struct Buffer {
    std::future<Waveform> synthesis;
    /// One buffer for a two-channel clip; for a single-channel one, the clip in the left ear and in the right.
    std::vector<ALuint> names;
};

ALCdevice* s_device = nullptr;
ALCcontext* s_context = nullptr;
bool s_isRecorder = false;
std::map<std::shared_ptr<const AudioClip>, Buffer> s_buffers;
Vec3 s_listener{0};
Vec3 s_listenerRight = kRight;

bool Adopt(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return false;
    // The limiter is a last resort: the headroom and the game's crowd gain keep a large fight from reaching it.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    s_device = device;
    s_context = alcCreateContext(device, attributes.data());
    if (!s_context || !alcMakeContextCurrent(s_context)) {
        AudioDevice::Close();
        return false;
    }
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, AudioDevice::kHeadroom);
    return true;
}

/// Empty while the clip is not ready.
const std::vector<ALuint>& BuffersOf(const std::shared_ptr<const AudioClip>& clip) {
    AudioDevice::Prepare(clip);
    Buffer& buffer = s_buffers.at(clip);
    if (!buffer.synthesis.valid()) return buffer.names;
    if (!s_isRecorder && clip->Length() > kShortClip &&
        buffer.synthesis.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return buffer.names;

    const Waveform wave = buffer.synthesis.get();
    const auto upload = [&](const std::vector<std::int16_t>& samples) {
        ALuint name = 0;
        alGenBuffers(1, &name);
        alBufferData(name, AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), kSampleRate);
        buffer.names.push_back(name);
    };
    if (wave.channels == 2) {
        upload(wave.samples);
        return buffer.names;
    }
    for (const std::size_t ear : {0, 1}) {
        std::vector<std::int16_t> samples(wave.samples.size() * 2);
        for (std::size_t i = 0; i < wave.samples.size(); ++i) samples[2 * i + ear] = wave.samples[i];
        upload(samples);
    }
    return buffer.names;
}

} // namespace

bool AudioDevice::Open() {
    return IsOpen() || Adopt(alcOpenDevice(nullptr), {});
}

bool AudioDevice::OpenRecorder() {
    Close();
    s_isRecorder =
        Adopt(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                   ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate});
    return s_isRecorder;
}

std::vector<float> AudioDevice::Record(float seconds) {
    return Render(static_cast<std::size_t>(seconds * kSampleRate));
}

std::vector<float> AudioDevice::Render(std::size_t frames) {
    std::vector<float> samples(frames * 2);
    if (IsOpen() && s_isRecorder) alcRenderSamplesSOFT(s_device, samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

void AudioDevice::Close() {
    if (!s_device) return;
    alcMakeContextCurrent(nullptr);
    if (s_context) alcDestroyContext(std::exchange(s_context, nullptr));
    alcCloseDevice(std::exchange(s_device, nullptr));
    s_buffers.clear();
    s_isRecorder = false;
}

bool AudioDevice::IsOpen() {
    return s_context != nullptr;
}

void AudioDevice::Prepare(const std::shared_ptr<const AudioClip>& clip) {
    if (!IsOpen() || !clip || s_buffers.contains(clip)) return;
    s_buffers[clip].synthesis = std::async(std::launch::async, [clip] { return Synthesise(clip->score); });
}

void AudioDevice::SetListener(Vec3 position, Vec3 right) {
    s_listener = position;
    s_listenerRight = right;
}

Vec3 AudioDevice::Listener() {
    return s_listener;
}

Vec2 AudioDevice::EarGains(float side) {
    const float angle = (std::clamp(side, -1.f, 1.f) + 1) * kPi / 4;
    return std::sqrt(2.f) * Vec2(std::cos(angle), std::sin(angle));
}

std::unique_ptr<Voice> Voice::Start(const std::shared_ptr<const AudioClip>& clip, const Settings& settings) {
    if (!AudioDevice::IsOpen()) return nullptr;
    const std::vector<ALuint>& buffers = BuffersOf(clip);
    if (buffers.empty()) return nullptr;
    std::vector<ALuint> sources(buffers.size());
    alGetError();
    alGenSources(static_cast<ALsizei>(sources.size()), sources.data());
    if (alGetError() != AL_NO_ERROR) return nullptr;

    for (std::size_t i = 0; i < sources.size(); ++i) {
        alSourcei(sources[i], AL_BUFFER, static_cast<ALint>(buffers[i]));
        // Each channel goes straight to its ear, at the level that the game gives it.
        alSourcei(sources[i], AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // The ear nearer a sound to one side hears it above its own level.
        alSourcef(sources[i], AL_MAX_GAIN, 2);
    }
    auto voice = std::make_unique<Voice>(std::move(sources));
    voice->Apply(settings);
    return voice;
}

Voice::~Voice() {
    if (AudioDevice::IsOpen()) alDeleteSources(static_cast<ALsizei>(m_sources.size()), m_sources.data());
}

void Voice::Apply(const Settings& settings) {
    if (!AudioDevice::IsOpen()) return;
    // Loudness and side are worked out here, because the device knows no blend between flat and positional sound.
    const Vec3 offset = settings.position - s_listener;
    const float distance = std::max({Length(offset), settings.minDistance, 0.01f});
    const float nearness = Lerp(1.f, settings.minDistance / distance, settings.spatialBlend);
    const float side = kWidestPan * settings.spatialBlend * glm::dot(offset, s_listenerRight) / distance;

    const float gain = Clamp01(settings.volume) * nearness;
    const Vec2 ears = m_sources.size() == 2 ? AudioDevice::EarGains(side) : Vec2(1);
    for (std::size_t i = 0; i < m_sources.size(); ++i) {
        alSourcef(m_sources[i], AL_GAIN, gain * ears[static_cast<int>(i)]);
        alSourcei(m_sources[i], AL_LOOPING, settings.isLoop);
    }
    if (std::exchange(m_isPaused, settings.isPaused) == settings.isPaused) return;
    const auto count = static_cast<ALsizei>(m_sources.size());
    if (settings.isPaused)
        alSourcePausev(count, m_sources.data());
    else if (!HasEnded())
        // Together, so that the two ears never drift apart.
        alSourcePlayv(count, m_sources.data());
}

bool Voice::HasEnded() const {
    ALint state = AL_STOPPED;
    if (AudioDevice::IsOpen()) alGetSourcei(m_sources.front(), AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

} // namespace engine
