/*
 * Serves music channels and effects from sources that sit on m_host, leaving fades, the repeat
 * filter and clip starts to the base. A channel gets its source in PlayMusic and keeps it, while
 * effects share a pool whose idle sources are used again.
 */
#include "core/audio/Audio2DPlayer.h"

namespace game {

void Audio2DPlayer::SetMusicVolume(float volume) {
    AudioPlayerBase::SetMusicVolume(volume);
    // Channels made later start from the base's musicVolume, so only the existing ones need the
    // change here.
    for (const auto& [channel, au] : bgMusicDic) au->SetTotleVolume(volume);
}

void Audio2DPlayer::SetSFXVolume(float volume) {
    AudioPlayerBase::SetSFXVolume(volume);
    for (const Asset& au : sfxList) au->SetTotleVolume(volume);
}

void Audio2DPlayer::PlayMusic(int channel, const ClipRequest& request, float fadeTime) {
    PlayMusicControl(GetChannel(bgMusicDic, channel, m_host), request, fadeTime);
}

void Audio2DPlayer::PauseMusic(int channel, bool isPause, float fadeTime) {
    // The test comes first because at throws for an unused channel.
    if (bgMusicDic.contains(channel)) PauseMusicControl(bgMusicDic.at(channel), isPause, fadeTime);
}

void Audio2DPlayer::StopMusic(int channel, float fadeTime) {
    if (bgMusicDic.contains(channel)) StopMusicControl(bgMusicDic.at(channel), fadeTime);
}

void Audio2DPlayer::PauseMusicAll(bool isPause, float fadeTime) {
    for (const auto& [channel, au] : bgMusicDic) PauseMusicControl(au, isPause, fadeTime);
}

void Audio2DPlayer::StopMusicAll(float fadeTime) {
    for (const auto& [channel, au] : bgMusicDic) StopMusicControl(au, fadeTime);
}

void Audio2DPlayer::PlaySFX(const ClipRequest& request, bool nowPlay) {
    PlayClip(*GetEmptyAudioAsset(sfxList, m_host), request, nowPlay);
}

} // namespace game
