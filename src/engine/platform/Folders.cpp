#include "engine/platform/Folders.h"

#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"

#include <cstring>
#include <fmt/format.h>
#include <optional>
#include <sys/file.h>

namespace engine::Folders {
namespace {

std::string s_data;

std::string DefaultData() {
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home == '/') return std::string(home) + "/brindova";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brindova";
    throw std::runtime_error("there is no home folder to save in; choose one with --data-dir");
}

} // namespace

std::string Data() {
    return s_data.empty() ? DefaultData() : s_data;
}

void SetData(std::string folder) {
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    s_data = std::move(folder);
}

std::string Cache() {
    return Data() + "/Cache";
}

void ClaimData() {
    // The system lets go of the lock however the process ends, so a crash leaves nothing to clean up.
    static std::optional<Descriptor> lock;
    const std::string folder = Data();
    Files::CreateFolder(folder);
    const std::string lockPath = folder + "/.lock";
    lock.emplace(lockPath, O_RDWR | O_CREAT);
    // Without its lock file nothing would keep a second copy off the same records.
    if (!lock->IsOpen() && errno == EISDIR)
        throw std::runtime_error(fmt::format("{} is not the game's lock file; remove it to start the game", lockPath));
    if (!lock->IsOpen() || access(folder.c_str(), W_OK) != 0) {
        // A folder that can be read but not written still holds the player's progress: the game runs on it, and the
        // stores keep each change in memory and report that it could not be saved.
        std::fputs(fmt::format("The data folder {} cannot be written: {}; progress is kept only until the game ends\n",
                               folder, std::strerror(errno))
                       .c_str(),
                   stderr);
    }
    if (lock->IsOpen() && flock(lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("another copy of the game is already using {}", folder));
}

} // namespace engine::Folders
