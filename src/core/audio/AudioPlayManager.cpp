/*
 * Passes static sound calls through Service to a 2D or a 3D player, creating the component when
 * there is none. The three volumes are stored apart, and the players receive the total multiplied
 * by the music or the effects volume. Calls that fade only start the fade; OnFrame then moves it
 * on and also does the upkeep of the sources.
 */
#include "core/audio/AudioPlayManager.h"

#include "core/PersistentObject.h"
#include "core/audio/Audio2DPlayer.h"
#include "core/audio/Audio3DPlayer.h"
#include "core/persistence/RecordManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

constexpr const char* kRecord = "GameSettingData";
constexpr float kTrimPeriod = 4; ///< real seconds

} // namespace

// Defaulted here and not in the header, because unique_ptr needs the complete player types to
// destroy them.
AudioPlayManager::AudioPlayManager() = default;
AudioPlayManager::~AudioPlayManager() = default;

void AudioPlayManager::Init() {
    if (Instance) Instance->Owner().Destroy();
    // Instance must be set before the volumes are, since the setters reach it through Service,
    // which would otherwise call Init again. They also need the players that OnAlive makes.
    Instance = &CreatePersistentObject("[AudioManager]").Add<AudioPlayManager>();
    SetTotleVolume(RecordManager::GetFloatRecord(kRecord, "TotleVolume", 1));
    SetMusicVolume(RecordManager::GetFloatRecord(kRecord, "MusicVolume", 1));
    SetSFXVolume(RecordManager::GetFloatRecord(kRecord, "SFXVolume", 1));
}

AudioPlayManager& AudioPlayManager::Service() {
    if (!Instance) Init();
    return *Instance;
}

void AudioPlayManager::OnAlive() {
    a2DPlayer = std::make_unique<Audio2DPlayer>(Owner());
    a3DPlayer = std::make_unique<Audio3DPlayer>();
}

void AudioPlayManager::OnFrame() {
    // The count starts at 0, so the first frame trims. It is tested before it is lowered: with
    // frames of 0.5 s, eight frames take it from 4 to 0 and the ninth trims again.
    if (runTimeCount <= 0) {
        runTimeCount = kTrimPeriod;
        a3DPlayer->ClearDestroyObjectData();
        a2DPlayer->ClearMoreAudioAsset();
    } else {
        runTimeCount -= Time::UnscaledDelta();
    }
    a2DPlayer->UpdateFade();
    a3DPlayer->UpdateFade();
    // Each call works from an effect's full level, so the gain does not build up from frame to
    // frame.
    a3DPlayer->UpdateCrowd();
}

float AudioPlayManager::TotleVolume() {
    return Service().totleVolume;
}
float AudioPlayManager::MusicVolume() {
    return Service().musicVolume;
}
float AudioPlayManager::SFXVolume() {
    return Service().sfxVolume;
}

// Runs both setters again with their own stored values, so that the new product reaches the
// players. A total of 0.5 with music at 0.8 gives them 0.4; the 0.8 stays stored, and a total of 1
// brings it back.
void AudioPlayManager::SetTotleVolume(float volume) {
    Service().totleVolume = Clamp01(volume);
    SetMusicVolume(MusicVolume());
    SetSFXVolume(SFXVolume());
}

void AudioPlayManager::SetMusicVolume(float volume) {
    AudioPlayManager& service = Service();
    service.musicVolume = Clamp01(volume);
    service.a2DPlayer->SetMusicVolume(service.totleVolume * service.musicVolume);
    service.a3DPlayer->SetMusicVolume(service.totleVolume * service.musicVolume);
}

void AudioPlayManager::SetSFXVolume(float volume) {
    AudioPlayManager& service = Service();
    service.sfxVolume = Clamp01(volume);
    service.a2DPlayer->SetSFXVolume(service.totleVolume * service.sfxVolume);
    // This puts 3D effects back at full level until the next UpdateCrowd applies the crowd's gain
    // again.
    service.a3DPlayer->SetSFXVolume(service.totleVolume * service.sfxVolume);
}

// Saves the separate settings and not their products, because Init multiplies them again after
// reading.
void AudioPlayManager::SaveVolume() {
    RecordManager::SaveRecord(kRecord, "TotleVolume", TotleVolume());
    RecordManager::SaveRecord(kRecord, "MusicVolume", MusicVolume());
    RecordManager::SaveRecord(kRecord, "SFXVolume", SFXVolume());
}

void AudioPlayManager::LoadMusic(const std::string& name) {
    AudioDevice::Prepare(AudioPlayerBase::GetAudioClip(name));
}

// Later plays load their clips again. Of the flat effect sources, only idle ones above the pool's
// limit go.
void AudioPlayManager::ClearAsset() {
    AudioPlayerBase::ClearClips();
    Service().a2DPlayer->ClearMoreAudioAsset();
    Service().a3DPlayer->ClearDestroyObjectData();
}

void AudioPlayManager::PlayMusic2D(const std::string& name, int channel, float volumeScale, bool isLoop, float fadeTime,
                                   float delay) {
    // The braces fill ClipRequest by position, so this order must follow its fields; scale and
    // delay are both numbers, and a swap would still compile.
    Service().a2DPlayer->PlayMusic(channel, {name, isLoop, volumeScale, delay}, fadeTime);
}

void AudioPlayManager::PauseMusic2D(int channel, bool isPause, float fadeTime) {
    Service().a2DPlayer->PauseMusic(channel, isPause, fadeTime);
}

void AudioPlayManager::PauseMusicAll2D(bool isPause, float fadeTime) {
    Service().a2DPlayer->PauseMusicAll(isPause, fadeTime);
}

void AudioPlayManager::StopMusic2D(int channel, float fadeTime) {
    Service().a2DPlayer->StopMusic(channel, fadeTime);
}

void AudioPlayManager::StopMusicAll2D() {
    Service().a2DPlayer->StopMusicAll(kDefaultFade);
}

// With nowPlay the repeat filter is neither asked nor updated, so such a start does not hold back
// a later filtered one.
void AudioPlayManager::PlaySFX2D(const std::string& name, bool nowPlay, float volumeScale) {
    Service().a2DPlayer->PlaySFX({.name = name, .volumeScale = volumeScale}, nowPlay);
}

void AudioPlayManager::PauseSFXAll2D(bool isPause) {
    Service().a2DPlayer->PauseSFXAll(isPause);
}

void AudioPlayManager::PlayMusic3D(Object& owner, const std::string& name, int channel, float volumeScale, bool isLoop,
                                   float fadeTime, float delay) {
    Service().a3DPlayer->PlayMusic(owner, channel, {name, isLoop, volumeScale, delay}, fadeTime);
}

void AudioPlayManager::PauseMusic3D(Object& owner, int channel, bool isPause, float fadeTime) {
    Service().a3DPlayer->PauseMusic(owner, channel, isPause, fadeTime);
}

void AudioPlayManager::PauseMusicAll3D(bool isPause, float fadeTime) {
    Service().a3DPlayer->PauseMusicAll(isPause, fadeTime);
}

void AudioPlayManager::StopMusic3D(Object& owner, int channel, float fadeTime) {
    Service().a3DPlayer->StopMusic(owner, channel, fadeTime);
}

void AudioPlayManager::StopMusicOneAll3D(Object& owner) {
    Service().a3DPlayer->StopMusicOneAll(owner, kDefaultFade);
}

void AudioPlayManager::StopMusicAll3D() {
    Service().a3DPlayer->StopMusicAll(kDefaultFade);
}

// Destroys the sources at once, without a fade, whereas stopping keeps them for the next play.
void AudioPlayManager::ReleaseMusic3D(Object& owner) {
    Service().a3DPlayer->ReleaseMusic(owner);
}

void AudioPlayManager::ReleaseMusicAll3D() {
    Service().a3DPlayer->ReleaseMusicAll();
}

void AudioPlayManager::PlaySFX3D(Object& owner, const std::string& name, float delay, float volumeScale) {
    Service().a3DPlayer->PlaySFX(owner, {.name = name, .volumeScale = volumeScale, .delay = delay});
}

// No source is kept for a sound at a point, so PauseSFXAll3D and later volume changes do not reach
// it.
void AudioPlayManager::PlaySFX3D(Vec3 position, const std::string& name, float delay, float volumeScale) {
    Service().a3DPlayer->PlaySFX(position, {.name = name, .volumeScale = volumeScale, .delay = delay});
}

void AudioPlayManager::PauseSFXAll3D(bool isPause) {
    Service().a3DPlayer->PauseSFXAll(isPause);
}

void AudioPlayManager::ReleaseSFX3D(Object& owner) {
    Service().a3DPlayer->ReleaseSFX(owner);
}

void AudioPlayManager::ReleaseSFXAll3D() {
    Service().a3DPlayer->ReleaseSFXAll();
}

} // namespace game
