/*
 * Works out what one layer of an effect looks like at a given age, carrying nothing over from
 * frame to frame. The constructor reads the settings and bounds how far pieces travel; Pieces
 * picks those alive and gives each a random stream, Launch turns that stream and the elapsed
 * seconds into place, size and colour, and Append lays pictures or rings on patches as triangles.
 * A piece's random values are drawn afresh at each call, so the order of the draws must not depend
 * on the age, or pieces would jump about.
 */
#include "engine/render/EffectLayer.h"

#include "engine/base/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"

#include <cmath>

namespace engine {
namespace {

/// The inner edge of a ring keeps this much of its alpha.
constexpr float kRingInnerAlpha = 0.25f;

float Draw(RandomStream& random, Vec2 range) {
    return random.Range(range.x, range.y);
}

/// A stream of its own for each life of each piece.
RandomStream StreamFor(unsigned seed, int index, int cycle) {
    // The factor widens the sum to unsigned 64 bits, where overflow simply wraps. Multiplying
    // between the additions keeps neighbouring seeds, indices and cycles from starting at
    // neighbouring states.
    constexpr std::uint64_t kScramble = 0xD1342543DE82EF95;
    return RandomStream(((seed * kScramble + index) * kScramble + cycle) * kScramble);
}

// In the interface this is a turn about z by up to the spread either way. In the world the cosine
// of the tilt is drawn evenly, not the tilt itself, which would crowd directions around the axis.
// A spread of 0 gives the direction itself, 180 the whole sphere.
Vec3 ScatterDirection(Vec3 direction, float spread, RandomStream& random, bool inInterface) {
    if (inInterface) return AngleAxis(random.Range(-spread, spread), kForward) * direction;
    const float height = random.Range(std::cos(glm::radians(spread)), 1.f), turn = random.Range(0.f, 2 * kPi);
    // Rounding could take the difference just below 0, and its root would not be a number.
    const float across = std::sqrt(std::max(0.f, 1 - height * height));
    return Quat(kUp, direction) * Vec3(across * std::sin(turn), height, across * std::cos(turn));
}

} // namespace

// The direction is normalized so that the speed alone sets how fast pieces fly. The reach is left
// for the body, since it needs the mesh and most other settings.
EffectLayer::EffectLayer(const MarkupNode& node)
    : plane(node.Get("plane", Plane::Screen)),
      mode(node.Get("additive", false) ? PaintMode::Additive : PaintMode::Normal), count(node.Get("count", 1)),
      delay(node.Get("delay", 0.f)), over(node.Get("over", 0.f)), loop(node.Get("loop", false)),
      even(node.Get("even", false)), align(node.Get("align", false)), life(node.Get("life", Vec2(1))),
      speed(node.Get("speed", Vec2(0))), outward(node.Get("outward", Vec2(0))), radius(node.Get("radius", Vec2(0))),
      angle(node.Get("angle", Vec2(0))), spin(node.Get("spin", Vec2(0))), at(node.Get("at", Vec3(0))),
      box(node.Get("box", Vec3(0))), direction(Normalized(node.Get("direction", kUp))), spread(node.Get("spread", 0.f)),
      orbit(node.Get("orbit", 0.f)), gravity(node.Get("gravity", 0.f)), drag(node.Get("drag", 0.f)),
      aspect(node.Get("aspect", 1.f)), vary(node.Get("vary", 0.f)), arc(node.Get("arc", 360.f)),
      pivot(node.Get("pivot", Vec2(0.5f))), size(node.Get("size", Curve<float>{{1}})),
      width(node.Get("width", Curve<float>{})), alpha(node.Get("alpha", Curve<float>{{1}})),
      color(node.Get("color", Curve<Color>{{kWhite}})) {
    // Keep this list in step with the attributes read above.
    node.AllowOnly(
        "image mesh plane additive count delay over loop even align life speed outward radius angle spin at box "
        "direction spread orbit gravity drag aspect vary arc pivot size width alpha color");
    // A ring gets neither image nor mesh, and that is how Append and the effect tell it apart.
    if (node.tag == "particles") image = node.Require<std::shared_ptr<const Picture>>("image");
    if (node.tag == "meshes") mesh = node.Require<std::shared_ptr<const Mesh>>("mesh");
    // Launch divides by the lifetime, so even the shortest life must be above 0.
    if (count < 1 || life.x <= 0 || life.y < life.x) node.Fail("a layer needs a count and a life above 0");

    // The upper ends of the ranges, held for the longest life. With speed 2, gravity 4 and life 3
    // this is (2 + 4 * 3 / 2) * 3 = 24, the same as 2 * 3 + 4 * 9 / 2. Drag is left out, because
    // it only shortens the way.
    const float travel = (std::abs(speed.y) + std::abs(outward.y) + std::abs(gravity) * life.y / 2) * life.y;
    reach =
        Length(at) + Length(box) + radius.y + travel + LargestSize() * (mesh ? mesh->Radius() : std::max(1.f, aspect));
}

// The size curve must have at least one key.
float EffectLayer::LargestSize() const {
    return *std::max_element(size.keys.begin(), size.keys.end()) * (1 + vary);
}

std::vector<EffectLayer::Piece> EffectLayer::Pieces(const Moment& moment) const {
    std::vector<Piece> pieces;
    // A piece is kept or left out by its number alone, so that thinning never makes pieces flicker.
    const auto kept = [&](int index) {
        // Counts the pieces kept before this index; a piece is kept where the count steps up. At
        // density 0.25 it steps after 0, 4 and 8, so those are drawn.
        return static_cast<int>(std::ceil(static_cast<float>(index) * moment.density));
    };
    for (int index = 0; index < count; ++index) {
        if (moment.density < 1 && kept(index + 1) == kept(index)) continue;
        // A loop is in full swing from its first frame, with its pieces spread over one life.
        const float share = static_cast<float>(index) / static_cast<float>(count);
        // Loops get a head start, single runs a later birth. For 4 pieces and a longest life of 2,
        // a loop begins with ages 0, 0.5, 1 and 1.5.
        float seconds = moment.age - delay + (loop ? life.y : -over) * share;
        // The delay needs its own test, as the head start can make the seconds positive before it
        // has passed.
        if (moment.age < delay || seconds < 0) continue;
        // In a loop `over` is a rest between lives. With life 2 and rest 1, second 7 falls in
        // cycle 2 at second 1. The longest life counts for each piece, whatever its own, so the
        // pieces keep their spacing.
        const float period = life.y + over;
        const int cycle = loop ? static_cast<int>(seconds / period) : 0;
        seconds -= static_cast<float>(cycle) * period;

        RandomStream random = StreamFor(moment.seed, index, cycle);
        // The lifetime is the first draw from the stream; Launch goes on from there.
        const float lifetime = Draw(random, life);
        if (seconds > lifetime) continue;
        Piece& piece = pieces.emplace_back(Launch(index, seconds, lifetime, random, moment.inInterface));
        piece.color = piece.color * moment.tint;
    }
    return pieces;
}

EffectLayer::Piece EffectLayer::Launch(int index, float seconds, float lifetime, RandomStream& random,
                                       bool inInterface) const {
    // Even pieces stand at equal steps, 30 degrees apart for 12 of them. The orbit turns both the
    // starting place and the outward velocity as time passes.
    const float bearing = glm::radians((even ? 360.f * index / count : random.Range(0.f, 360.f)) + orbit * seconds);
    const Vec3 away = std::sin(bearing) * kRight + std::cos(bearing) * (inInterface ? kUp : kForward);
    // Braces fix the order of the three draws from left to right, which call parentheses would
    // not.
    const Vec3 inBox{random.Value(), random.Value(), random.Value()};
    const Vec3 start = at + away * Draw(random, radius) + (inBox - 0.5f) * box;
    Vec3 velocity = ScatterDirection(direction, spread, random, inInterface);
    velocity *= Draw(random, speed);
    velocity += away * Draw(random, outward);

    // Velocity fades as exp(-drag * t), and the way covered is its integral, (1 - kept) / drag.
    // With drag 1 that is about 0.63 after one second. Without drag the division would be 0 by 0,
    // so plain time is used. Gravity is added apart and is not slowed.
    const float kept = std::exp(-drag * seconds);
    const float travelTime = drag > 0 ? (1 - kept) / drag : seconds;
    const float progress = seconds / lifetime;
    // Braces again: the size variation is drawn before the angle, and the spin comes last.
    Piece piece{start + velocity * travelTime - kUp * (gravity * seconds * seconds / 2),
                velocity * kept - kUp * (gravity * seconds),
                size.At(progress) * (1 + random.Range(-vary, vary)),
                Draw(random, angle),
                progress,
                color.At(progress) * kWhite.WithAlpha(alpha.At(progress))};
    piece.angle += Draw(random, spin) * seconds;
    return piece;
}

// Chosen for the largest piece, so that one texture serves the whole layer.
const gl::Texture& EffectLayer::Texture(float pixelsPerUnit) const {
    return TextureFor(image.get(), LargestSize() * pixelsPerUnit);
}

void EffectLayer::Append(std::vector<Vertex2D>& triangles, std::span<const Piece> pieces, const Mat4& toPixels,
                         float pixelsPerUnit) const {
    for (const Piece& piece : pieces) {
        Patch patch = PatchAt(toPixels, pixelsPerUnit, piece.position, plane);
        float turn = piece.angle;
        if (align) {
            // The motion is taken in the axes of the plane the piece lies on. A w of 0 keeps the
            // matrix from adding its translation to a velocity.
            const Vec2 motion = plane == Plane::Screen  ? Vec2(toPixels * Vec4(piece.velocity, 0))
                                : plane == Plane::Local ? Vec2(piece.velocity)
                                                        : Vec2(piece.velocity.x, piece.velocity.z);
            // Motion along +y gives 0 degrees, along +x -90.
            turn += glm::degrees(std::atan2(-motion.x, motion.y));
        }
        patch = patch.Turned(turn);
        const Vec2 extent(piece.size, piece.size * aspect);
        // The pivot is the point of the picture that sits on the piece's position: 0.5 centres it,
        // 0 puts its low corner there.
        if (image)
            AppendQuad(triangles, patch, Rect::FromCorners(-pivot * extent, (1.f - pivot) * extent), piece.color);
        else
            AppendRing(triangles, patch, piece);
    }
}

void EffectLayer::AppendRing(std::vector<Vertex2D>& triangles, const Patch& patch, const Piece& piece) const {
    // A ring's size is its diameter. Size 4 and width 0.5 give radii 1.5 and 2; without a width
    // curve the ring is a full disc.
    const float outer = piece.size / 2;
    const float inner = width.keys.empty() ? 0 : outer - width.At(piece.progress);
    // The arc is centred on the patch's y axis, so 90 runs from -45 to 45. Anything short of a
    // full circle tapers.
    AppendBand(
        triangles, patch,
        {inner, outer, piece.color * kWhite.WithAlpha(kRingInnerAlpha), piece.color, -arc / 2, arc / 2, arc < 360},
        CircleSides(patch, outer));
}

} // namespace engine
