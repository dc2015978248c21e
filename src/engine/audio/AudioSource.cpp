/*
 * Turns the state asked of a source into a voice on the device. `Play`, `Pause` and `Stop` set the
 * state, and `Stop` or a fresh start also drops the old voice. `UpdateVoice` then starts a voice
 * or hands it the current settings, in each late frame and when the game's pause changes. The
 * source's own clock, not the voice, decides when a clip has ended. A system also moves the
 * listener with the main camera.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Also without a device, so that the game chooses the same sounds with and without one.
void FollowCamera() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Object& eye = camera->Owner();
    // A camera tilted less than about 6 degrees down (a sine of 0.1) would meet the ground very
    // far off or not at all, so its own position is used.
    const bool looksDown = eye.Forward().y < -0.1f;
    AudioDevice::SetListener(looksDown ? camera->ViewportToGround(Vec2(0.5f)) : eye.Position(), eye.Right());
}

} // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Description<AudioSource>& d) {
    d.Field("clip", &AudioSource::clip);
    d.Field("playOnStart", &AudioSource::playOnStart);
    d.Field("loop", &AudioSource::loop);
    d.Field("volume", &AudioSource::volume);
    d.Field("spatialBlend", &AudioSource::spatialBlend);
    d.Field("minDistance", &AudioSource::minDistance);
}

void AudioSource::PlayAtPoint(std::shared_ptr<const AudioClip> clip, Vec3 position, float volume, float delay) {
    if (!clip) return;
    Object& object = Object::Create("Sound");
    object.SetPosition(position);
    auto& source = object.Add<AudioSource>();
    source.clip = std::move(clip);
    source.volume = volume;
    source.spatialBlend = 1;
    source.m_goesWhenEnded = true;
    source.Play(delay);
}

void AudioSource::Play(float delay) {
    if (!clip || !IsRunning()) return;
    // Only a paused source with the same clip goes on where it was, and then `delay` is ignored.
    // Otherwise a delay of 0.5 sets the clock to -0.5, and no voice starts before it reaches 0.
    if (m_state != State::Paused || m_playing != clip) {
        m_voice.reset();
        m_playing = clip;
        m_position = -delay;
    }
    m_state = State::Playing;
}

void AudioSource::Pause() {
    if (IsPlaying()) m_state = State::Paused;
}

void AudioSource::Stop() {
    m_state = State::Stopped;
    m_voice.reset();
}

void AudioSource::OnStart() {
    if (playOnStart) Play();
}

void AudioSource::OnLateFrame() {
    // The voice starts here rather than in `Play`, so that it has the volume and place given later in the same frame.
    UpdateVoice();
    if (!IsPlaying() || m_isGamePaused) return;
    m_position += Time::UnscaledDelta();
    // The clock is not wrapped in a loop, so clearing `loop` after the first round ends the source
    // in the next late frame.
    if (loop || m_position < m_playing->Length()) return;
    m_state = State::Stopped;
    if (m_goesWhenEnded) Owner().Destroy();
}

void AudioSource::OnPause(bool paused) {
    m_isGamePaused = paused;
    UpdateVoice();
}

void AudioSource::UpdateVoice() {
    // The device runs a little behind the frames: a voice is left to finish its clip.
    if (m_voice && m_state == State::Stopped && m_voice->HasEnded()) m_voice.reset();
    const bool isDue = IsPlaying() && m_position >= 0 && AudioDevice::IsOpen();
    if (!m_voice && !isDue) return;

    const Voice::Settings settings{.volume = volume,
                                   .isLoop = loop,
                                   .isPaused = m_isGamePaused || m_state == State::Paused,
                                   .spatialBlend = spatialBlend,
                                   .minDistance = minDistance,
                                   .position = Owner().Position()};
    // `Start` may return null; the next late frame then tries again, while the clock runs on.
    if (m_voice)
        m_voice->Apply(settings);
    else
        m_voice = Voice::Start(m_playing, settings);
}

void InstallAudio() {
    RegisterComponent<AudioSource>("AudioSource");
    World::AddSystem(Phase::Layout, FollowCamera);
    Markup::AddCheck("score", [](const std::string& path) { Resources::Require<AudioClip>(path); });
}

} // namespace engine
