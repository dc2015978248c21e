#pragma once

// Whole files and folders. Failures throw `std::runtime_error` naming the path and the cause.

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Files {

bool Exists(const std::string& path);

/// Far above any file of ours: a key of a record takes about 90 bytes, so 50,000 dated keys come to 4.5 MB.
inline constexpr std::size_t kLargestRead = std::size_t{64} << 20;

/// What lies at a path that `Read` will not take: a folder, a device, a pipe or a socket (or a link to one), or a file
/// longer than `kLargestRead`. Unlike a file that cannot be opened, it can never read as a file of ours: it is damage.
class NotAPlainFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nothing when there is no such file. Reads only a plain file, through links, without waiting on a pipe or device,
/// and throws `NotAPlainFile` for anything else.
std::optional<std::string> Read(const std::string& path);
/// Creates the folders above it. After a crash or a power cut the file holds either its old content or the new, never
/// a part: the draft is synced, renamed over the file, and the folder is synced so that the rename stays. A caller that
/// replaces several files of one folder may sync the folder once itself, after the last.
void Write(const std::string& path, std::string_view content, bool syncFolder = true);
/// Makes the renames and removals in the folder of the file survive a power cut.
void SyncFolderOf(const std::string& path);
/// As `Read`, but what lies at the path and is no plain file is moved aside (see `MoveAside`) and reads as no file;
/// `report` hears why and where it went. Throws only as `Read` does for a file that cannot be opened, or when the move
/// fails.
std::optional<std::string>
ReadOrMoveAside(const std::string& path,
                const std::function<void(std::string_view cause, const std::string& aside)>& report);
/// The file's lines without their line ends; nothing when there is no such file.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);
/// Each line followed by a line end, written as `Write` does.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);
/// Copies damaged content to `<path>.damaged`, or to `.damaged.2` and on while earlier copies differ or cannot be read
/// as files; returns where.
std::string KeepAside(const std::string& path, std::string_view content);
/// Moves whatever lies at the path (a folder, a pipe, a link) to the first free name of `<path>.damaged`, `.damaged.2`
/// and on, so that the file can be written again; returns where.
std::string MoveAside(const std::string& path);
void Append(const std::string& path, std::string_view content);
void CreateFolder(const std::string& path);
/// A file, or a folder with all in it; a missing one is no failure.
void Remove(const std::string& path);
/// Removes one file; a missing one is no failure.
void RemoveFile(const std::string& path);

/// Called after each step that makes a write last (a sync, a rename, a removal), with the step and the path: the
/// fault tests end the process there.
void SetStepObserver(std::function<void(std::string_view step, const std::string& path)> observer);

} // namespace engine::Files
