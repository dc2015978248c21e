#include "playtest/Gallery.h"

#include "core/Game.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Scenes.h"
#include "playtest/Script.h"

#include <fmt/format.h>

namespace game::playtest {
namespace {

/// Which object of the showroom holds each kind of template, and how long it runs before its picture is taken.
struct Exhibit {
    std::string_view rootTag;
    const char* holder;
    float seconds;
};

constexpr std::array kExhibits{Exhibit{"model", "Pedestal", 0.3f}, Exhibit{"effect", "Pedestal", 0.2f},
                               Exhibit{"window", "Canvas", 0.5f}};
constexpr std::string_view kSceneFolder = "Scenes/";

} // namespace

void WriteGallery(const std::string& folder) {
    for (const std::string& path : Resources::List(".xml")) {
        const auto markup = Resources::Require<Markup>(path);
        const auto exhibit = std::ranges::find(kExhibits, markup->root.tag, &Exhibit::rootTag);
        if (path.starts_with(kSceneFolder)) {
            Scenes::LoadNow(path.substr(kSceneFolder.size()));
            RunFor(1);
        } else if (exhibit != kExhibits.end() && !markup->isPiece) {
            Scenes::LoadNow("Showroom");
            Instantiate(path, Object::Find(exhibit->holder));
            RunFor(exhibit->seconds);
        } else {
            continue;
        }
        Renderer::SaveScreenshot(fmt::format("{}/{}.png", folder, ReplaceAll(path, "/", "-")));
    }
}

} // namespace game::playtest
