/*
 * Draws the layers of an effect playback as interface triangles, all at the playback's age and
 * each with its own seed. Markup nodes add the layers, and enabling the object restarts the
 * playback.
 */
#include "engine/gui/EffectGraphic.h"

#include "engine/render/EffectLayer.h"
#include "engine/scene/Description.h"

namespace engine {

void EffectGraphic::Describe(Description<EffectGraphic>& description) {
    description.Field("tint", &EffectGraphic::color);
    for (const char* tag : {"particles", "ring"}) description.Content(tag, &EffectGraphic::AddLayer);
}

void EffectGraphic::Draw(const DrawContext& context) {
    for (std::size_t index = 0; index < m_playback.Layers().size(); ++index) {
        const EffectLayer& layer = *m_playback.Layers()[index];
        const auto pieces = layer.Pieces({m_playback.Age(), m_playback.Seed(index), context.tint, true});
        if (pieces.empty()) continue;
        std::vector<Vertex2D> triangles;
        // The layer gets the matrix and the tint itself, so this goes straight to the painter;
        // Paint would apply both again.
        layer.Append(triangles, pieces, context.toScreen, context.PixelsPerUnit());
        context.painter.Draw(layer.Texture(context.PixelsPerUnit()), triangles, layer.mode);
    }
}

} // namespace engine
