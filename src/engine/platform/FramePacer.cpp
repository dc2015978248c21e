/*
 * Turns a scene's requested rates and the time since the last activity into the wait between
 * frames; both queries read the times that Note stores, so Note comes first.
 */
#include "engine/platform/FramePacer.h"

namespace engine {
namespace {

constexpr int kDefaultFrameRate = 60;

} // namespace

void FramePacer::Note(Clock::time_point now, bool input, bool busy) {
    m_now = now;
    if (input || busy) m_lastActive = now;
}

bool FramePacer::IsResting(const ScreenRequests& requests) const {
    const int full = requests.frameRate > 0 ? requests.frameRate : kDefaultFrameRate;
    // With a full rate of 60 and a resting rate of 10, a frame grows from a sixtieth to a tenth of
    // a second.
    return requests.restingFrameRate > 0 && requests.restingFrameRate < full && m_now - m_lastActive >= kRestAfter;
}

FramePacer::Clock::duration FramePacer::FrameLength(const ScreenRequests& requests) const {
    const int rate = IsResting(requests)      ? requests.restingFrameRate
                     : requests.frameRate > 0 ? requests.frameRate
                                              : kDefaultFrameRate;
    return Clock::duration(std::chrono::seconds(1)) / rate;
}

} // namespace engine
