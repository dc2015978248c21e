/*
 * The file methods wrap Files and turn its std::runtime_error into a log line with an empty or
 * false result. Asynchronous loads run as a routine on the single component that GetInstance
 * provides.
 */
#include "core/resources/ResourceIOTool.h"

#include "core/PersistentObject.h"
#include "core/persistence/FileTool.h"
#include "core/resources/ResourceManager.h"
#include "engine/base/Console.h"
#include "engine/platform/Files.h"

#include <stdexcept>

namespace game {

ResourceIOTool& ResourceIOTool::GetInstance() {
    // Made on first use, and again once the reference has turned null.
    if (!s_instance) s_instance = &CreatePersistentObject("ResourceIO").Add<ResourceIOTool>();
    return *s_instance;
}

// An empty file gives the same result as a failed read; only the log tells them apart.
std::string ResourceIOTool::ReadStringByFile(const std::string& path) {
    try {
        if (const auto text = Files::Read(path)) return std::string(WithoutByteOrderMark(*text));
        Console::Info("path dont exists ! : " + path);
    } catch (const std::runtime_error& error) {
        Console::Info(std::string("Load text fail ! message:") + error.what());
    }
    return "";
}

std::string ResourceIOTool::ReadStringByResource(const std::string& path) {
    // Resource paths carry no extension, so "a/b.txt" is loaded as "a/b".
    const auto asset = ResourceManager::Load<TextAsset>(FileTool::RemoveExpandName(path));
    return asset ? asset->text : "";
}

std::string_view ResourceIOTool::WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    // The result is a view into the given text and must not outlive it.
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

bool ResourceIOTool::WriteStringByFile(const std::string& path, std::string_view content) {
    return CreateFile(path, content);
}

bool ResourceIOTool::CreateFile(const std::string& path, std::string_view bytes) {
    try {
        Files::Write(path, bytes);
        return true;
    } catch (const std::runtime_error& error) {
        Console::Error(std::string("File Create Fail! \n") + error.what());
        return false;
    }
}

void ResourceIOTool::DeleteFile(const std::string& path) {
    if (Files::Exists(path))
        Guarded("DeleteFile", [&] { Files::Remove(path); });
    else
        Console::Info("File:[" + path + "] dont exists");
}

void ResourceIOTool::ResourceLoadAsync(const std::string& path, LoadCallBack callback) {
    GetInstance().StartRoutine(LoadRoutine(path, std::move(callback)));
}

// Path and callback are taken by value because the routine resumes in a later frame, when the
// caller's own may be gone.
Routine ResourceIOTool::LoadRoutine(std::string path, LoadCallBack callback) {
    callback(LoadState{}, nullptr);
    co_await NextFrame();
    // The whole load happens within this one step, and the resource is null when nothing is found
    // at the path.
    callback(LoadState::CompleteState(), ResourceManager::Load(path));
}

} // namespace game
