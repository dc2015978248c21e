/*
 * Draws a picture or plain rectangle as one quad, or as three when its ends must keep their shape
 * while the middle stretches. Draw skips what the view can't see, asks the draw list for a batch
 * of triangles and appends to it.
 */
#include "engine/render/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/scene/Description.h"

namespace engine {

void Sprite::Describe(Description<Sprite>& description) {
    description.Extends<Visual>();
    description.Field("image", &Sprite::image);
    description.Field("size", &Sprite::size);
    description.Field("pivot", &Sprite::pivot);
    description.Field("color", &Sprite::color);
    description.Field("slice", &Sprite::slice);
    description.Field("plane", &Sprite::plane);
}

void Sprite::Draw(DrawList& list) const {
    const View& view = list.GetView();
    const Mat4 world = Owner().WorldMatrix();
    const float scale = LargestScale(world);
    // With a pivot from 0 to 1 no corner is farther from the object than the diagonal, so the test
    // holds for any pivot.
    if (size.x <= 0 || size.y <= 0 || !view.Sees(world[3], Length(size) * scale)) return;

    const Patch patch = PatchAt(view.toPixels * world, view.pixelsPerUnit * scale, Vec3(0), plane);
    const Rect area = Rect::FromCorners(-pivot * size, (1.f - pivot) * size);
    // The height decides the sharpness, since the width of a bar changes all the time.
    const float naturalWidth = image ? size.y * image->Size().x / image->Size().y : 0;
    std::vector<Vertex2D>& triangles =
        list.Triangles({plane, sortingOrder, 0, &TextureFor(image.get(), naturalWidth * view.pixelsPerUnit * scale)});
    if (!image || slice <= 0) return AppendQuad(triangles, patch, area, color);

    // A 40 by 10 picture with slice 5, drawn 8 by 1, has a natural width of 4 and ends of 0.125 *
    // 4 = 0.5. On a very narrow bar each end takes half, so they don't overlap.
    const float uvEnd = slice / image->Size().x, end = std::min(uvEnd * naturalWidth, size.x / 2);
    const std::array xs{0.f, end, size.x - end, size.x}, us{0.f, uvEnd, 1 - uvEnd, 1.f};
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        AppendQuad(triangles, patch, {area.x + xs[i], area.y, xs[i + 1] - xs[i], size.y}, color,
                   {us[i], 0, us[i + 1] - us[i], 1});
}

} // namespace engine
