/*
 * Typed loads go to Resources, while the untyped Load tries one type after another until something
 * is found.
 */
#include "core/resources/ResourceManager.h"

#include "core/resources/ResourceIOTool.h"
#include "engine/render/Picture.h"
#include "engine/scene/Markup.h"

namespace game {

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& path) {
    // When both files exist, the ".txt" one wins.
    for (const char* extension : {".txt", ".json"})
        if (const auto text = Resources::ReadFile(path + extension))
            return std::make_shared<TextAsset>(TextAsset{std::string(ResourceIOTool::WithoutByteOrderMark(*text))});
    return nullptr;
}

// Markup wins over a picture and a picture over text at the same path. The result does not tell
// its type, so the caller has to know it.
Resource ResourceManager::Load(const std::string& path) {
    if (auto markup = Load<Markup>(path)) return markup;
    if (auto picture = Load<Picture>(path)) return picture;
    return Load<TextAsset>(path);
}

std::string ResourceManager::ReadTextFile(const std::string& textName) {
    const auto asset = Load<TextAsset>(textName);
    if (!asset) throw std::runtime_error("ReadTextFile not find " + textName);
    return asset->text;
}

void ResourceManager::LoadAsync(const std::string& path, LoadCallBack callBack) {
    ResourceIOTool::ResourceLoadAsync(path, std::move(callBack));
}

ResLoadLocation ResourceManager::GetLoadType(ResLoadLocation loadType) {
    // Under the default setting a request for Persistent gives Resource; under any other setting
    // it stays Persistent.
    return m_gameLoadType == ResLoadLocation::Resource ? ResLoadLocation::Resource : loadType;
}

} // namespace game
