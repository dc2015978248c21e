/*
 * Maps resource paths to files under an ordered list of root folders and keeps loaded resources by
 * type and path. FileExists and ReadFile share the lookup in Locate, where the first root that has
 * the file wins, while List walks all roots. Calls for the next frame and checks wait in lists
 * until Advance and RunChecks work through them. None of this state has a lock, so it belongs on
 * one thread.
 */
#include "engine/scene/Resources.h"

#include "engine/base/Console.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <set>
#include <typeindex>

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

struct FileCheck {
    std::string extension;
    std::function<void(const std::string&)> check;
};

std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>>& Cache() {
    // Never torn down: resources may hold textures, and at exit the display has gone before them.
    static auto* const cache = new std::remove_reference_t<decltype(Cache())>;
    return *cache;
}

std::vector<std::function<void()>> s_nextFrameCalls;
std::vector<std::function<void()>> s_checks;
std::vector<FileCheck> s_fileChecks;

std::vector<fs::path>& Roots() {
    static std::vector<fs::path> roots{ProgramFolder() + "/assets", ProgramFolder() + "/generated"};
    return roots;
}

// A leading slash is stripped because joining an absolute path to a root would discard the root.
// The overload with an error code makes an absent file a plain false, not an exception.
std::optional<fs::path> Locate(std::string_view file) {
    std::error_code error;
    for (const fs::path& root : Roots())
        if (fs::path path = root / fs::path(file).relative_path(); fs::is_regular_file(path, error)) return path;
    return std::nullopt;
}

} // namespace

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void AddFolder(std::string folder) {
    Roots().emplace(Roots().begin(), std::move(folder));
}

bool FileExists(std::string_view file) {
    return Locate(file).has_value();
}

std::optional<std::string> ReadFile(std::string_view file) {
    const auto path = Locate(file);
    if (!path) return std::nullopt;
    // An empty file gives an empty string, unlike the nullopt of a missing one. Fewer bytes than
    // the measured size put the stream in its fail state and throw.
    std::string bytes(fs::file_size(*path), '\0');
    if (!std::ifstream(*path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path->string());
    return bytes;
}

std::vector<std::string> List(std::string_view extension, std::string_view folder) {
    // The set sorts, and merges a path found in several roots: Scenes/a.xml in two of them gives
    // one "Scenes/a".
    std::set<std::string> paths;
    std::error_code error;
    for (const fs::path& root : Roots())
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error))
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).replace_extension());
    return {paths.begin(), paths.end()};
}

std::shared_ptr<const void> LoadCached(const std::type_info& type, std::string_view path, Loader loader) {
    auto& loaded = Cache()[type];
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    // A null or a throw leaves no entry, so the next call tries the loader again. The loader may
    // load other resources meanwhile: map nodes stay put, so `loaded` remains valid.
    auto resource = loader(std::string(path));
    if (resource) loaded.emplace(path, resource);
    return resource;
}

void ThrowMissing(std::string_view path) {
    throw std::runtime_error(fmt::format("there is no resource \"{}\"", path));
}

void CallNextFrame(std::function<void()> call) {
    s_nextFrameCalls.push_back(std::move(call));
}

void Advance() {
    // The list is swapped out first: a call that queues another fills the new list, which runs in
    // the next frame.
    for (const auto& call : std::exchange(s_nextFrameCalls, {})) Guarded("resource load", call);
}

void AddCheck(std::function<void()> check) {
    s_checks.push_back(std::move(check));
}

void AddFileCheck(std::string extension, std::function<void(const std::string&)> check) {
    s_fileChecks.push_back({std::move(extension), std::move(check)});
}

std::vector<std::string> RunChecks() {
    std::set<std::string> complaints;
    const auto run = [&](const std::string& prefix, const std::function<void()>& check) {
        try {
            check();
        } catch (const std::exception& error) {
            // An empty prefix matches every message, so plain checks keep their text. A file
            // check's message gets "Scenes/a.xml:" in front unless it already starts with it.
            complaints.insert(std::string_view(error.what()).starts_with(prefix) ? error.what()
                                                                                 : prefix + " " + error.what());
        }
    };
    for (const auto& check : s_checks) run("", check);
    for (const FileCheck& file : s_fileChecks)
        for (const std::string& path : List(file.extension))
            run(path + file.extension + ":", [&] { file.check(path); });
    return {complaints.begin(), complaints.end()};
}

} // namespace engine::Resources
