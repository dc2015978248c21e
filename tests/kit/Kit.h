#pragma once

// What every test that runs the game shares: frames of simulated time, and the rule that an exception the frame loop
// catches fails the test in which it happened. The loop keeps going after one, so without the rule a feature that
// throws every frame would look healthy.

#include <functional>
#include <string>
#include <vector>

namespace game::kit {

/// Runs frames of the length that the current scene asks for (a sixtieth of a second in the lobby, a thirtieth in a
/// match), as the game and the play-test tool do, until `seconds` have passed.
void Run(float seconds);
/// Runs frames until `done` holds, for at most `limit` seconds; returns whether it holds.
bool RunUntil(const std::function<bool()>& done, float limit);

/// While one lives, caught exceptions are collected here in place of failing the test: for the tests that provoke them.
class ExpectCaught {
public:
    ExpectCaught();
    ~ExpectCaught();
    ExpectCaught(const ExpectCaught&) = delete;
    ExpectCaught& operator=(const ExpectCaught&) = delete;

    std::vector<std::string> messages;

private:
    ExpectCaught* m_outer;
};

/// Called once before the tests run.
void FailOnCaughtExceptions();

} // namespace game::kit
