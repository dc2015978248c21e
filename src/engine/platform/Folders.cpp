#include "engine/platform/Folders.h"

#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"

#include <cstring>
#include <fmt/format.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>

namespace engine::Folders {
namespace {

std::string s_data;

std::string DefaultData() {
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home == '/') return std::string(home) + "/brindova";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brindova";
    throw std::runtime_error("there is no home folder to save in; choose one with --data-dir");
}

/// Replacing a lock ends in a few rounds unless copies keep starting at once.
constexpr int kLockAttempts = 5;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/// Removes a lock file that cannot be opened, such as one left by a run under another user, or a link to nothing. No
/// copy of the game running as this user can hold such a file, so it is stale. Returns whether it went; the file must
/// still be the one seen, lest a lock that another copy has just made is taken away.
bool ReplaceUnopenable(const std::string& lockPath, const struct stat& seen) {
    struct stat now {};
    if (lstat(lockPath.c_str(), &now) != 0) return errno == ENOENT;
    if (!SameFile(now, seen)) return true;
    if (unlink(lockPath.c_str()) != 0) return false;
    std::fputs(fmt::format("Replaced the lock file {}, which could not be opened\n", lockPath).c_str(), stderr);
    return true;
}

/// Opens and locks the folder's lock file, or throws with a line fit to show.
void TakeLock(std::optional<Descriptor>& lock, const std::string& folder, bool writable) {
    const std::string lockPath = folder + "/.lock";
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        struct stat seen {};
        const bool exists = lstat(lockPath.c_str(), &seen) == 0;
        // Without its lock file nothing would keep a second copy off the same records.
        if (exists && S_ISDIR(seen.st_mode))
            throw std::runtime_error(
                fmt::format("{} is not the game's lock file; remove it to start the game", lockPath));
        // Never through a link: the lock is a plain file of this folder. One that may only be read locks as well.
        lock.emplace(lockPath, O_RDWR | O_CREAT | O_NOFOLLOW);
        const int cause = errno;
        if (!lock->IsOpen()) lock.emplace(lockPath, O_RDONLY | O_NOFOLLOW);
        if (!lock->IsOpen()) {
            // Where nothing can be saved there is nothing to keep a second copy from.
            if (!exists && !writable) return;
            if (!ReplaceUnopenable(lockPath, seen))
                throw std::runtime_error(fmt::format("the lock file {} cannot be opened: {}; remove it (a run as "
                                                     "another user may have left it) to start the game",
                                                     lockPath, std::strerror(cause)));
            continue;
        }
        if (flock(lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            throw std::runtime_error(fmt::format("another copy of the game is already using {}", folder));
        // Another copy may have replaced the file between the opening and the lock: only the file at the path counts.
        struct stat held {};
        struct stat now {};
        if (fstat(lock->Number(), &held) == 0 && lstat(lockPath.c_str(), &now) == 0 && SameFile(held, now)) return;
    }
    throw std::runtime_error(fmt::format("the lock file {} keeps changing; is another copy starting?", lockPath));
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
    const bool writable = access(folder.c_str(), W_OK) == 0;
    const int cause = errno;
    TakeLock(lock, folder, writable);
    if (!writable) {
        // A folder that can be read but not written still holds the player's progress: the game runs on it, and the
        // stores keep each change in memory and report that it could not be saved.
        std::fputs(fmt::format("The data folder {} cannot be written: {}; progress is kept only until the game ends\n",
                               folder, std::strerror(cause))
                       .c_str(),
                   stderr);
    }
}

} // namespace engine::Folders
