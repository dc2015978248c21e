#pragma once

// Whole files and folders. Failures throw `std::runtime_error` naming the path and the cause.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Files {

bool Exists(const std::string& path);
/// Nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);
/// Creates the folders above it. After a crash or a power cut the file holds either its old content or the new, never
/// a part: the draft is synced, renamed over the file, and the folder is synced so that the rename stays. A caller that
/// replaces several files of one folder may sync the folder once itself, after the last.
void Write(const std::string& path, std::string_view content, bool syncFolder = true);
/// Makes the renames and removals in the folder of the file survive a power cut.
void SyncFolderOf(const std::string& path);
/// The file's lines without their line ends; nothing when there is no such file.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);
/// Each line followed by a line end, written as `Write` does.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);
/// Copies damaged content to `<path>.damaged`, or to `.damaged.2` and on while earlier copies differ; returns where.
std::string KeepAside(const std::string& path, std::string_view content);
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
