#pragma once

// The root of an interface: a box as large as the screen, in units that keep the design size in view. Inside another
// canvas it is an ordinary box whose contents are drawn at an order of their own, unclipped.

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {

class Box;

/// Whether at least, or at most, the design size is in view.
BOOST_DEFINE_ENUM_CLASS(ScreenMatch, Expand, Shrink)

class Canvas : public Component {
public:
    static constexpr Vec2 kDesignSize{720, 1280};
    static constexpr float kUnitsPerWorldUnit = 128;

    static void Describe(Description<Canvas>& description);
    /// The outermost canvas that holds the object, if any.
    static Canvas* RootOf(const Object& object);

    bool IsRoot() const;
    float PixelsPerUnit() const;
    /// The screen in canvas units.
    Vec2 ViewSize() const;
    /// From the canvas's own units to screen pixels.
    Mat4 ToScreen() const;

    ScreenMatch match = ScreenMatch::Expand;
    int order = 0;               ///< Higher draws later and takes touches first.
    bool overrideSorting = true; ///< Whether `order` counts inside another canvas.
    bool staysClipped = false;   ///< Whether the boxes around it clip it all the same.

protected:
    void OnAlive() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// An active object of the interface as it lies on the screen.
struct PlacedObject {
    Object* object = nullptr;
    Box* box = nullptr;       ///< Null for an object without one.
    Mat4 toScreen{1};         ///< From its own units to pixels.
    std::optional<Rect> clip; ///< Pixels.
    float opacity = 1;
    int order = 0;
};

/// Every active object of every canvas, in drawing order. Good until objects are next destroyed.
std::vector<PlacedObject> PlaceInterface();

/// From an object's own units to screen pixels.
Mat4 LocalToScreen(const Object& object);
/// The upright bounds of a rectangle after a transformation.
Rect Bounds(const Mat4& transform, const Rect& rect);
inline Vec2 Apply(const Mat4& transform, Vec2 point) {
    return Vec2(transform * Vec4(point, 0, 1));
}
/// The point that `transform` takes to `point`, both in the plane; none where it has flattened the plane to a line.
std::optional<Vec2> Unapply(const Mat4& transform, Vec2 point);

} // namespace engine
