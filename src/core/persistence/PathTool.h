#pragma once

// Builds the paths of files on the device. The separator is always "/".

#include "core/resources/LoadState.h"

#include <string>

namespace game::PathTool {

/// The root of a location, ending in its separator.
std::string GetPath(ResLoadLocation loadType);
std::string GetAbsolutePath(ResLoadLocation loadType, const std::string& relativelyPath);
/// "path/fileName.expandName"
std::string GetRelativelyPath(const std::string& path, const std::string& fileName, const std::string& expandName);

} // namespace game::PathTool
