/*
 * Steps the world for the tests and sends each exception message that the frame loop reports
 * either to the innermost living ExpectCaught or to a test failure.
 */
#include "kit/Kit.h"

#include "engine/base/Console.h"
#include "engine/platform/Device.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace game::kit {
namespace {

ExpectCaught* expecting = nullptr;

float FrameLength() {
    // Asked anew for each frame, since the rate may change on the way; the floor of 1 prevents a
    // division by zero.
    return 1.f / static_cast<float>(std::max(engine::Device::Requests().frameRate, 1));
}

} // namespace

void Run(float seconds) {
    // Whole frames only; the small allowance keeps rounding from adding one.
    for (float t = 0; t < seconds - 1e-4f;) {
        const float frame = FrameLength();
        engine::World::RunFrame(frame);
        t += frame;
    }
}

bool RunUntil(const std::function<bool()>& done, float limit) {
    for (float t = 0; t < limit;) {
        if (done()) return true;
        const float frame = FrameLength();
        engine::World::RunFrame(frame);
        t += frame;
    }
    // One last look after the final frame; with a limit of zero it is the only one.
    return done();
}

ExpectCaught::ExpectCaught() : m_outer(expecting) {
    expecting = this;
}
ExpectCaught::~ExpectCaught() {
    // Nested collectors must end in reverse order, or this would bring back one already gone.
    expecting = m_outer;
}

void FailOnCaughtExceptions() {
    engine::Console::ExceptionCaught().Add(&expecting, [](const std::string& message) {
        if (expecting)
            expecting->messages.push_back(message);
        else
            ADD_FAILURE() << "the frame loop caught an exception: " << message;
    });
}

} // namespace game::kit
