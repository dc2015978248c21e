/*
 * Wraps one source with its play state and volume. The state can lag behind the source, as when a
 * clip ends, until CheckState compares the two.
 */
#include "core/audio/AudioAsset.h"

namespace game {

AudioAsset::AudioAsset(AudioSource& source, float totleVolume) : audioSource(&source), m_totleVolume(totleVolume) {
    ResetVolume();
}

void AudioAsset::Play(float delay) {
    if (!audioSource || !audioSource->clip) return;
    audioSource->Play(delay);
    playState = AudioPlayState::Playing;
}

void AudioAsset::Pause() {
    if (!IsPlay()) return;
    audioSource->Pause();
    playState = AudioPlayState::Pause;
}

void AudioAsset::Stop() {
    if (audioSource) audioSource->Stop();
    playState = AudioPlayState::Stop;
}

AudioPlayState AudioAsset::CheckState() {
    // A paused source is not playing either, so Pause is exempt; otherwise silence counts as Stop.
    if (!audioSource || (!IsPlay() && playState != AudioPlayState::Pause)) playState = AudioPlayState::Stop;
    return playState;
}

void AudioAsset::DestroySource() {
    if (audioSource) audioSource->DestroyComponent();
}

// Changes the source alone and neither term of the product, so ResetVolume can return to the full
// level.
void AudioAsset::SetVolume(float volume) {
    if (audioSource) audioSource->volume = Clamp01(volume);
}

void AudioAsset::SetTotleVolume(float volume) {
    m_totleVolume = volume;
    ResetVolume();
}

void AudioAsset::SetVolumeScale(float scale) {
    m_volumeScale = Clamp01(scale);
    ResetVolume();
}

} // namespace game
