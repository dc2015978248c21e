/*
 * Turns a picture or a plain colour into triangles that fill the object's box, and reports the
 * picture's size to layout. Draw builds the mesh anew each time: AddShape picks one of four
 * builders from the mode, the fill and the borders, then mesh modifiers on the same object rewrite
 * the result. The borders also decide whether the picture keeps its proportions, on which the
 * preferred sizes depend.
 */
#include "engine/gui/Image.h"

#include "engine/gui/ImageMesh.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

/// The share of a rectangle that a fill from one side leaves.
Rect FilledPart(const Rect& rect, ImageFill fill, float amount) {
    // Works in shares of the rectangle. At 0.25 and a width of 200, Left keeps x from 0 to 50 and
    // Right keeps 150 to 200. None and the two sweeps leave the whole.
    Vec2 min(0), max(1);
    if (fill == ImageFill::Left) max.x = amount;
    if (fill == ImageFill::Right) min.x = 1 - amount;
    if (fill == ImageFill::Bottom) max.y = amount;
    if (fill == ImageFill::Top) min.y = 1 - amount;
    return Rect::FromCorners(rect.Min() + rect.Size() * min, rect.Min() + rect.Size() * max);
}

/// The largest rectangle of that shape in the middle of `rect`.
Rect Inscribe(const Rect& rect, Vec2 shape) {
    // A square shape of 50 in a 200 by 100 rectangle is scaled by min(4, 2) = 2 and becomes 100 by
    // 100.
    const Vec2 half = shape * std::min(rect.width / shape.x, rect.height / shape.y) / 2.f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

} // namespace

void Image::Describe(Description<Image>& d) {
    d.Property("image", &Image::LoadPicture);
    d.Property("color", [](Image& image, std::string_view text) {
        ReadValue(text, image.color);
        // A colour without a picture asks for a plain rectangle. A picture set later clears the
        // flag, so the order of the two does not matter.
        image.solid = !image.m_picture;
    });
    d.Field("slice", &Image::m_slice);
    d.Field("mode", &Image::mode);
    d.Field("fill", &Image::fill);
    d.Property("amount", &Image::SetFillAmount);
    d.Property("additive", [](Image& image, std::string_view text) {
        bool additive = false;
        ReadValue(text, additive);
        image.paint = additive ? PaintMode::Additive : PaintMode::Normal;
    });
}

void Image::SetPicture(PicturePtr picture) {
    if (picture == m_picture) return;
    m_picture = std::move(picture);
    solid = false;
    InvalidateLayout();
}

void Image::LoadPicture(std::string_view path) {
    SetPicture(path.empty() ? nullptr : Resources::Require<Picture>(path));
}

void Image::SetNativeSize() {
    if (m_picture) Owner().Require<Box>().SetSize(m_picture->Size());
}

void Image::SetFillAmount(float amount) {
    // NaN, as from 0 / 0, counts as empty.
    m_amount = std::isnan(amount) ? 0 : Clamp01(amount);
}

Insets Image::Borders() const {
    if (!m_picture || mode != ImageMode::Stretch) return {};
    const SliceBorders& own = m_picture->Slice();
    return m_slice.value_or(Insets{own.top, own.right, own.bottom, own.left});
}

bool Image::KeepsShape() const {
    return mode != ImageMode::Tile && Borders() == Insets{};
}

bool Image::IsSimple() const {
    return KeepsShape() && fill == ImageFill::None;
}

void Image::AddShape(Triangles& triangles, Rect area) const {
    Rect uv = kWholePicture;
    if (m_picture && mode == ImageMode::Contain) area = Inscribe(area, m_picture->Size());
    // Cover crops the picture, not the box: a 100 by 100 picture in a 200 by 100 area gives the
    // shape (2, 1), so the middle half of its height shows at full width.
    if (m_picture && mode == ImageMode::Cover) uv = Inscribe(uv, area.Size() / m_picture->Size());

    const Rect part = FilledPart(area, fill, m_amount);
    if (fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise)
        AddSweep(triangles, area, m_amount, fill == ImageFill::Clockwise);
    else if (part.IsEmpty())
        return;
    else if (m_picture && mode == ImageMode::Tile)
        AddTiled(triangles, part, m_picture->Size());
    else if (Borders() != Insets{})
        AddSliced(triangles, part, m_picture->Size(), Borders());
    else
        AddQuad(triangles, part, FilledPart(uv, fill, m_amount));
}

Triangles Image::BuildMesh() const {
    Triangles triangles;
    const Rect area = Owner().Require<Box>().LocalRect();
    if ((!m_picture && !solid) || area.IsEmpty()) return triangles;
    AddShape(triangles, area);
    for (const auto& component : Owner().Components())
        if (auto* modifier = dynamic_cast<MeshModifier*>(component.get()); modifier && component->IsRunning())
            modifier->ModifyMesh(triangles);
    return triangles;
}

void Image::Draw(const DrawContext& context) {
    Triangles triangles = BuildMesh();
    if (!triangles.empty()) context.Paint(m_picture.get(), triangles, paint);
}

std::optional<float> Image::PreferredWidth(std::optional<float> height) const {
    if (!m_picture) return std::nullopt;
    const Vec2 size = m_picture->Size();
    // A 200 by 100 picture at height 50 asks for a width of 100. Sliced and tiled ones can stretch
    // or repeat, so they ask for the picture's own width.
    return height && KeepsShape() ? size.x * *height / size.y : size.x;
}

std::optional<float> Image::PreferredHeight(float width) const {
    if (!m_picture) return std::nullopt;
    const Vec2 size = m_picture->Size();
    return KeepsShape() ? size.y * width / size.x : size.y;
}

} // namespace engine
