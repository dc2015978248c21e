#pragma once

// The walkable part of a level piece of ground: rectangles of floor with the footprints of obstacles cut out.

#include "engine/physics/Shape.h"

#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

struct NavLayout {
    /// Seen from above, as (x, z).
    std::vector<Rect> floors;
    std::vector<Shape> obstacles;
    /// The height of all floors.
    float level = 0;
    /// How far walkers keep from obstacles and from the rim, in world units.
    float clearance = 0.5f;
};

class NavMesh {
public:
    /// A point of the mesh with the polygon that holds it.
    struct Spot {
        Vec3 position{0};
        unsigned polygon = 0;
    };

    /// Bakes the mesh; throws when nothing is walkable.
    explicit NavMesh(const NavLayout& layout);
    ~NavMesh();

    /// The nearest walkable point, if there is one within the distance.
    std::optional<Spot> Nearest(Vec3 point, float maxDistance) const;
    /// The nearest walkable point, however far away.
    Spot Nearest(Vec3 point) const;
    /// Whether a straight walk from the spot reaches the point, seen from above.
    bool IsClearLine(const Spot& from, Vec3 to) const;

    dtNavMesh& Polygons() const { return *m_polygons; }
    dtNavMeshQuery& Query() const { return *m_query; }
    /// Every polygon at its plain cost: the only filter that walkers use.
    static const dtQueryFilter& Filter();

private:
    std::unique_ptr<dtNavMesh> m_polygons;
    std::unique_ptr<dtNavMeshQuery> m_query;
};

} // namespace engine
