#pragma once

// The frame clock, in seconds. It stands still within a frame.

namespace engine::Time {

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kLongestFrame = 1.f / 3;

/// Scaled time since the start.
float Now();
/// The scaled length of this frame.
float Delta();
float UnscaledNow();
float UnscaledDelta();
/// `Now` without the rounding, for deadlines that must stay exact after hours of play.
double PreciseNow();
int FrameCount();

/// 0 holds scaled waits, tweens, agents and animations; frame steps and input go on.
float Scale();
void SetScale(float scale);

/// Called by the loop at the start of each frame.
void Advance(float seconds);

} // namespace engine::Time
