#pragma once

// A running change of one source's volume.

#include "core/audio/AudioAsset.h"

namespace game {

enum class VolumeFadeType { FadeIn, FadeOut, FadeOut2In };
enum class VolumeFadeStateType { FadeIn, FadeOut, Delay, Complete };

struct VolumeFadeData {
    using CallBack = std::function<void(AudioAsset&)>;

    /// Moves on by that many seconds and returns whether it is complete.
    bool Advance(float seconds);
    /// Makes the calls that are still owed, in their order.
    void Finish();

    std::shared_ptr<AudioAsset> au;
    VolumeFadeType fadeType;
    VolumeFadeStateType fadeState;
    float fadeTime;  ///< Seconds from full volume to silence. The way back takes half as long.
    float delayTime; ///< Seconds of silence between fading out and fading in.
    float tempVolume;
    CallBack fadeCompleteCallBack;
    CallBack fadeOutCompleteCallBack;

private:
    bool StepIn(float seconds);
    bool StepOut(float seconds);
    void CallOnce(CallBack& callBack);
};

} // namespace game
