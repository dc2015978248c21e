#include "core/audio/Audio3DPlayer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace game {

void Audio3DPlayer::SetMusicVolume(float volume) {
    AudioPlayerBase::SetMusicVolume(volume);
    for (const auto& [owner, sources] : m_owners)
        for (const auto& [channel, au] : sources.music) au->SetTotleVolume(volume);
}

void Audio3DPlayer::SetSFXVolume(float volume) {
    AudioPlayerBase::SetSFXVolume(volume);
    for (const auto& [owner, sources] : m_owners)
        for (const Asset& au : sources.effects) au->SetTotleVolume(volume);
}

void Audio3DPlayer::PlayMusic(Object& owner, int channel, const ClipRequest& request, float fadeTime) {
    PlayMusicControl(GetChannel(SourcesOf(owner).music, channel, owner), request, fadeTime);
}

void Audio3DPlayer::PauseMusic(Object& owner, int channel, bool isPause, float fadeTime) {
    const Channels& music = SourcesOf(owner).music;
    if (music.contains(channel)) PauseMusicControl(music.at(channel), isPause, fadeTime);
}

void Audio3DPlayer::PauseMusicAll(bool isPause, float fadeTime) {
    for (const auto& [owner, sources] : m_owners)
        for (const auto& [channel, au] : sources.music) PauseMusicControl(au, isPause, fadeTime);
}

void Audio3DPlayer::StopMusic(Object& owner, int channel, float fadeTime) {
    const Channels& music = SourcesOf(owner).music;
    if (music.contains(channel)) StopMusicControl(music.at(channel), fadeTime);
}

void Audio3DPlayer::StopMusicOneAll(Object& owner, float fadeTime) {
    for (const auto& [channel, au] : SourcesOf(owner).music) StopMusicControl(au, fadeTime);
}

void Audio3DPlayer::StopMusicAll(float fadeTime) {
    for (const auto& [owner, sources] : m_owners)
        for (const auto& [channel, au] : sources.music) StopMusicControl(au, fadeTime);
}

void Audio3DPlayer::PlaySFX(Object& owner, const ClipRequest& request) {
    Effects& effects = SourcesOf(owner).effects;
    const Asset au = GetEmptyAudioAsset(effects, owner);
    const float distance = Distance(owner.Position(), AudioDevice::Listener());
    Slot& slot = m_slots[request.name];
    if (PlayClip(*au, request, false)) {
        slot = {Time::FrameCount(), au, distance};
    } else if (slot.frame == Time::FrameCount() && distance < slot.distance) {
        // The first unit to attack in a frame is often one off the screen; the one in view is heard instead. The
        // voice starts only at the end of the frame, so the one that gives way has made no sound.
        if (const auto heard = slot.heard.lock()) heard->Stop();
        PlayClip(*au, request, true);
        slot = {Time::FrameCount(), au, distance};
    }
    // A new sound joins the crowd at its level now, rather than a frame later at full level.
    if (au->IsPlay()) au->SetVolume(au->GetMaxRealVolume() * m_crowdGain);
    TrimIdle(effects);
}

void Audio3DPlayer::PlaySFX(Vec3 position, const ClipRequest& request) {
    AudioSource::PlayAtPoint(GetAudioClip(request.name), position, sfxVolume * Clamp01(request.volumeScale),
                             request.delay);
}

void Audio3DPlayer::PauseSFXAll(bool isPause) {
    for (const auto& [owner, sources] : m_owners) PauseEffects(sources.effects, isPause);
}

void Audio3DPlayer::ReleaseMusicAll() {
    for (auto& [owner, sources] : m_owners) sources.ReleaseMusic();
}

void Audio3DPlayer::ReleaseSFXAll() {
    for (auto& [owner, sources] : m_owners) sources.ReleaseEffects();
}

void Audio3DPlayer::ClearDestroyObjectData() {
    std::erase_if(m_owners, [](const auto& entry) { return !entry.second.owner; });
}

float Audio3DPlayer::CrowdGain(float heard) {
    // With the square root a crowd near the middle has the power of one sound at full level, made of many: it is
    // denser than a lone hit but no louder, and its peaks, which add up where sounds meet, stay near those of a few.
    return heard > 1 ? 1 / std::sqrt(heard) : 1;
}

void Audio3DPlayer::UpdateCrowd() {
    std::vector<AudioAsset*> sounding;
    float heard = 0;
    for (const auto& [owner, sources] : m_owners) {
        for (const Asset& au : sources.effects) {
            if (!au->IsPlay()) continue;
            sounding.push_back(au.get());
            const AudioSource& source = *au->audioSource;
            const float distance = Distance(source.Owner().Position(), AudioDevice::Listener());
            heard += distance > source.minDistance ? source.minDistance / distance : 1;
        }
    }
    m_crowdGain = CrowdGain(heard);
    for (AudioAsset* au : sounding) au->SetVolume(au->GetMaxRealVolume() * m_crowdGain);
}

Audio3DPlayer::Sources& Audio3DPlayer::SourcesOf(Object& owner) {
    Sources& sources = m_owners[&owner];
    // A new object may have the address of one that is gone.
    if (!sources.owner) sources = {&owner};
    return sources;
}

void Audio3DPlayer::Sources::ReleaseMusic() {
    for (const auto& [channel, au] : music) au->DestroySource();
    music.clear();
}

void Audio3DPlayer::Sources::ReleaseEffects() {
    for (const Asset& au : effects) au->DestroySource();
    effects.clear();
}

} // namespace game
