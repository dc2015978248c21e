/*
 * Wraps the platform's file calls and splits paths at "/".
 */
#include "core/persistence/FileTool.h"

#include "engine/platform/Files.h"

#include <filesystem>

namespace game::FileTool {

// "a/b/c.txt" creates "a/b/"; a bare "c.txt" creates nothing.
void CreatFilePath(const std::string& filePath) {
    if (const auto slash = filePath.rfind('/'); slash != std::string::npos) CreatPath(filePath.substr(0, slash + 1));
}

void CreatPath(const std::string& path) {
    Files::CreateFolder(path);
}

void DeleteDirectory(const std::string& path) {
    // Iterating over a missing folder would throw.
    if (!Files::Exists(path)) return;
    for (const auto& entry : std::filesystem::directory_iterator(path)) Files::Remove(entry.path());
}

std::string GetFileNameByPath(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Without a "." the name stays whole, as `npos` takes everything. "a.tar.gz" becomes "a.tar".
std::string RemoveExpandName(const std::string& name) {
    return name.substr(0, name.rfind('.'));
}

} // namespace game::FileTool
