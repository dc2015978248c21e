#pragma once

// One sound source with its play state and the two terms of its volume: the player's volume and the scale of the clip.

#include "core/Game.h"
#include "engine/audio/AudioSource.h"

namespace game {

enum class AudioPlayState { Playing, Pause, Stop };

/// The source goes with its object, which may be before the asset does; every operation allows for that.
class AudioAsset {
public:
    AudioAsset(AudioSource& source, float totleVolume);

    void Play(float delay = 0);
    void Pause();
    void Stop();
    bool IsPlay() const { return audioSource && audioSource->IsPlaying(); }
    /// Notices that the clip has ended or the source is gone, and returns the state.
    AudioPlayState CheckState();
    void DestroySource();

    float Volume() const { return audioSource ? audioSource->volume : 0; }
    void SetVolume(float volume);
    void SetTotleVolume(float volume);
    /// Limited to 0..1.
    void SetVolumeScale(float scale);
    float GetMaxRealVolume() const { return m_totleVolume * m_volumeScale; }
    void ResetVolume() { SetVolume(GetMaxRealVolume()); }

    Ref<AudioSource> audioSource;
    /// The clip last set on it.
    std::string assetName;
    AudioPlayState playState = AudioPlayState::Stop;

private:
    float m_totleVolume;
    float m_volumeScale = 1;
};

} // namespace game
