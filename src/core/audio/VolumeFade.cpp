#include "core/audio/VolumeFade.h"

namespace game {

bool VolumeFadeData::Advance(float seconds) {
    using enum VolumeFadeStateType;
    switch (fadeState) {
    case FadeOut:
        if (!StepOut(seconds)) break;
        fadeState = fadeType == VolumeFadeType::FadeOut2In ? Delay : Complete;
        CallOnce(fadeOutCompleteCallBack);
        // Starting the next clip has set its full volume, which must wait for the fade.
        au->SetVolume(0);
        break;
    case Delay:
        delayTime -= seconds;
        if (delayTime <= 0) fadeState = FadeIn;
        break;
    case FadeIn:
        if (StepIn(seconds)) fadeState = Complete;
        break;
    case Complete: break;
    }
    return fadeState == Complete;
}

void VolumeFadeData::Finish() {
    CallOnce(fadeOutCompleteCallBack);
    CallOnce(fadeCompleteCallBack);
}

bool VolumeFadeData::StepIn(float seconds) {
    const float target = au->GetMaxRealVolume();
    tempVolume += seconds * 2 * target / fadeTime;
    const bool isDone = au->assetName.empty() || tempVolume >= target;
    au->SetVolume(isDone ? target : tempVolume);
    return isDone;
}

bool VolumeFadeData::StepOut(float seconds) {
    const float target = au->GetMaxRealVolume();
    tempVolume -= seconds * target / fadeTime;
    // Muted halfway, the fade would have no speed left and would hold its volume for ever.
    const bool isDone = au->assetName.empty() || tempVolume <= 0 || target <= 0;
    if (isDone) tempVolume = 0;
    au->SetVolume(tempVolume);
    return isDone;
}

void VolumeFadeData::CallOnce(CallBack& callBack) {
    if (const CallBack call = std::exchange(callBack, nullptr)) call(*au);
}

} // namespace game
