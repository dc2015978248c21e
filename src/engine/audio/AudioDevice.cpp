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
    ALuint name = 0;
};

ALCdevice* s_device = nullptr;
ALCcontext* s_context = nullptr;
bool s_isRecorder = false;
std::map<std::shared_ptr<const AudioClip>, Buffer> s_buffers;
Vec3 s_listener{0};
Vec3 s_listenerRight = kRight;

bool Adopt(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return false;
    // The limiter keeps a large fight from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    s_device = device;
    s_context = alcCreateContext(device, attributes.data());
    if (!s_context || !alcMakeContextCurrent(s_context)) {
        AudioDevice::Close();
        return false;
    }
    alDistanceModel(AL_NONE);
    return true;
}

/// 0 while the clip is not ready.
ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    AudioDevice::Prepare(clip);
    Buffer& buffer = s_buffers.at(clip);
    if (!buffer.synthesis.valid()) return buffer.name;
    if (!s_isRecorder && clip->Length() > kShortClip &&
        buffer.synthesis.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return 0;

    const Waveform wave = buffer.synthesis.get();
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                 static_cast<ALsizei>(wave.samples.size() * sizeof(std::int16_t)), kSampleRate);
    return buffer.name;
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

std::unique_ptr<Voice> Voice::Start(const std::shared_ptr<const AudioClip>& clip, const Settings& settings) {
    const ALuint buffer = AudioDevice::IsOpen() ? BufferOf(clip) : 0;
    ALuint source = 0;
    if (buffer) alGenSources(1, &source);
    if (!source) return nullptr;

    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    auto voice = std::make_unique<Voice>(source);
    voice->Apply(settings);
    return voice;
}

Voice::~Voice() {
    if (AudioDevice::IsOpen()) alDeleteSources(1, &m_source);
}

void Voice::Apply(const Settings& settings) {
    if (!AudioDevice::IsOpen()) return;
    // Loudness and side are worked out here, because the device knows no blend between flat and positional sound.
    const Vec3 offset = settings.position - s_listener;
    const float distance = std::max({Length(offset), settings.minDistance, 0.01f});
    const float nearness = Lerp(1.f, settings.minDistance / distance, settings.spatialBlend);
    const float pan = kWidestPan * settings.spatialBlend * glm::dot(offset, s_listenerRight) / distance;

    alSourcef(m_source, AL_GAIN, Clamp01(settings.volume) * nearness);
    alSource3f(m_source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    alSourcei(m_source, AL_LOOPING, settings.isLoop);
    if (std::exchange(m_isPaused, settings.isPaused) == settings.isPaused) return;
    if (settings.isPaused)
        alSourcePause(m_source);
    else if (!HasEnded())
        alSourcePlay(m_source);
}

bool Voice::HasEnded() const {
    ALint state = AL_STOPPED;
    if (AudioDevice::IsOpen()) alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

} // namespace engine
