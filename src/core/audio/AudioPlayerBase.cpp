/*
 * Holds what the 2D and 3D players share: the clip cache, the reuse of sources, the repeat filter
 * and the fades. An effect takes an idle or new source and starts through PlayClip if the filter
 * allows it. For music, playState is set to the wanted state at once, while a fade in fadeData
 * brings the sound there over later UpdateFade calls. An asset has at most one fade, so a new one
 * first finishes the old.
 */
#include "core/audio/AudioPlayerBase.h"

#include "core/audio/AudioPlayManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Console.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

constexpr int kRepeatWindow = 150;         ///< milliseconds
constexpr float kMinDistance = 5;          ///< world units
constexpr float kShortestFade = 0.000001f; ///< seconds
constexpr int kFewestSources = 5;
constexpr int kMostSources = 100;

std::map<std::string, std::shared_ptr<const AudioClip>> s_clips;

bool PassesRepeatFilter(const std::string& name) {
    const int now = AudioPlayerBase::GetAudioNowTime();
    const auto [last, isFirst] = AudioPlayManager::dPlayeTime.try_emplace(name, now);
    // After a start at 0 ms, requests at 100 and 150 are dropped and one at 151 passes. A dropped
    // request leaves the stored time alone, so steady requests cannot block a clip for good. A
    // time below the stored one passes, as when the clock goes from 12 to 1.
    if (!isFirst && now >= last->second && now - last->second <= kRepeatWindow) return false;
    last->second = now;
    return true;
}

} // namespace

std::shared_ptr<const AudioClip> AudioPlayerBase::GetAudioClip(const std::string& name) {
    if (s_clips.contains(name)) return s_clips.at(name);
    const auto clip = ResourceManager::Load<AudioClip>("Audio/" + name);
    if (!clip) Console::Error("Can not find AudioClip:" + name);
    // A failed load is stored as null too, so the error is reported once and not at every play,
    // until ClearClips.
    return s_clips[name] = clip;
}

void AudioPlayerBase::ClearClips() {
    s_clips.clear();
}

int AudioPlayerBase::GetAudioNowTime() {
    const CalendarTime now = Clock::LocalNow();
    // Turns 0 into 12 and 13 into 1. The digits are then packed: 13:05:07.250 gives 10507250, and
    // the largest value, 125959999, fits an int.
    const int hour = (now.hour + 11) % 12 + 1;
    return ((hour * 100 + now.minute) * 100 + now.second) * 1000 + now.millisecond;
}

void AudioPlayerBase::SetMaxSFXAudioAssetNum(int max) {
    // Clamped before the cast, as a negative number would become a huge size.
    maxSFXAudioAssetNum = static_cast<std::size_t>(std::clamp(max, kFewestSources, kMostSources));
}

AudioPlayerBase::Asset AudioPlayerBase::CreateAudioAsset(Object& object, float volume) const {
    auto& source = object.Add<AudioSource>();
    source.spatialBlend = m_is3D ? 1 : 0;
    return std::make_shared<AudioAsset>(source, volume);
}

const AudioPlayerBase::Asset& AudioPlayerBase::GetChannel(Channels& channels, int channel, Object& object) {
    Asset& au = channels[channel];
    if (!au) au = CreateAudioAsset(object, musicVolume);
    return au;
}

// The pool may grow past its limit here; TrimIdle brings it back later.
AudioPlayerBase::Asset AudioPlayerBase::GetEmptyAudioAsset(Effects& effects, Object& object) {
    for (const Asset& au : effects)
        if (au->CheckState() == AudioPlayState::Stop) return au;
    return effects.emplace_back(CreateAudioAsset(object, sfxVolume));
}

// Removes idle sources from the front until the limit is met. With a limit of 5 and 7 sources,
// three of them idle, the first two idle ones go; with one idle, 6 remain, because sounding and
// paused ones are kept.
void AudioPlayerBase::TrimIdle(Effects& effects) const {
    for (auto au = effects.begin(); au != effects.end() && effects.size() > maxSFXAudioAssetNum;) {
        if ((*au)->CheckState() == AudioPlayState::Stop) {
            (*au)->DestroySource();
            au = effects.erase(au);
        } else {
            ++au;
        }
    }
}

void AudioPlayerBase::PauseEffects(const Effects& effects, bool isPause) {
    for (const Asset& au : effects) {
        // Pause skips sources that are silent, so resuming wakes only those that were paused while
        // sounding.
        if (isPause)
            au->Pause();
        else if (au->playState == AudioPlayState::Pause)
            au->Play();
    }
}

bool AudioPlayerBase::PlayClip(AudioAsset& au, const ClipRequest& request, bool nowPlay) {
    if (!nowPlay && !PassesRepeatFilter(request.name)) return false;
    // True means that the filter let the request through, even if the source is gone and nothing
    // is heard.
    if (!au.audioSource) return true;
    au.assetName = request.name;
    au.audioSource->Stop();
    au.audioSource->clip = GetAudioClip(request.name);
    au.audioSource->loop = request.isLoop;
    au.audioSource->minDistance = kMinDistance;
    // The clip has to be set by now, since Play does nothing without one.
    au.Play(request.delay);
    au.SetVolumeScale(request.volumeScale);
    return true;
}

void AudioPlayerBase::PlayMusicControl(const Asset& au, const ClipRequest& request, float fadeTime) {
    // A channel that is fading out to a stop already has the state Stop, so a new clip starts
    // there at once instead of waiting for the fade.
    const bool wasPlaying = au->playState == AudioPlayState::Playing;
    // First, or the end of a pending stop would silence what is started here.
    FinishFade(au);
    if (au->assetName == request.name) {
        au->Stop();
        au->Play();
        AddFade(au, VolumeFadeType::FadeIn, fadeTime, request.delay);
    } else if (!wasPlaying) {
        PlayClip(*au, request, true);
        AddFade(au, VolumeFadeType::FadeIn, fadeTime, request.delay);
    } else {
        // The old clip fades out first and the callback then swaps in the new one. It holds a copy
        // of the request, because the caller's may be gone by then.
        AddFade(au, VolumeFadeType::FadeOut2In, fadeTime, request.delay, nullptr,
                [request](AudioAsset& faded) { PlayClip(faded, request, true); });
    }
    au->playState = AudioPlayState::Playing;
}

void AudioPlayerBase::PauseMusicControl(const Asset& au, bool isPause, float fadeTime) {
    // Only a playing channel can be paused and only a paused one resumed, so repeated calls do not
    // restart the fade.
    if (au->playState != (isPause ? AudioPlayState::Playing : AudioPlayState::Pause)) return;
    if (isPause) {
        AddFade(au, VolumeFadeType::FadeOut, fadeTime, 0, &AudioAsset::Pause);
        au->playState = AudioPlayState::Pause;
    } else {
        AddFade(au, VolumeFadeType::FadeIn, fadeTime, 0);
        // Comes after AddFade, which finishes a pause still fading out; the end of that pause
        // would otherwise silence the resumed source.
        au->Play();
    }
}

void AudioPlayerBase::StopMusicControl(const Asset& au, float fadeTime) {
    if (au->playState == AudioPlayState::Stop) return;
    Console::Info("StopMusicControl Stop");
    AddFade(au, VolumeFadeType::FadeOut, fadeTime, 0, [](AudioAsset& faded) {
        Console::Warning("StopMusicControl Stop fade CallBack");
        faded.Stop();
    });
    // Set after AddFade, because finishing an earlier fade can change the state. The source itself
    // sounds until the fade ends.
    au->playState = AudioPlayState::Stop;
}

void AudioPlayerBase::FinishFade(const Asset& au) {
    // The entry leaves the map before Finish runs, and the extracted node keeps the fade alive
    // meanwhile. Without a fade nothing happens.
    if (auto running = fadeData.extract(au)) running.mapped().Finish();
}

void AudioPlayerBase::AddFade(const Asset& au, VolumeFadeType type, float fadeTime, float delay,
                              VolumeFadeData::CallBack onComplete, VolumeFadeData::CallBack onFadedOut) {
    FinishFade(au);
    fadeData[au] = {.au = au,
                    .fadeType = type,
                    .fadeState =
                        type == VolumeFadeType::FadeIn ? VolumeFadeStateType::FadeIn : VolumeFadeStateType::FadeOut,
                    .fadeTime = std::max(fadeTime, kShortestFade),
                    .delayTime = delay,
                    .tempVolume = au->Volume(),
                    .fadeCompleteCallBack = std::move(onComplete),
                    .fadeOutCompleteCallBack = std::move(onFadedOut)};
}

void AudioPlayerBase::UpdateFade() {
    // Finished fades are gathered first, since FinishFade removes entries from the map being
    // walked.
    std::vector<Asset> finished;
    for (auto& [au, fade] : fadeData)
        if (fade.Advance(Time::Delta())) finished.push_back(au);
    for (const Asset& au : finished) FinishFade(au);
}

} // namespace game
