#pragma once

// Plays music channels and flat effects, from sources on one object.

#include "core/audio/AudioPlayerBase.h"

namespace game {

class Audio2DPlayer : public AudioPlayerBase {
public:
    explicit Audio2DPlayer(Object& host) : AudioPlayerBase(false), m_host(host) {}

    void SetMusicVolume(float volume) override;
    void SetSFXVolume(float volume) override;

    void PlayMusic(int channel, const ClipRequest& request, float fadeTime);
    /// These ignore a channel that was never used.
    void PauseMusic(int channel, bool isPause, float fadeTime);
    void StopMusic(int channel, float fadeTime);
    void PauseMusicAll(bool isPause, float fadeTime);
    void StopMusicAll(float fadeTime);

    void PlaySFX(const ClipRequest& request, bool nowPlay);
    void PauseSFXAll(bool isPause) { PauseEffects(sfxList, isPause); }
    void ClearMoreAudioAsset() { TrimIdle(sfxList); }

private:
    Object& m_host;
    Channels bgMusicDic;
    Effects sfxList;
};

} // namespace game
