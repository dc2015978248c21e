#pragma once

// Particles and rings inside a canvas, in canvas units about the box's pivot. It plays from the moment its object
// becomes active, and is ordered, faded and clipped as an image is.

#include "engine/gui/Graphic.h"
#include "engine/render/Effect.h"

namespace engine {

class EffectGraphic : public Graphic {
public:
    static void Describe(Description<EffectGraphic>& description);

    void Restart() { m_playback.Restart(); }
    void Draw(const DrawContext& context) override;

protected:
    void OnEnable() override { Restart(); }

private:
    void AddLayer(const MarkupNode& node) { m_playback.AddLayer(node); }

    EffectPlayback m_playback;
};

} // namespace engine
