#include "engine/platform/Files.h"

#include "engine/platform/Descriptor.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>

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

} // namespace

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file.IsOpen()) Fail("read", path);
    std::string content;
    char block[1 << 14];
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) content.append(block, count);
    }
    return content;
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
    for (int number = 2; Exists(copy) && Read(copy) != content; ++number)
        copy = fmt::format("{}.{}", firstChoice, number);
    Write(copy, content);
    return copy;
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
