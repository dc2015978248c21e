/*
 * Folds an image's triangles into one half or quarter of its box and appends mirrored copies for
 * the rest. `Copies` turns the mode into a count per axis, which both the mesh and the preferred
 * size use; a 200 by 100 picture in `Quad` mode asks for 400 by 200.
 */
#include "ui/widgets/UIImageMirror.h"

#include "engine/gui/Image.h"
#include "engine/scene/Description.h"

namespace game {

void UIImageMirror::Describe(Description<UIImageMirror>& d) {
    d.Field("mirrorMode", &UIImageMirror::mirrorMode);
}

glm::ivec2 UIImageMirror::Copies() const {
    return {mirrorMode == MirrorModeType::Vertical ? 1 : 2, mirrorMode == MirrorModeType::Horizontal ? 1 : 2};
}

Vec2 UIImageMirror::PreferredSize() const {
    const Image* image = Owner().Get<Image>();
    return image && image->GetPicture() ? image->GetPicture()->Size() * Vec2(Copies()) : Vec2(0);
}

void UIImageMirror::ModifyMesh(std::vector<Vertex2D>& triangles) {
    if (!Owner().Require<Image>().IsSimple()) return;
    const Rect rect = Owner().Require<Box>().LocalRect();
    const glm::ivec2 copies = Copies();
    triangles.reserve(triangles.size() * copies.x * copies.y);
    for (const int axis : {kHorizontal, kVertical}) {
        if (copies[axis] == 1) continue;
        // The count is taken before the list grows, so copies are not copied again on this axis.
        // The second axis of `Quad` does see them, which makes four. In a box from 0 to 100, x 100
        // goes to 50 in both halves, and x 0 to 0 and 100.
        for (size_t i = 0, count = triangles.size(); i < count; ++i) {
            const float inwards = (triangles[i].position - rect.Min())[axis] / 2;
            triangles.push_back(triangles[i]);
            triangles[i].position[axis] = rect.Min()[axis] + inwards;
            triangles.back().position[axis] = rect.Max()[axis] - inwards;
        }
    }
}

} // namespace game
