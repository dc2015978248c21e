#pragma once

// What the flat and the positional player share: making and reusing sources, playing clips through the clip cache and
// the repeat filter, and steering music channels with fades.

#include "core/audio/VolumeFade.h"

#include <map>
#include <vector>

namespace game {

/// How a clip is to be played. Times are in seconds.
struct ClipRequest {
    std::string name;
    bool isLoop = false;
    float volumeScale = 1;
    float delay = 0;
};

class AudioPlayerBase {
public:
    virtual ~AudioPlayerBase() = default;

    /// Null for a missing clip, which is reported the first time.
    static std::shared_ptr<const AudioClip> GetAudioClip(const std::string& name);
    static void ClearClips();
    /// The local time of day on the 12-hour clock, as the digits "hhmmssfff".
    static int GetAudioNowTime();

    /// Both reach every source that the player holds.
    virtual void SetMusicVolume(float volume) { musicVolume = volume; }
    virtual void SetSFXVolume(float volume) { sfxVolume = volume; }
    void SetMaxSFXAudioAssetNum(int max);

    /// Advances the fades by a frame of game time.
    void UpdateFade();

protected:
    using Asset = std::shared_ptr<AudioAsset>;
    using Channels = std::map<int, Asset>;
    using Effects = std::vector<Asset>;

    explicit AudioPlayerBase(bool is3D) : m_is3D(is3D) {}

    /// The channel's source, made on the object when it is first used.
    const Asset& GetChannel(Channels& channels, int channel, Object& object);
    /// The first idle source of the list, or a new one on the object.
    Asset GetEmptyAudioAsset(Effects& effects, Object& object);
    /// Destroys idle sources while the list is over its limit.
    void TrimIdle(Effects& effects) const;
    static void PauseEffects(const Effects& effects, bool isPause);

    /// Without `nowPlay` the repeat filter may drop the request; returns whether it did not.
    static bool PlayClip(AudioAsset& au, const ClipRequest& request, bool nowPlay);
    void PlayMusicControl(const Asset& au, const ClipRequest& request, float fadeTime);
    void PauseMusicControl(const Asset& au, bool isPause, float fadeTime);
    void StopMusicControl(const Asset& au, float fadeTime);

    float musicVolume = 1;
    float sfxVolume = 1;

private:
    Asset CreateAudioAsset(Object& object, float volume) const;
    /// Settles the source's running fade, if it has one, by making its outstanding calls at once.
    void FinishFade(const Asset& au);
    void AddFade(const Asset& au, VolumeFadeType type, float fadeTime, float delay,
                 VolumeFadeData::CallBack onComplete = nullptr, VolumeFadeData::CallBack onFadedOut = nullptr);

    bool m_is3D;
    std::size_t maxSFXAudioAssetNum = 10;
    std::map<Asset, VolumeFadeData> fadeData;
};

} // namespace game
