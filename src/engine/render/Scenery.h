#pragma once

// Ground and props that never move. They are no objects: one component holds them all and draws those in view.

#include "engine/render/Skin.h"
#include "engine/render/Visual.h"

#include <optional>

namespace engine {

class Mesh;
struct MarkupNode;

class Scenery : public Visual {
public:
    struct Prop {
        std::shared_ptr<const Mesh> mesh;
        Mat4 placement;
        std::optional<Skin> skin;
        bool isGround;
    };

    static void Describe(Description<Scenery>& description);

    const std::vector<Prop>& Props() const { return m_props; }
    void Draw(DrawList& list) const override;

private:
    /// A circle of ground that scattering leaves alone.
    struct Taken {
        Vec3 center;
        float radius;
    };

    void AddGround(const MarkupNode& node);
    void AddProp(const MarkupNode& node);
    void AddClearing(const MarkupNode& node);
    void Scatter(const MarkupNode& node);
    bool IsFree(Vec3 point, float radius) const;

    std::vector<Prop> m_props;
    std::vector<Taken> m_taken;
};

} // namespace engine
