/*
 * Joins a location's root, a relative path and a file name by plain concatenation, without
 * checking that the result exists.
 */
#include "core/persistence/PathTool.h"

#include "engine/base/Console.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Resources.h"

namespace game::PathTool {

std::string GetPath(ResLoadLocation loadType) {
    switch (loadType) {
    // Both locations share one folder, so the same relative path names the same file in either.
    case ResLoadLocation::Resource:
    case ResLoadLocation::Streaming: return Resources::ProgramFolder() + "!assets/";
    case ResLoadLocation::Persistent: return Folders::Data() + '/';
    case ResLoadLocation::Catch: return Folders::Cache() + '/';
    }
    // Only a value outside the handled enumerators gets here; its number is logged.
    Console::Error("Type Error !" + std::to_string(static_cast<int>(loadType)));
    return "";
}

std::string GetAbsolutePath(ResLoadLocation loadType, const std::string& relativelyPath) {
    return GetPath(loadType) + relativelyPath;
}

std::string GetRelativelyPath(const std::string& path, const std::string& fileName, const std::string& expandName) {
    return path + '/' + fileName + '.' + expandName;
}

} // namespace game::PathTool
