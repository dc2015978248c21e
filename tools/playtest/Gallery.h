#pragma once

#include <string>

namespace game::playtest {

/// Writes one PNG of every scene, window, model and effect into the folder.
void WriteGallery(const std::string& folder);

} // namespace game::playtest
