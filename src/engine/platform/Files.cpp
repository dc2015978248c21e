#include "engine/platform/Files.h"

#include "engine/platform/Descriptor.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <sys/stat.h>

namespace engine::Files {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::string& path, int cause = errno) {
    throw std::runtime_error(fmt::format("cannot {} {}: {}", action, path, std::strerror(cause)));
}

void CreateParent(const std::string& path) {
    if (const auto parent = std::filesystem::path(path).parent_path(); !parent.empty()) CreateFolder(parent);
}

std::function<void(std::string_view, const std::string&)> s_observer;

void Observe(std::string_view step, const std::string& path) {
    if (s_observer) s_observer(step, path);
}

std::string FolderOf(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

/// A rename or removal is only an entry in the folder until the folder itself is synced.
bool SyncFolder(const std::string& path) {
    const std::string folder = FolderOf(path);
    const Descriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
    if (!descriptor.IsOpen() || fsync(descriptor.Number()) != 0) return false;
    Observe("sync folder", folder);
    return true;
}

bool WriteAll(const Descriptor& file, std::string_view content) {
    if (!file.IsOpen()) return false;
    while (!content.empty()) {
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

/// Whether the file reads as this content; one that cannot be read, or is no plain file, does not.
bool Holds(const std::string& path, std::string_view content) {
    try {
        return Read(path) == content;
    } catch (const std::runtime_error&) {
        return false;
    }
}

[[noreturn]] void FailNotPlain(const std::string& path, std::string_view what) {
    throw NotAPlainFile(fmt::format("cannot read {}: {}", path, what));
}

} // namespace

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path) {
    // Opened without waiting, so that a pipe planted in the file's place cannot hold the game before its first frame.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    // A socket cannot be opened at all.
    if (!file.IsOpen() && errno == ENXIO) FailNotPlain(path, "it is not a plain file");
    if (!file.IsOpen()) Fail("read", path);
    struct stat status {};
    if (fstat(file.Number(), &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) FailNotPlain(path, "it is not a plain file");
    const auto tooLong = [&path] { FailNotPlain(path, fmt::format("it is longer than {} bytes", kLargestRead)); };
    if (static_cast<std::size_t>(status.st_size) > kLargestRead) tooLong();
    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    char block[1 << 14];
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) content.append(block, count);
        // It may be growing as it is read.
        if (content.size() > kLargestRead) tooLong();
    }
    return content;
}

std::optional<std::string>
ReadOrMoveAside(const std::string& path,
                const std::function<void(std::string_view cause, const std::string& aside)>& report) {
    try {
        return Read(path);
    } catch (const NotAPlainFile& error) {
        report(error.what(), MoveAside(path));
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
    const auto content = Read(path);
    if (!content) return std::nullopt;
    std::vector<std::string> lines;
    std::string_view rest = *content;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return lines;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) content.append(line).append("\n");
    Write(path, content);
}

void Write(const std::string& path, std::string_view content, bool syncFolder) {
    CreateParent(path);
    const std::string draft = path + ".new";
    // A draft is made afresh and never through a link, so that nothing planted in its place can lead the write
    // elsewhere.
    if (unlink(draft.c_str()) != 0 && errno != ENOENT && errno != EISDIR) Fail("replace", draft);
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (WriteAll(file, content) && fdatasync(file.Number()) == 0) {
        Observe("sync", draft);
        if (std::rename(draft.c_str(), path.c_str()) == 0) {
            Observe("rename", path);
            // The new content is in place; a folder that cannot be synced only weakens the promise for a power cut.
            if (syncFolder) SyncFolder(path);
            return;
        }
    }
    const int cause = errno;
    unlink(draft.c_str());
    Fail("write", path, cause);
}

std::string KeepAside(const std::string& path, std::string_view content) {
    const std::string firstChoice = path + ".damaged";
    std::string copy = firstChoice;
    for (int number = 2; Exists(copy) && !Holds(copy, content); ++number)
        copy = fmt::format("{}.{}", firstChoice, number);
    Write(copy, content);
    return copy;
}

std::string MoveAside(const std::string& path) {
    const std::string firstChoice = path + ".damaged";
    for (int number = 1;; ++number) {
        const std::string aside = number == 1 ? firstChoice : fmt::format("{}.{}", firstChoice, number);
        // Never over anything: a plain rename would replace a file, or an empty folder, of that name.
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            Observe("rename", aside);
            SyncFolder(path);
            return aside;
        }
        if (errno != EEXIST) Fail("move aside", path);
    }
}

void Append(const std::string& path, std::string_view content) {
    CreateParent(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!WriteAll(file, content)) Fail("write", path);
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail("create", path, error.value());
}

void Remove(const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) Fail("remove", path, error.value());
}

void SyncFolderOf(const std::string& path) {
    if (!SyncFolder(path)) Fail("sync the folder of", path);
}

void RemoveFile(const std::string& path) {
    if (unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return;
        Fail("remove", path);
    }
    Observe("remove", path);
}

void SetStepObserver(std::function<void(std::string_view step, const std::string& path)> observer) {
    s_observer = std::move(observer);
}

} // namespace engine::Files
