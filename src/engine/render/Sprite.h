#pragma once

// A picture in the world, such as a life bar or a star over a head.

#include "engine/base/Math.h"
#include "engine/render/Visual.h"

#include <memory>

namespace engine {

class Picture;

class Sprite : public Visual {
public:
    static void Describe(Description<Sprite>& description);

    void Draw(DrawList& list) const override;

    std::shared_ptr<const Picture> image; ///< None gives a plain rectangle.
    Vec2 size{1};                         ///< World units.
    Vec2 pivot{0.5f};                     ///< The point, 0 to 1, that lies at the object.
    Color color;
    float slice = 0; ///< The width of the picture, in its own units, that keeps its shape at either end.
    Plane plane = Plane::Screen;
};

} // namespace engine
