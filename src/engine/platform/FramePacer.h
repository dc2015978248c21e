#pragma once

// How long the window waits between frames. A scene asks for its rate; one that also allows a resting rate is drawn at
// that lower rate once nothing but its idle animations has moved for a while, and at its full rate again from the first
// input on, so that a software renderer does not redraw an unchanging screen sixty times a second.

#include "engine/platform/Device.h"

#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Quiet for this long, a screen may rest.
    static constexpr Clock::duration kRestAfter = std::chrono::seconds(2);

    /// Notes what happened before the frame that starts `now`: whether the player did something, and whether
    /// something with an end is under way, such as a window opening or a scene loading.
    void Note(Clock::time_point now, bool input, bool busy);
    /// Whether frames come at the resting rate, and the next input should be answered at once.
    bool IsResting(const ScreenRequests& requests) const;
    Clock::duration FrameLength(const ScreenRequests& requests) const;

private:
    Clock::time_point m_lastActive{};
    Clock::time_point m_now{};
};

} // namespace engine
