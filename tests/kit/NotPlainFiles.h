#pragma once

// What a damaged or tampered disk can leave where one of the game's files belongs, none of it a plain file: reading it
// could wait for ever, never end, or fill the memory.

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace game::kit {

/// The longest file that the game reads; the tests state it again, so that a change of the limit shows.
inline constexpr std::size_t kLargestRead = std::size_t{64} << 20;

struct NotPlainFile {
    const char* what;
    /// Puts it at the path, whose folder exists and which is free.
    std::function<void(const std::string& path)> plant;
};

/// A file of the given length that takes no room on the disk.
inline void PlantSparseFile(const std::string& path, std::size_t length) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0 || ftruncate(file, static_cast<off_t>(length)) != 0) throw std::runtime_error("cannot plant " + path);
    close(file);
}

inline std::vector<NotPlainFile> NotPlainFiles() {
    return {
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); }},
        {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
        {"a link to an endless device", [](const std::string& path) { symlink("/dev/zero", path.c_str()); }},
        {"a socket",
         [](const std::string& path) {
             const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             path.copy(address.sun_path, sizeof address.sun_path - 1);
             bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
             close(socket);
         }},
        {"a file a byte too long", [](const std::string& path) { PlantSparseFile(path, kLargestRead + 1); }},
    };
}

} // namespace game::kit
