#pragma once

// Plays one clip at a time from its object. It keeps its own real time, so it answers the same with and without a
// device. A positional sound is heard from the point on the ground at which the main camera looks.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

struct AudioClip;
class Voice;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    static void Describe(Description<AudioSource>& d);

    /// Plays the clip once at a point, from an object that goes when it has ended.
    static void PlayAtPoint(std::shared_ptr<const AudioClip> clip, Vec3 position, float volume, float delay = 0);

    /// Starts the clip from its beginning after `delay` real seconds, or goes on from a pause. Does nothing without a
    /// clip or on an inactive object.
    void Play(float delay = 0);
    void Pause();
    void Stop();
    /// True during the delay too; false while paused, and once a clip that does not loop has ended.
    bool IsPlaying() const { return m_state == State::Playing; }

    std::shared_ptr<const AudioClip> clip;
    bool playOnStart = false;
    bool loop = false;
    float volume = 1;       ///< 0 to 1.
    float spatialBlend = 0; ///< 0 is flat, 1 comes from the object.
    float minDistance = 1;  ///< World units within which it is at full volume; at twice that it is at half.

private:
    enum class State { Stopped, Playing, Paused };

    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }
    void OnPause(bool paused) override;
    void UpdateVoice();

    State m_state = State::Stopped;
    bool m_isGamePaused = false;
    bool m_goesWhenEnded = false;
    double m_position = 0; ///< Seconds into the clip; negative during the delay.
    std::shared_ptr<const AudioClip> m_playing;
    std::unique_ptr<Voice> m_voice;
};

/// Registers the sound source, the listener and the check of every score.
void InstallAudio();

} // namespace engine
