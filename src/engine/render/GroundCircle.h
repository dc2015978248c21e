#pragma once

// A circle drawn on the ground about its object: a rim with a glow that fades inwards.

#include "engine/base/Math.h"
#include "engine/render/Visual.h"

namespace engine {

class GroundCircle : public Visual {
public:
    static void Describe(Description<GroundCircle>& description);

    void Draw(DrawList& list) const override;

    float radius = 1;    ///< World units, as are the widths.
    float width = 0.16f; ///< Of the rim, whatever the radius.
    float glow = 0.9f;   ///< Of the fade inside the rim.
    int dashes = 0;      ///< 0 gives an unbroken rim.
    Color color;
};

} // namespace engine
