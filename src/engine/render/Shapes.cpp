/*
 * Turns one markup element into a polygon mesh in three steps: look its tag up in a table, let
 * that entry's builder make corners and faces, then shake the corners by a seeded random offset.
 * Round shapes are lists of cross-sections that Sweep turns into rings of corners and joins;
 * Revolve makes such sections from radius and height pairs. Boxes, plates and strips place their
 * corners directly. Faces refer to corners by index, so a shaken corner moves in each face that
 * shares it and no gap opens. The order of indexes in a face decides which way it points, and the
 * helpers depend on it.
 */
#include "engine/render/Shapes.h"

#include "engine/anim/Curve.h"
#include "engine/base/Random.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>
#include <numeric>

namespace engine {
namespace {

constexpr int kDefaultSides = 6;
constexpr int kStripSteps = 5;

/// A cross-section of a swept shape; `across` and `ahead` span it and have the length of its radius.
struct Section {
    Vec3 center, across, ahead;
};

// Coarse detail rounds two thirds of the sides up and stops at a triangle: 6 sides become 4, 8
// become 6 and 3 stay 3.
int Sides(const MarkupNode& node, Detail detail) {
    const int sides = node.Get("sides", kDefaultSides);
    if (sides < 3) node.Fail("a shape needs three sides or more");
    return detail == Detail::Full ? sides : std::max(3, (sides * 2 + 2) / 3);
}

// Only the keys of the curve are used, as a plain list of points.
template <class T>
std::vector<T> Points(const MarkupNode& node, std::string_view name, std::size_t fewest) {
    std::vector<T> points = node.Require<Curve<T>>(name).keys;
    if (points.size() < fewest) node.Fail("\"" + std::string(name) + "\" has too few points");
    return points;
}

Solid::Face Reversed(Solid::Face face) {
    std::reverse(face.begin(), face.end());
    return face;
}

/// Adds the section's corners and returns their indexes; one of no radius is a single point, repeated.
Solid::Face AddRing(Solid& solid, const Section& section, int sides) {
    // Every entry starts as the index of the next corner to be added. A ring of no radius keeps it
    // that way, so it has as many entries as a full ring and Join can pair the two.
    Solid::Face ring(static_cast<std::size_t>(sides), static_cast<int>(solid.points.size()));
    if (SquaredLength(section.across) == 0) {
        solid.points.push_back(section.center);
        return ring;
    }
    std::iota(ring.begin(), ring.end(), ring.front());
    for (int side = 0; side < sides; ++side) {
        // The half step puts the middle of a flat side, not a corner, in the direction of `ahead`:
        // four sides have corners at 45, 135, 225 and 315 degrees.
        const float angle = (side + 0.5f) * 2 * kPi / sides;
        solid.points.push_back(section.center + section.across * std::sin(angle) + section.ahead * std::cos(angle));
    }
    return ring;
}

// Drops repeated neighbours, which come from rings that are a single point. A quad {p, p, u, v}
// becomes the triangle {p, u, v}, and the cap of a pointed end shrinks to one index and is left
// out.
void AddFace(Solid& solid, Solid::Face face) {
    face.erase(std::unique(face.begin(), face.end()), face.end());
    if (face.size() >= 3) solid.faces.push_back(std::move(face));
}

// Both rings need the same number of entries, listed in the same direction. Swapping `lower` and
// `upper` would turn the faces inside out.
void Join(Solid& solid, const Solid::Face& lower, const Solid::Face& upper) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        AddFace(solid, {lower[i], lower[next], upper[next], upper[i]});
    }
}

// The order of the sections matters: listing them from the other end turns the whole surface
// inside out. The first cap is reversed because it faces back along the sweep, the last one
// forward. "open" leaves out both.
Solid Sweep(const MarkupNode& node, Detail detail, const std::vector<Section>& sections) {
    Solid solid;
    std::vector<Solid::Face> rings;
    for (const Section& section : sections) rings.push_back(AddRing(solid, section, Sides(node, detail)));
    for (std::size_t i = 1; i < rings.size(); ++i) Join(solid, rings[i - 1], rings[i]);
    if (!node.Get("open", false)) {
        AddFace(solid, Reversed(rings.front()));
        AddFace(solid, rings.back());
    }
    return solid;
}

/// Each point of the profile is a radius and a height.
Solid Revolve(const MarkupNode& node, Detail detail, const std::vector<Vec2>& profile) {
    std::vector<Section> sections;
    for (const Vec2 point : profile) sections.push_back({kUp * point.y, kRight * point.x, kForward * point.x});
    return Sweep(node, detail, sections);
}

Solid Box(const MarkupNode& node, Detail /*detail*/) {
    const Vec3 half = node.Require<Vec3>("size") / 2.f;
    Solid solid;
    // The bottom corners are 0 to 3 and the top ones 4 to 7 in the same order, as Join expects.
    // The taper scales only the top, in x and z.
    for (const auto& [y, scale] : {std::pair{-1.f, Vec2(1)}, {1.f, node.Get("taper", Vec2(1))}})
        for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)})
            solid.points.push_back(half * Vec3(corner.x * scale.x, y, corner.y * scale.y));
    const Solid::Face bottom{0, 1, 2, 3}, top{4, 5, 6, 7};
    Join(solid, bottom, top);
    solid.faces.insert(solid.faces.end(), {Reversed(bottom), top});
    return solid;
}

Solid Sphere(const MarkupNode& node, Detail detail) {
    // A default ring count already falls with the coarser sides, from 4 to 2 for the default 6
    // sides, so only a count given in the markup loses one more. Two rings are the least, which
    // leaves one full ring between the poles.
    const int given = node.Get("rings", Sides(node, detail) * 2 / 3);
    const int rings = std::max(2, detail == Detail::Full || !node.Find("rings") ? given : given - 1);
    // The poles are written out rather than computed, since AddRing tests for a radius of exactly
    // 0 and the sine of a rounded pi would miss it.
    std::vector<Vec2> profile{{0, -1}};
    for (int ring = 1; ring < rings; ++ring)
        profile.emplace_back(std::sin(kPi * ring / rings), -std::cos(kPi * ring / rings));
    profile.emplace_back(0, 1);
    Solid solid = Revolve(node, detail, profile);
    const auto radius = node.Require<Vec3>("radius");
    // The unit sphere is scaled for each axis on its own, so unequal radii give an ellipsoid.
    for (Vec3& point : solid.points) point *= radius;
    return solid;
}

// The base stands at height 0 and is not centred as a box is. A cone differs only in its default
// top radius of 0, which closes it in a point.
Solid Cylinder(const MarkupNode& node, Detail detail) {
    const auto radius = node.Require<float>("radius");
    return Revolve(node, detail,
                   {{radius, 0}, {node.Get("top", node.tag == "cone" ? 0 : radius), node.Require<float>("height")}});
}

Solid Lathe(const MarkupNode& node, Detail detail) {
    return Revolve(node, detail, Points<Vec2>(node, "profile", 2));
}

Solid Tube(const MarkupNode& node, Detail detail) {
    const std::vector<Vec4> path = Points<Vec4>(node, "path", 2);
    std::vector<Section> sections;
    Quat frame = kNoRotation;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The heading at a joint runs from the joint before to the one after, so a bend is cut
        // about evenly between its two parts. The ends have one neighbour and use their own point
        // for the other.
        const Vec3 heading = Normalized(Vec3(path[std::min(i + 1, path.size() - 1)] - path[i ? i - 1 : 0]));
        // Turning the last frame as little as possible keeps the tube from twisting.
        frame = Quat(frame * kUp, heading) * frame;
        // The fourth component of a path point is the radius there; 0 draws the tube to a point.
        sections.push_back({Vec3(path[i]), frame * kRight * path[i].w, frame * kForward * path[i].w});
    }
    return Sweep(node, detail, sections);
}

// Twice the signed area of the triangle, positive when a, b, c run anticlockwise: (0,0), (1,0),
// (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an anticlockwise outline into triangles by clipping its ears.
std::vector<Solid::Face> Triangulate(const MarkupNode& node, const std::vector<Vec2>& outline) {
    Solid::Face left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return Solid::Face{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // A corner on a straight line counts as an ear, so that extra points along an edge can be
    // clipped as well. The inner test is strict, so the corner's own three points, which lie on
    // its edges, do not block it.
    const auto isEar = [&](const Solid::Face& corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        return Turn(a, b, c) >= 0 && std::none_of(left.begin(), left.end(), [&](int other) {
                   const Vec2 p = outline[other];
                   return Turn(a, b, p) > 0 && Turn(b, c, p) > 0 && Turn(c, a, p) > 0;
               });
    };
    std::vector<Solid::Face> triangles;
    // Each round removes one corner, so n points give n - 2 triangles. A square gives {3, 0, 1},
    // then {3, 1, 2} from the remaining 1, 2, 3.
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (!isEar(cornerAt(ear)))
            if (++ear == left.size()) node.Fail("the outline crosses itself");
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

Solid Plate(const MarkupNode& node, Detail /*detail*/) {
    std::vector<Vec2> outline = Points<Vec2>(node, "points", 3);
    float area = 0;
    // The fan from the first point sums to twice the signed area, even for a concave outline. A
    // negative sum means clockwise, which Triangulate can't clip, so the outline is turned round
    // first.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline.front(), outline[i - 1], outline[i]);
    if (area < 0) std::reverse(outline.begin(), outline.end());

    const float depth = node.Get("depth", 0.f);
    const auto count = static_cast<int>(outline.size());
    Solid solid;
    // Point i of the back has its partner at i + count on the front, which the faces below rely
    // on.
    for (const float z : {-depth / 2, depth / 2})
        for (const Vec2 point : outline) solid.points.emplace_back(point, z);
    for (const Solid::Face& face : Triangulate(node, outline))
        solid.faces.insert(solid.faces.end(), {Reversed(face), {face[0] + count, face[1] + count, face[2] + count}});
    // Without depth the two sheets coincide, and walls between them would have no area.
    for (int i = 0; depth > 0 && i < count; ++i)
        solid.faces.push_back({i, (i + 1) % count, (i + 1) % count + count, i + count});
    return solid;
}

/// A fan about its middle, so that it may be shaken out of round.
Solid Disc(const MarkupNode& node, Detail detail) {
    const auto radius = node.Require<Vec2>("radius");
    Solid solid;
    const Solid::Face rim = AddRing(solid, {Vec3(0), kRight * radius.x, kForward * radius.y}, Sides(node, detail));
    // The second ring is one point in the middle, so Join makes a triangle for each side: 6 sides
    // give 7 points and 6 triangles.
    Join(solid, rim, AddRing(solid, {Vec3(0), Vec3(0), Vec3(0)}, Sides(node, detail)));
    return solid;
}

Solid Strip(const MarkupNode& node, Detail /*detail*/) {
    // A joint holds the ground x and z and, as its third value, half the width there; the spline
    // smooths all three.
    const std::vector<Vec3> joints = Points<Vec3>(node, "path", 2);
    const int last = static_cast<int>(joints.size()) - 1;
    const auto sample = [&](int step) {
        // Clamping lets the heading at either end be taken from the one step that exists. Inside
        // `joint` it repeats the end joints, which the spline needs as outer neighbours.
        step = std::clamp(step, 0, last * kStripSteps);
        const auto joint = [&](int offset) { return joints[std::clamp(step / kStripSteps + offset, 0, last)]; };
        return glm::catmullRom(joint(-1), joint(0), joint(1), joint(2), float(step % kStripSteps) / kStripSteps);
    };
    Solid solid;
    for (int step = 0; step <= last * kStripSteps; ++step) {
        const Vec3 point = sample(step);
        const Vec2 heading = Normalized(Vec2(sample(step + 1) - sample(step - 1)));
        const Vec3 center(point.x, 0, point.y), right = Vec3(heading.y, 0, -heading.x) * point.z;
        solid.points.insert(solid.points.end(), {center - right, center + right});
        // Corners come in pairs, left then right, so step s owns 2s and 2s + 1. This order makes
        // the quad face up. Two joints give 6 pairs and 5 quads.
        if (step > 0) solid.faces.push_back({2 * step - 2, 2 * step, 2 * step + 1, 2 * step - 1});
    }
    return solid;
}

struct ShapeKind {
    std::string_view tag;
    std::string_view attributes;
    Solid (*build)(const MarkupNode&, Detail);
    bool isFlat = false;
};

// A tag can be built only if it stands here, and an attribute that a builder starts to read has to
// be added to its list. Cylinder and cone share a builder, which tells them apart by the tag.
constexpr ShapeKind kShapeKinds[] = {
    {"box", "size taper", Box},
    {"sphere", "radius sides rings", Sphere},
    {"cylinder", "radius height top sides open", Cylinder},
    {"cone", "radius height top sides open", Cylinder},
    {"lathe", "profile sides open", Lathe},
    {"tube", "path sides open", Tube},
    {"plate", "points depth", Plate},
    {"disc", "radius sides", Disc, true},
    {"strip", "path", Strip, true},
};

} // namespace

Solid BuildShape(const MarkupNode& node, Detail detail) {
    const auto* kind = std::find_if(std::begin(kShapeKinds), std::end(kShapeKinds),
                                    [&](const ShapeKind& candidate) { return candidate.tag == node.tag; });
    if (kind == std::end(kShapeKinds)) node.Fail("there is no shape <" + node.tag + ">");
    node.AllowOnly(std::string(kind->attributes) + " at turn scale mirror rough seed color shade glow material");

    Solid solid = kind->build(node, detail);
    // Flat shapes are shaken only sideways, so they stay level on the ground.
    const Vec3 rough = node.Get("rough", 0.f) * Vec3(1, kind->isFlat ? 0 : 1, 1);
    RandomStream random(static_cast<std::uint64_t>(node.Get("seed", 1)));
    // One stream serves the points in order, so a change in their number or order also changes the
    // offsets of those that follow.
    for (Vec3& point : solid.points) point += random.InsideUnitSphere() * rough;
    return solid;
}

} // namespace engine
