#pragma once

// Beside a simple image: draws its picture in the left half, the bottom half or the bottom left quarter of the box, and
// mirror images in the rest.

#include "core/Game.h"
#include "engine/gui/Box.h"
#include "engine/gui/Graphic.h"

#include <boost/describe/enum.hpp>

namespace game {

BOOST_DEFINE_ENUM_CLASS(MirrorModeType, Horizontal, Vertical, Quad)

class UIImageMirror : public Component, public MeshModifier, public Measurable {
public:
    static void Describe(Description<UIImageMirror>& description);

    void ModifyMesh(std::vector<Vertex2D>& triangles) override;
    std::optional<float> PreferredWidth(std::optional<float>) const override { return PreferredSize().x; }
    std::optional<float> PreferredHeight(float) const override { return PreferredSize().y; }

    MirrorModeType mirrorMode = MirrorModeType::Horizontal;

private:
    /// How many times the picture appears along each axis.
    glm::ivec2 Copies() const;
    Vec2 PreferredSize() const;
};

} // namespace game
