#pragma once

// Every call that leaves the game (bridge, analytics, HTTP, browser) is announced here, so that tests and the
// play-test tool can follow them.

#include "engine/base/Signal.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using CallValue = std::variant<std::string, bool, int, std::int64_t, double>;
/// Named values in the order they were given.
using CallProperties = std::vector<std::pair<std::string, CallValue>>;

/// One JSON object on one line.
std::string ToJson(const CallProperties& properties);

struct OutsideCall {
    std::string target; ///< who is called: "bridge", "http", "browser", or an SDK
    std::string name;
    std::vector<CallValue> arguments;
    CallProperties properties;

    /// One line: {"target", "name", "arguments"} and, where there are any, "properties".
    std::string ToJson() const;
};

namespace OutsideCalls {

void Record(const OutsideCall& call);
Signal<const OutsideCall&>& Recorded();
/// Empties the file and from now on writes each call to it as a line of JSON. Throws when it cannot be written.
void WriteTo(const std::string& path);

} // namespace OutsideCalls
} // namespace engine
