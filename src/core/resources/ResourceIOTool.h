#pragma once

// Reads and writes whole files on the device, reporting failures in the log and never throwing, and runs asynchronous
// resource loads on a persistent object of its own.

#include "core/resources/LoadState.h"
#include "engine/scene/Component.h"

namespace game {

class ResourceIOTool : public Component {
public:
    static ResourceIOTool& GetInstance();

    /// Empty when the file is missing or cannot be read.
    static std::string ReadStringByFile(const std::string& path);
    /// The text resource at the path less its extension; empty when there is none.
    static std::string ReadStringByResource(const std::string& path);
    static std::string_view WithoutByteOrderMark(std::string_view text);

    /// Both replace the whole file or leave it as it was, and return which.
    static bool WriteStringByFile(const std::string& path, std::string_view content);
    static bool CreateFile(const std::string& path, std::string_view bytes);
    static void DeleteFile(const std::string& path);

    /// Calls back at once and then every frame; only the last call is done and carries the resource.
    static void ResourceLoadAsync(const std::string& path, LoadCallBack callback);

private:
    static Routine LoadRoutine(std::string path, LoadCallBack callback);

    static inline Ref<ResourceIOTool> s_instance;
};

} // namespace game
