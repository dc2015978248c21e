/*
 * Turns an event's type into fixed strength, sharpness and length, then plays them as one
 * continuous vibration, unless the player's setting or a non-Android device stops it first.
 */
#include "lobby/Haptics.h"

#include "data/profile/UserData.h"
#include "engine/platform/Device.h"

namespace game {

HapticPulse HapticPulseOf(int type) {
    switch (type) {
    case 3: return {1.0, 0.6, 0.15};
    case 2: return {0.7, 0.4, 0.1};
    default: return {0.4, 0.1, 0.08};
    }
}

void PlayHapticPulse(int type) {
    if (!UserData::Instance().GetZhenDong() || !Device::IsAndroid()) return;
    const HapticPulse pulse = HapticPulseOf(type);
    Device::VibrateContinuous(pulse.intensity, pulse.sharpness, pulse.seconds, Haptic::Light);
}

} // namespace game
