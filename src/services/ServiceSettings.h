#pragma once

// The build's ids, keys and numbers that the outside services know the game by. They live in the settings file, which
// the application reads; all are empty unless it names them. docs/services.md lists the names.

#include <functional>
#include <string>

namespace game::ServiceSettings {

/// The application connects this to its settings.
inline std::function<std::string(const std::string&)> source;

inline std::string Get(const std::string& name) {
    return source ? source(name) : std::string();
}

/// The game's version as the stores show it.
std::string AppVersion();

} // namespace game::ServiceSettings
