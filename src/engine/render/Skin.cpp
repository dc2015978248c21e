/*
 * Finds the colours that repaint a model. A skin's path is split at its last underscore into a
 * family and a number, which are looked up in a list found by walking up the folders, while an
 * overlay is read from a resource of its own. Both loaders return null when there is nothing to
 * load.
 */
#include "engine/render/Skin.h"

#include "engine/scene/Markup.h"

#include <cmath>

namespace engine {
namespace {

// `number` counts from 1, so 3 picks the third child; 0 or a number past the end gives null.
std::shared_ptr<Skin> FindSkin(const MarkupNode& list, std::string_view family, int number) {
    const auto families = list.Require<std::vector<std::string>>("families");
    if (std::find(families.begin(), families.end(), family) == families.end()) return nullptr;
    if (number < 1 || number > static_cast<int>(list.children.size())) return nullptr;
    const MarkupNode& entry = list.children[static_cast<std::size_t>(number - 1)];
    return std::make_shared<Skin>(Skin{entry.Require<Color>("team"), entry.Require<Color>("trim")});
}

constexpr float kPaleFrom = 0.45f;

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

} // namespace

float RelativeLuminance(const Color& color) {
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

bool IsPale(const Color& color) {
    return RelativeLuminance(color) >= kPaleFrom;
}

std::shared_ptr<Skin> Skin::Load(const std::string& path) {
    const std::size_t underscore = path.rfind('_');
    if (underscore == std::string::npos) return nullptr;
    const std::optional<int> number = TryParse<int>(path.substr(underscore + 1));
    // For "a/b/c_3" this tries "a/b/skins" with family "c", then "a/skins" with family "b/c". The
    // first list found decides, even if it lacks the family.
    for (std::size_t slash = path.rfind('/', underscore); number && slash != std::string::npos && slash > 0;
         slash = path.rfind('/', slash - 1)) {
        if (const auto list = Resources::Load<Markup>(path.substr(0, slash) + "/skins"))
            return FindSkin(list->root, path.substr(slash + 1, underscore - slash - 1), *number);
    }
    return nullptr;
}

std::shared_ptr<Overlay> Overlay::Load(const std::string& path) {
    const auto markup = Resources::Load<Markup>(path);
    if (!markup) return nullptr;
    const MarkupNode& node = markup->root;
    node.AllowOnly("color gain");
    // `allPower` keeps its default of 0, so a loaded overlay hides nothing until its user raises
    // it.
    return std::make_shared<Overlay>(Overlay{.name = path.substr(path.rfind('/') + 1),
                                             .innerColor = node.Require<Color>("color"),
                                             .gain = node.Require<float>("gain")});
}

} // namespace engine
