#pragma once

// Where the game may write. Paths have no trailing slash.

#include <string>

namespace engine::Folders {

/// The player's private folder: `$XDG_DATA_HOME/brindova` unless another was chosen.
std::string Data();
void SetData(std::string folder);
/// For files that may be lost; inside the data folder.
std::string Cache();

/// Creates the data folder and keeps other copies of the game out of it until the process ends. A lock file that cannot
/// be opened is replaced where it can be. Throws, with a line fit to show, when the folder cannot be created or is
/// taken, or the lock can be neither opened nor replaced; a folder that exists but cannot be written is only reported.
void ClaimData();

} // namespace engine::Folders
