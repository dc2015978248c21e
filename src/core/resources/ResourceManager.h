#pragma once

// Loads the resources that ship with the game, by a path below the resource root without its extension.

#include "core/resources/LoadState.h"
#include "engine/scene/Resources.h"

namespace game {

/// A ".txt" or ".json" resource.
struct TextAsset {
    static std::shared_ptr<TextAsset> Load(const std::string& path);

    std::string text;
};

namespace ResourceManager {

inline ResLoadLocation m_gameLoadType = ResLoadLocation::Resource;

/// Null when there is no such resource.
template <class T>
std::shared_ptr<const T> Load(std::string_view path) {
    return Resources::Load<T>(path);
}
/// The markup, picture or text at the path, whichever is there.
Resource Load(const std::string& path);
/// Throws when there is no such text.
std::string ReadTextFile(const std::string& textName);

/// Calls back at once and then every frame; only the last call is done and carries the resource.
void LoadAsync(const std::string& path, LoadCallBack callBack);
/// Built-in resources stay loaded.
inline void UnLoad(const std::string& /*name*/) {}

ResLoadLocation GetLoadType(ResLoadLocation loadType);

} // namespace ResourceManager
} // namespace game
