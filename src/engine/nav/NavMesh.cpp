/*
 * Bakes rectangles and obstacle footprints into a single Detour tile with Recast, then answers
 * nearest-point and straight-line questions about it. Floors become voxels, obstacles are cut out,
 * the edges are eroded, and the rest is traced into polygons. Any failing step throws out of the
 * constructor, so a finished `NavMesh` has at least one polygon. Baking happens at height 0, and
 * the real level is put in at the end.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <array>
#include <cfloat>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kCellSize = 1 / 3.f;
constexpr float kCellHeight = 0.2f;
// Ten cells of 0.2 make 2 units of headroom, which is also the height of the voxel field.
constexpr int kHeadroomCells = 10;
constexpr int kClimbCells = 2;
/// Pockets of fewer cells, shut in between obstacles, are dropped so that nobody is placed there.
constexpr int kLeastRegionCells = 400;
// Regions below this size are merged into a neighbour where possible. At nine cells to the square
// unit, 1600 cells are about 178 square units.
constexpr int kMergedRegionCells = 1600;
// Outlines may stray from the voxel edge by this many cells, here about 0.37 units.
constexpr float kOutlineErrorCells = 1.1f;
constexpr int kLongestEdgeCells = 48;
// Limits how far one path search can spread. A search that runs out of nodes gives a path to the
// best polygon it reached.
constexpr int kSearchNodes = 2048;
constexpr unsigned short kWalkable = 1;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked");
}

Rect Bounds(const std::vector<Rect>& floors) {
    // Must come first, as `front` needs at least one floor.
    Require(!floors.empty());
    Rect all = floors.front();
    for (const Rect& floor : floors)
        all = Rect::FromCorners(glm::min(all.Min(), floor.Min()), glm::max(all.Max(), floor.Max()));
    return all;
}

void RasterizeFloors(rcContext& context, const NavLayout& layout, rcHeightfield& field) {
    const Rect bounds = Bounds(layout.floors);
    const Vec3 min = AtHeight(bounds.Min(), 0);
    const Vec3 max = AtHeight(bounds.Max(), kHeadroomCells * kCellHeight);
    int width = 0, depth = 0;
    rcCalcGridSize(&min.x, &max.x, kCellSize, &width, &depth);
    Require(rcCreateHeightfield(&context, field, width, depth, &min.x, &max.x, kCellSize, kCellHeight));
    for (const Rect& floor : layout.floors) {
        const Vec3 a = AtHeight(floor.Min(), 0), c = AtHeight(floor.Max(), 0);
        // The corners a, b, c and d go round the rectangle, and the two triangles share the
        // diagonal from a to c. Overlapping floors simply fill the same voxels.
        const Vec3 b{a.x, 0, c.z}, d{c.x, 0, a.z};
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, RC_WALKABLE_AREA, field) &&
                rcRasterizeTriangle(&context, &a.x, &c.x, &d.x, RC_WALKABLE_AREA, field));
    }
}

void CutOut(rcContext& context, const Shape& obstacle, rcCompactHeightfield& field) {
    // The cut spans the full height of the field, so an obstacle's own height plays no part, only
    // its footprint.
    const float bottom = field.bmin[1], top = field.bmax[1];
    if (obstacle.IsRound()) {
        const Vec3 base = AtHeight(OnGround(obstacle.center), bottom);
        rcMarkCylinderArea(&context, &base.x, obstacle.radius, top - bottom, RC_NULL_AREA, field);
        return;
    }
    const Vec3 x = AtHeight(obstacle.axis, 0) * obstacle.extents.x;
    const Vec3 z = AtHeight(obstacle.CrossAxis(), 0) * obstacle.extents.z;
    const Vec3 center = obstacle.center;
    // The corners must follow the outline. In any crossing order the shape would not be the convex
    // polygon that Recast expects.
    const std::array corners{center - x - z, center - x + z, center + x + z, center + x - z};
    rcMarkConvexPolyArea(&context, &corners[0].x, corners.size(), bottom, top, RC_NULL_AREA, field);
}

void BuildPolygons(const NavLayout& layout, rcPolyMesh& polygons) {
    rcContext context(false);
    rcHeightfield solid;
    RasterizeFloors(context, layout, solid);
    rcCompactHeightfield open;
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, solid, open));
    // Obstacles are cut out before the erosion, so that the clearance is kept from them as well as
    // from the rim.
    for (const Shape& obstacle : layout.obstacles) CutOut(context, obstacle, open);
    rcContourSet outlines;
    // The clearance is cut down to whole cells: 0.5 / (1/3) is 1.5, so one cell is taken off each
    // edge. The regions need the distance field, and the polygons need the outlines, so the order
    // is fixed.
    Require(rcErodeWalkableArea(&context, static_cast<int>(layout.clearance / kCellSize), open) &&
            rcBuildDistanceField(&context, open) &&
            rcBuildRegions(&context, open, 0, kLeastRegionCells, kMergedRegionCells) &&
            rcBuildContours(&context, open, kOutlineErrorCells, kLongestEdgeCells, outlines) &&
            rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0);
    // A polygon without flags is turned down by Detour's default filter, and no query would find
    // it.
    std::fill_n(polygons.flags, polygons.npolys, kWalkable);
    // Voxels lift a floor by one cell. The ground is level, so every corner goes back to its true height.
    for (int corner = 0; corner < polygons.nverts; ++corner) polygons.verts[corner * 3 + 1] = 0;
    // Corner heights count up from the lower bound, so with all of them at 0 this alone sets the
    // height of the mesh.
    polygons.bmin[1] = layout.level;
    polygons.bmax[1] = layout.level + kCellHeight;
}

} // namespace

NavMesh::NavMesh(const NavLayout& layout)
    : m_polygons(std::make_unique<dtNavMesh>()), m_query(std::make_unique<dtNavMeshQuery>()) {
    rcPolyMesh polygons;
    BuildPolygons(layout, polygons);

    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.walkableHeight = kHeadroomCells * kCellHeight;
    tile.walkableRadius = layout.clearance;
    tile.walkableClimb = kClimbCells * kCellHeight;
    std::copy_n(polygons.bmin, 3, tile.bmin);
    std::copy_n(polygons.bmax, 3, tile.bmax);
    tile.cs = kCellSize;
    tile.ch = kCellHeight;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // `DT_TILE_FREE_DATA` hands the buffer over to `m_polygons`, which frees it. The query keeps a
    // plain pointer to the polygons, so they must be ready before it and outlive it.
    Require(dtCreateNavMeshData(&tile, &data, &size) &&
            dtStatusSucceed(m_polygons->init(data, size, DT_TILE_FREE_DATA)) &&
            dtStatusSucceed(m_query->init(m_polygons.get(), kSearchNodes)));
}

NavMesh::~NavMesh() = default;

const dtQueryFilter& NavMesh::Filter() {
    // Made once: making one sets each of its area costs.
    static const dtQueryFilter filter;
    return filter;
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, float maxDistance) const {
    const dtQueryFilter& filter = Filter();
    const Vec3 extents(maxDistance);
    Spot spot;
    m_query->findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.position.x);
    // Detour searches a box, and this trims it to a ball. With a distance of 2, a point 1.9 away
    // along both x and z lies in the box but is 2.7 away, and is refused. Polygon 0 means that
    // nothing was found.
    if (!spot.polygon || Distance(spot.position, point) > maxDistance) return std::nullopt;
    return spot;
}

NavMesh::Spot NavMesh::Nearest(Vec3 point) const {
    // Nearly every point lies close to the mesh, and a small search is much the cheaper.
    for (const float distance : {2.f, 8.f, 64.f, 1e6f})
        if (const auto spot = Nearest(point, distance)) return *spot;
    throw std::invalid_argument("A point lies nowhere near the navigation mesh");
}

bool NavMesh::IsClearLine(const Spot& from, Vec3 to) const {
    const dtQueryFilter& filter = Filter();
    dtRaycastHit hit{};
    // Detour leaves `t` at `FLT_MAX` when the ray gets to its end without meeting a wall.
    return dtStatusSucceed(m_query->raycast(from.polygon, &from.position.x, &to.x, &filter, 0, &hit)) &&
           hit.t == FLT_MAX;
}

} // namespace engine
