#pragma once

#include "core/Game.h"
#include "engine/base/Console.h"

namespace game {

/// Runs a hook or a callback; its exception is logged as an error after the prefix and goes no further.
template <class Function>
void LogFailure(const std::string& prefix, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Console::Error(prefix + error.what());
    }
}

} // namespace game
