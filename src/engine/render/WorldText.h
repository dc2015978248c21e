#pragma once

// One outlined line in the display face, centred on its object and facing the screen.

#include "engine/base/Math.h"
#include "engine/render/Visual.h"

namespace engine {

class WorldText : public Visual {
public:
    static void Describe(Description<WorldText>& description);

    void Draw(DrawList& list) const override;

    std::string text;
    float height = 0.7f; ///< World units to the em.
    Color color;         ///< Its alpha fades the outline too.
    Color outlineColor = kBlack;
};

} // namespace engine
