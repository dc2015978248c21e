#pragma once

// Draws a picture, or a plain rectangle, in its box.

#include "engine/base/Enum.h"
#include "engine/gui/Box.h"
#include "engine/gui/Graphic.h"
#include "engine/render/Picture.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(ImageMode, Stretch, Contain, Cover, Tile)
/// The side that a partly filled image grows from, or the way that it sweeps from the top.
BOOST_DEFINE_ENUM_CLASS(ImageFill, None, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

class Image : public Graphic, public Measurable {
public:
    static void Describe(Description<Image>& description);

    const PicturePtr& GetPicture() const { return m_picture; }
    void SetPicture(PicturePtr picture);
    /// By resource path; throws when there is no such picture. The empty path is none.
    void LoadPicture(std::string_view path);
    /// Gives the box the picture's own size.
    void SetNativeSize();

    float FillAmount() const { return m_amount; }
    /// Limited to 0..1.
    void SetFillAmount(float amount);

    /// Neither sliced, tiled nor filled.
    bool IsSimple() const;
    /// In the object's own units, after the mesh modifiers beside it.
    std::vector<Vertex2D> BuildMesh() const;

    void Draw(const DrawContext& context) override;
    std::optional<float> PreferredWidth(std::optional<float> height) const override;
    std::optional<float> PreferredHeight(float width) const override;
    int MeasurePriority() const override { return -1; }

    ImageMode mode = ImageMode::Stretch;
    ImageFill fill = ImageFill::None;
    PaintMode paint = PaintMode::Normal;
    bool solid = false; ///< Without a picture, whether it draws a plain rectangle.

private:
    Insets Borders() const;
    bool KeepsShape() const;
    void AddShape(std::vector<Vertex2D>& triangles, Rect area) const;

    PicturePtr m_picture;
    std::optional<Insets> m_slice; ///< In place of the picture's own borders.
    float m_amount = 1;
};

} // namespace engine
