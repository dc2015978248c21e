#pragma once

// The settings of a build: hosts, keys and channel ids. The file is one JSON object of texts; all are empty by default.

#include <string>

namespace game::Settings {

/// Throws, with a line fit to show, when the file cannot be read or has another shape.
void Load(const std::string& file);
std::string Get(const std::string& name);

} // namespace game::Settings
