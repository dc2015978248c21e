#pragma once

// Content by resource path: a path below one of the asset folders, without its extension. A resource type has a
// `static std::shared_ptr<T> Load(const std::string& path)` that returns null for a missing file and throws for a
// broken one.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine::Resources {

/// The folder of the running program.
std::string ProgramFolder();
/// Looks in this folder before the others. "assets" and "generated" beside the program are always there.
void AddFolder(std::string folder);

/// These take a file name with its extension.
bool FileExists(std::string_view file);
std::optional<std::string> ReadFile(std::string_view file);
/// The sorted resource paths of all files with the extension (".svg") at any depth below the folder.
std::vector<std::string> List(std::string_view extension, std::string_view folder = "");

using Loader = std::shared_ptr<const void> (*)(const std::string&);
std::shared_ptr<const void> LoadCached(const std::type_info& type, std::string_view path, Loader loader);

/// Loaded once and kept; null if there is no such resource.
template <class T>
std::shared_ptr<const T> Load(std::string_view path) {
    const Loader loader = [](const std::string& file) -> std::shared_ptr<const void> { return T::Load(file); };
    return std::static_pointer_cast<const T>(LoadCached(typeid(T), path, loader));
}

[[noreturn]] void ThrowMissing(std::string_view path);

/// As `Load`, but throws.
template <class T>
std::shared_ptr<const T> Require(std::string_view path) {
    auto resource = Load<T>(path);
    if (!resource) ThrowMissing(path);
    return resource;
}

/// Runs the call in the next frame.
void CallNextFrame(std::function<void()> call);
/// Called by the loop in each frame.
void Advance();

/// Completes on a later frame, also for a missing path.
template <class T>
void LoadAsync(std::string path, std::function<void(std::shared_ptr<const T>)> done) {
    CallNextFrame([path = std::move(path), done = std::move(done)] { done(Load<T>(path)); });
}

/// A check throws to say what is wrong. This one runs once.
void AddCheck(std::function<void()> check);
/// This one runs for each resource path with the extension.
void AddFileCheck(std::string extension, std::function<void(const std::string& path)> check);
/// Runs every check and returns the complaints.
std::vector<std::string> RunChecks();

} // namespace engine::Resources
