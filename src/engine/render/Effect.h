#pragma once

// Particles, rings and flying meshes in the world. It plays from the moment its object becomes active, and remembers
// only when that was: every piece is worked out from its age when it is drawn.

#include "engine/base/Math.h"
#include "engine/render/Visual.h"

namespace engine {

struct EffectLayer;
struct MarkupNode;

/// The layers of one effect, and its clock.
class EffectPlayback {
public:
    /// Takes a `<particles>`, `<ring>` or `<meshes>` element.
    void AddLayer(const MarkupNode& node);
    void Restart();

    const std::vector<const EffectLayer*>& Layers() const { return m_layers; }
    /// Scaled seconds since the start.
    float Age() const;
    /// Differs from one layer to the next, and from one playing to the next.
    unsigned Seed(std::size_t layer) const;

private:
    std::vector<const EffectLayer*> m_layers;
    double m_start = 0;
    unsigned m_seed = 0;
};

class Effect : public Visual {
public:
    static void Describe(Description<Effect>& description);

    void Restart() { m_playback.Restart(); }
    void Draw(DrawList& list) const override;

    Color tint; ///< Multiplies the colour of every piece.

protected:
    void OnEnable() override;

private:
    void AddLayer(const MarkupNode& node) { m_playback.AddLayer(node); }

    EffectPlayback m_playback;
};

} // namespace engine
