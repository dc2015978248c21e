#pragma once

// Plays positional music and effects, from sources on the objects that make the sound.

#include "core/audio/AudioPlayerBase.h"

namespace game {

class Audio3DPlayer : public AudioPlayerBase {
public:
    Audio3DPlayer() : AudioPlayerBase(true) {}

    void SetMusicVolume(float volume) override;
    void SetSFXVolume(float volume) override;

    void PlayMusic(Object& owner, int channel, const ClipRequest& request, float fadeTime);
    void PauseMusic(Object& owner, int channel, bool isPause, float fadeTime);
    void PauseMusicAll(bool isPause, float fadeTime);
    void StopMusic(Object& owner, int channel, float fadeTime);
    void StopMusicOneAll(Object& owner, float fadeTime);
    void StopMusicAll(float fadeTime);

    /// The repeat filter always applies. Of the requests for a clip that it lets through in one frame, only the one
    /// nearest the middle of the screen is heard.
    void PlaySFX(Object& owner, const ClipRequest& request);
    /// A one-off sound at a point.
    void PlaySFX(Vec3 position, const ClipRequest& request);
    void PauseSFXAll(bool isPause);

    /// These destroy the sources kept for an owner, or for all.
    void ReleaseMusic(Object& owner) { SourcesOf(owner).ReleaseMusic(); }
    void ReleaseMusicAll();
    void ReleaseSFX(Object& owner) { SourcesOf(owner).ReleaseEffects(); }
    void ReleaseSFXAll();
    /// Forgets the owners that have been destroyed.
    void ClearDestroyObjectData();
    /// Turns the effects down together while a crowd of them sounds, once a frame.
    void UpdateCrowd();

    /// The weight of each effect in a crowd whose effects, each weighed by how near it is heard (1 at full level),
    /// add up to `heard`: 1 for a lone sound, so that a hit in view keeps its level, and then falling so that the
    /// crowd's power stays that of one sound.
    static float CrowdGain(float heard);

private:
    struct Sources {
        void ReleaseMusic();
        void ReleaseEffects();

        Ref<Object> owner;
        Channels music;
        Effects effects;
    };

    /// The start of a clip that the repeat filter let through, which later requests of its frame may take over.
    struct Slot {
        int frame = -1;
        std::weak_ptr<AudioAsset> heard;
        float distance = 0; ///< World units from the middle of the screen.
    };

    Sources& SourcesOf(Object& owner);

    std::map<const Object*, Sources> m_owners;
    std::map<std::string, Slot> m_slots;
    float m_crowdGain = 1;
};

} // namespace game
