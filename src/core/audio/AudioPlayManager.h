#pragma once

// The game's sound service: music on numbered channels, flat effects for the interface and positional effects from
// units, all by the name of a clip under "Audio/". It keeps the three volumes of the record "GameSettingData".

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>

namespace game {

class Audio2DPlayer;
class Audio3DPlayer;

class AudioPlayManager : public Component {
public:
    AudioPlayManager();
    ~AudioPlayManager() override;

    /// Creates the service, in place of an older one and its sounds, and reads the volumes. The first use of any
    /// operation does the same when there is no service.
    static void Init();

    /// Volumes run from 0 to 1. A change is heard at once, and reaches the record only through `SaveVolume`.
    static float TotleVolume();
    static float MusicVolume();
    static float SFXVolume();
    static void SetTotleVolume(float volume);
    static void SetMusicVolume(float volume);
    static void SetSFXVolume(float volume);
    static void SaveVolume();

    /// Loads a clip ahead of its use.
    static void LoadMusic(const std::string& name);
    /// Forgets the loaded clips and destroys the spare sources.
    static void ClearAsset();

    static void PlayMusic2D(const std::string& name, int channel, float volumeScale = 1, bool isLoop = true,
                            float fadeTime = kDefaultFade, float delay = 0);
    static void PauseMusic2D(int channel, bool isPause, float fadeTime = kDefaultFade);
    static void PauseMusicAll2D(bool isPause, float fadeTime = kDefaultFade);
    static void StopMusic2D(int channel, float fadeTime = kDefaultFade);
    static void StopMusicAll2D();
    /// Without `nowPlay` a start within 150 ms of the clip's last one is dropped.
    static void PlaySFX2D(const std::string& name, bool nowPlay = true, float volumeScale = 1);
    static void PauseSFXAll2D(bool isPause);

    static void PlayMusic3D(Object& owner, const std::string& name, int channel = 0, float volumeScale = 1,
                            bool isLoop = true, float fadeTime = kDefaultFade, float delay = 0);
    static void PauseMusic3D(Object& owner, int channel, bool isPause, float fadeTime = kDefaultFade);
    static void PauseMusicAll3D(bool isPause, float fadeTime = kDefaultFade);
    static void StopMusic3D(Object& owner, int channel, float fadeTime = kDefaultFade);
    static void StopMusicOneAll3D(Object& owner);
    static void StopMusicAll3D();
    static void ReleaseMusic3D(Object& owner);
    static void ReleaseMusicAll3D();
    /// A start within 150 ms of the clip's last one is dropped, so that a mass attack does not stack one sound.
    static void PlaySFX3D(Object& owner, const std::string& name, float delay = 0, float volumeScale = 1);
    static void PlaySFX3D(Vec3 position, const std::string& name, float delay = 0, float volumeScale = 1);
    static void PauseSFXAll3D(bool isPause);
    static void ReleaseSFX3D(Object& owner);
    static void ReleaseSFXAll3D();

    static constexpr float kDefaultFade = 0.5f; ///< seconds

    static inline Ref<AudioPlayManager> Instance;
    /// The repeat filter: when each clip last started, as the digits "hhmmssfff".
    static inline std::map<std::string, int> dPlayeTime;

private:
    static AudioPlayManager& Service();

    void OnAlive() override;
    void OnFrame() override;

    std::unique_ptr<Audio2DPlayer> a2DPlayer;
    std::unique_ptr<Audio3DPlayer> a3DPlayer;
    float totleVolume = 1;
    float musicVolume = 1;
    float sfxVolume = 1;
    float runTimeCount = 0; ///< Real seconds until idle sources are next trimmed.
};

} // namespace game
