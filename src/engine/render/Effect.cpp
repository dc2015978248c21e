/*
 * Plays layered effects in the world without simulating them. Markup elements become layers that
 * are shared and never changed; a playback adds only a start time and a seed, and each draw asks
 * the layers still running and in view for their pieces at the current age. Mesh layers go to the
 * draw list as meshes, the others as triangles. An age means something only after a restart, which
 * enabling the object brings about.
 */
#include "engine/render/Effect.h"

#include "engine/render/DrawList.h"
#include "engine/render/EffectLayer.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

#include <map>

namespace engine {
namespace {

/// Meshes take the piece's colour where they are painted "team".
void DrawMeshes(DrawList& list, const EffectLayer& layer, std::span<const EffectLayer::Piece> pieces,
                const Mat4& world) {
    for (const EffectLayer::Piece& piece : pieces) {
        const Quat heading = layer.align ? LookRotation(piece.velocity) : kNoRotation;
        // Aligned pieces roll about their line of flight; the others turn about the upright axis.
        const Quat turn = heading * AngleAxis(piece.angle, layer.align ? kForward : kUp);
        const Skin skin{piece.color, piece.color};
        list.AddMesh(*layer.mesh, world * Compose(piece.position, turn, piece.size * Vec3(1, layer.aspect, 1)),
                     {&skin});
    }
}

} // namespace

void EffectPlayback::AddLayer(const MarkupNode& node) {
    // Every copy of a template shares the layers read from it.
    static std::map<const MarkupNode*, EffectLayer> layers;
    // A layer is built only the first time its node is seen. Map entries keep their address as
    // more are added, so the stored pointer stays good.
    m_layers.push_back(&layers.try_emplace(&node, node).first->second);
}

void EffectPlayback::Restart() {
    static unsigned playings = 0;
    m_start = Time::PreciseNow();
    m_seed = ++playings;
}

float EffectPlayback::Age() const {
    return static_cast<float>(Time::PreciseNow() - m_start);
}

unsigned EffectPlayback::Seed(std::size_t layer) const {
    // With 3 layers, playing 2 gives seeds 6, 7 and 8, and playing 3 goes on with 9, 10 and 11.
    return m_seed * static_cast<unsigned>(m_layers.size()) + static_cast<unsigned>(layer);
}

void Effect::Describe(Description<Effect>& description) {
    description.Extends<Visual>();
    description.Field("tint", &Effect::tint);
    for (const char* tag : {"particles", "ring", "meshes"}) description.Content(tag, &Effect::AddLayer);
}

void Effect::OnEnable() {
    Visual::OnEnable();
    Restart();
}

void Effect::Draw(DrawList& list) const {
    const View& view = list.GetView();
    const Mat4 world = Owner().WorldMatrix();
    const float scale = LargestScale(world), pixelsPerUnit = view.pixelsPerUnit * scale;
    const float density = list.Quality().effectDensity;
    for (std::size_t index = 0; index < m_playback.Layers().size(); ++index) {
        const EffectLayer& layer = *m_playback.Layers()[index];
        // The reach is in the effect's own units, hence the scale; the fourth column of the matrix
        // is the effect's origin in the world.
        if (layer.IsOver(m_playback.Age()) || !view.Sees(world[3], layer.reach * scale)) continue;
        const auto pieces = layer.Pieces({m_playback.Age(), m_playback.Seed(index), tint, false, density});
        if (layer.mesh) {
            DrawMeshes(list, layer, pieces, world);
        } else if (!pieces.empty()) {
            const FlatStyle style{layer.plane, sortingOrder, static_cast<int>(index), &layer.Texture(pixelsPerUnit),
                                  layer.mode};
            layer.Append(list.Triangles(style), pieces, view.toPixels * world, pixelsPerUnit);
        }
    }
}

} // namespace engine
