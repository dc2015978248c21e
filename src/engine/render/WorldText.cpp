#include "engine/render/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

constexpr float kOutline = 0.14f; ///< Ems: bold enough to hold a number apart from a crowd of its own colour.
constexpr float kBaseline = Font::kLineHeight / 2 - Font::kAscent;

} // namespace

void WorldText::Describe(Description<WorldText>& description) {
    description.Extends<Visual>();
    description.Field("text", &WorldText::text);
    description.Field("height", &WorldText::height);
    description.Field("color", &WorldText::color);
    description.Field("outline-color", &WorldText::outlineColor);
}

void WorldText::Draw(DrawList& list) const {
    const View& view = list.GetView();
    const Mat4 world = Owner().WorldMatrix();
    const float em = height * LargestScale(world);
    if (em <= 0 || color.a <= 0 || !view.Sees(world[3], em * static_cast<float>(text.size()))) return;

    const Font& font = Font::Get(FontFace::Display);
    const std::u32string characters = DecodeUtf8(text);
    float width = 0;
    for (const char32_t character : characters) width += font.Advance(character);

    const Patch patch = PatchAt(view.toPixels, em * view.pixelsPerUnit, world[3], Plane::Screen);
    for (const auto& [outline, paint] : {std::pair{kOutline, outlineColor * kWhite.WithAlpha(color.a)}, {0.f, color}}) {
        Vec2 pen(-width / 2, kBaseline);
        for (const char32_t character : characters) {
            // Sized without the object's scale, so that a number that pops up is not rasterised anew in each frame.
            const Glyph glyph = font.Rasterize(character, height * view.pixelsPerUnit, outline);
            if (glyph.texture)
                AppendQuad(list.Triangles({Plane::Screen, sortingOrder, 0, glyph.texture}), patch,
                           Rect::FromCorners(pen + glyph.bounds.Min(), pen + glyph.bounds.Max()), paint, glyph.uv);
            pen.x += font.Advance(character);
        }
    }
}

} // namespace engine
