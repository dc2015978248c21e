#pragma once

// Creates and empties folders, and takes file names apart. Failures of the file system throw.

#include "core/Game.h"

#include <string>

namespace game::FileTool {

/// Creates the folder that is to hold the file, with any missing parents.
void CreatFilePath(const std::string& filePath);
void CreatPath(const std::string& path);
/// Deletes everything in the folder but not the folder itself; a missing one is no failure.
void DeleteDirectory(const std::string& path);

/// The last segment of the path, with its extension.
std::string GetFileNameByPath(const std::string& path);
/// The name up to its last ".".
std::string RemoveExpandName(const std::string& name);

} // namespace game::FileTool
