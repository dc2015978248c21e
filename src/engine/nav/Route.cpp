/*
 * Gives a walker the next point to head for, and plans a path only if the straight line is
 * blocked. `Next` first tries to keep the old path through `Follow` and falls back on `Plan`.
 * `m_plannedFor` marks the path as usable; the corridor object itself is kept for reuse.
 */
#include "engine/nav/Route.h"

#include <DetourPathCorridor.h>
#include <array>

namespace engine {
namespace {

constexpr int kLongestPath = 128;
/// How far the destination may move, and the walker be pushed off its path, before a new one is planned.
constexpr float kDestinationSlack = 0.5f;
constexpr float kPositionSlack = 0.1f;
constexpr int kCornersAhead = 4;
/// A corner this near counts as passed if the next one is in sight, so that walkers do not stumble at bends.
constexpr float kCornerCut = 0.6f;

Vec3 ToVec3(const float* values) {
    return {values[0], values[1], values[2]};
}

} // namespace

Route::Route() = default;
Route::~Route() = default;

Route::Leg Route::Next(const NavMesh& mesh, const NavMesh::Spot& from, Vec3 destination) {
    // Flattened to the walker's height, so that distances are measured along the ground.
    destination.y = from.position.y;
    if (mesh.IsClearLine(from, destination)) {
        Forget();
        return {destination, Distance(from.position, destination)};
    }
    if (!Follow(mesh, from, destination)) Plan(mesh, from, destination);

    const dtQueryFilter& filter = NavMesh::Filter();
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags;
    std::array<dtPolyRef, kCornersAhead> polygons;
    const int count =
        m_corridor->findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead, &mesh.Query(), &filter);
    // No corner is left when the walker stands at the end of its path. A remaining distance of 0
    // lets it rest.
    if (count == 0) return {from.position, 0};

    const float toCorner = Distance(from.position, corners[0]);
    const bool cutsCorner = count > 1 && toCorner < kCornerCut && mesh.IsClearLine(from, corners[1]);
    // With the corner 0.4 away and the target 3 beyond it, 3.4 remain, even if the walker already
    // heads for the second corner.
    return {corners[cutsCorner ? 1 : 0], toCorner + Distance(corners[0], ToVec3(m_corridor->getTarget()))};
}

bool Route::Follow(const NavMesh& mesh, const NavMesh::Spot& from, Vec3 destination) {
    // A set `m_plannedFor` also proves that `m_corridor` exists, since `Plan` makes the corridor
    // first.
    if (!m_plannedFor || Distance(*m_plannedFor, destination) > kDestinationSlack) return false;
    const dtQueryFilter& filter = NavMesh::Filter();
    // The corridor slides its own position towards the walker. If it ends up 0.1 or more away, the
    // walker has left the path.
    return m_corridor->movePosition(&from.position.x, &mesh.Query(), &filter) &&
           Distance(ToVec3(m_corridor->getPos()), from.position) < kPositionSlack;
}

void Route::Plan(const NavMesh& mesh, const NavMesh::Spot& from, Vec3 destination) {
    if (!m_corridor) {
        m_corridor = std::make_unique<dtPathCorridor>();
        // Detour wants a corridor's path to be shorter than its capacity, hence one more.
        m_corridor->init(kLongestPath + 1);
    }
    m_plannedFor = destination;
    // If the search below finds nothing, the corridor holds just the walker's own spot, and the
    // walker stays there.
    m_corridor->reset(from.polygon, &from.position.x);

    const dtQueryFilter& filter = NavMesh::Filter();
    const NavMesh::Spot goal = mesh.Nearest(destination);
    std::array<dtPolyRef, kLongestPath> path;
    int length = 0;
    mesh.Query().findPath(from.polygon, goal.polygon, &from.position.x, &goal.position.x, &filter, path.data(), &length,
                          kLongestPath);
    if (length == 0) return;
    Vec3 end = goal.position;
    // The path stops short when the goal cannot be reached or lies too many polygons away. The end
    // then moves to the point of the last polygon nearest to the goal.
    if (path[length - 1] != goal.polygon)
        mesh.Query().closestPointOnPoly(path[length - 1], &goal.position.x, &end.x, nullptr);
    m_corridor->setCorridor(&end.x, path.data(), length);
}

} // namespace engine
