#pragma once

// A tapering streak through the places where its object has just been.

#include "engine/base/Math.h"
#include "engine/render/Visual.h"

namespace engine {

class Trail : public Visual {
public:
    static void Describe(Description<Trail>& description);

    /// Forgets where it has been, so that a reused object draws no streak from its last place.
    void Clear() { m_points.clear(); }
    int PointCount() const { return static_cast<int>(m_points.size()); }

    void Draw(DrawList& list) const override;

    float time = 0.15f; ///< Seconds for which a place is remembered.
    float width = 0.2f; ///< At the head, in world units.
    Color color;
    Color endColor = kWhite.WithAlpha(0);
    bool additive = false;

protected:
    void OnEnable() override;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    void OnFrame() override { Record(); }
    void Record();

    std::vector<Point> m_points; ///< Oldest first.
};

} // namespace engine
