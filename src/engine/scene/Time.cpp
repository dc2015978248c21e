/*
 * Advances a scaled and an unscaled clock from one clamped frame length. The totals are doubles,
 * so that small steps still count when the totals have grown large.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine::Time {
namespace {

double s_now = 0;
double s_unscaledNow = 0;
float s_delta = 0;
float s_unscaledDelta = 0;
float s_scale = 1;
int s_frameCount = 0;

} // namespace

float Now() {
    return static_cast<float>(s_now);
}
float Delta() {
    return s_delta;
}
float UnscaledNow() {
    return static_cast<float>(s_unscaledNow);
}
float UnscaledDelta() {
    return s_unscaledDelta;
}
double PreciseNow() {
    return s_now;
}
int FrameCount() {
    return s_frameCount;
}
float Scale() {
    return s_scale;
}
void SetScale(float scale) {
    s_scale = std::max(scale, 0.f);
}

void Advance(float seconds) {
    // A stall of two seconds counts as 1/3 s; at scale 0.5 the scaled clock then moves 1/6 s.
    s_unscaledDelta = std::clamp(seconds, 0.f, kLongestFrame);
    s_delta = s_unscaledDelta * s_scale;
    s_unscaledNow += s_unscaledDelta;
    s_now += s_delta;
    ++s_frameCount;
}

} // namespace engine::Time
