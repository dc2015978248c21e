/*
 * Fills a list of fixed props from markup and draws those in view. Single props and ground are
 * placed as given, while Scatter picks random places. Clearings and scattered props with spacing
 * share the list of taken circles, so a clearing only affects scattering that runs after it.
 */
#include "engine/render/Scenery.h"

#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

using MeshPtr = std::shared_ptr<const Mesh>;

// Bounds the search when an area is too full: a count of 10 allows 300 tries, after which fewer
// props stand.
constexpr int kTriesPerProp = 30;

std::optional<Skin> ReadSkin(const MarkupNode& node, const Mesh& mesh) {
    // With only one of the two given, the other comes from the mesh's own skin.
    if (!node.Has("team") && !node.Has("trim")) return std::nullopt;
    return Skin{node.Get("team", mesh.OwnSkin().team), node.Get("trim", mesh.OwnSkin().trim)};
}

} // namespace

void Scenery::Describe(Description<Scenery>& description) {
    description.Content("ground", &Scenery::AddGround);
    description.Content("prop", &Scenery::AddProp);
    description.Content("clearing", &Scenery::AddClearing);
    description.Content("scatter", &Scenery::Scatter);
}

void Scenery::AddGround(const MarkupNode& node) {
    // The ground's mesh is built from the node itself and stands at the component's origin.
    m_props.push_back({std::make_shared<Mesh>(node), Mat4(1), std::nullopt, true});
}

void Scenery::AddProp(const MarkupNode& node) {
    node.AllowOnly("mesh at turn scale team trim flat");
    const auto mesh = node.Require<MeshPtr>("mesh");
    m_props.push_back({mesh, ReadPlacement(node), ReadSkin(node, *mesh), node.Get("flat", false)});
}

void Scenery::AddClearing(const MarkupNode& node) {
    node.AllowOnly("at radius");
    m_taken.push_back({node.Require<Vec3>("at"), node.Require<float>("radius")});
}

bool Scenery::IsFree(Vec3 point, float radius) const {
    return std::none_of(m_taken.begin(), m_taken.end(), [&](const Taken& taken) {
        // Circles that just touch are free: radii 1 and 2 at distance 3 compare 9 < 9.
        return SquaredLength(point - taken.center) < (radius + taken.radius) * (radius + taken.radius);
    });
}

void Scenery::Scatter(const MarkupNode& node) {
    node.AllowOnly("mesh count seed area hole at scale spacing team trim flat");
    const auto meshes = node.Require<std::vector<MeshPtr>>("mesh");
    if (meshes.empty()) node.Fail("there is no mesh to scatter");
    const Vec2 half = node.Require<Vec2>("area") / 2.f, halfHole = node.Get("hole", Vec2(0)) / 2.f;
    const Vec2 scales = node.Get("scale", Vec2(1));
    const Vec3 center = node.Get("at", Vec3(0));
    // Each prop takes half the spacing as its radius, so a spacing of 2 keeps centres at least 1 +
    // 1 apart.
    const float room = node.Get("spacing", 0.f) / 2;
    const int count = node.Require<int>("count");
    // The layout follows from the seed and the order of the draws below. Adding, removing or
    // moving one changes existing scenes, and rejected tries use up numbers as well.
    RandomStream random(static_cast<std::uint64_t>(node.Require<int>("seed")));

    for (int placed = 0, tries = 0; placed < count && tries < count * kTriesPerProp; ++tries) {
        const Vec3 offset{random.Range(-half.x, half.x), 0, random.Range(-half.y, half.y)};
        const bool inHole = std::abs(offset.x) < halfHole.x && std::abs(offset.z) < halfHole.y;
        // Without spacing, circles are neither consulted nor added, so clearings do not hold such
        // props back.
        if (inHole || (room > 0 && !IsFree(center + offset, room))) continue;
        if (room > 0) m_taken.push_back({center + offset, room});

        // Meshes take turns: with three of them, props 0 to 4 get meshes 0, 1, 2, 0, 1. Only a
        // successful try advances the count.
        const MeshPtr& mesh = meshes[static_cast<std::size_t>(placed++) % meshes.size()];
        const Quat turn = AngleAxis(random.Range(0.f, 360.f), kUp);
        m_props.push_back({mesh, Compose(center + offset, turn, Vec3(random.Range(scales.x, scales.y))),
                           ReadSkin(node, *mesh), node.Get("flat", false)});
    }
}

void Scenery::Draw(DrawList& list) const {
    const Mat4 world = Owner().WorldMatrix();
    const float worldScale = LargestScale(world);
    for (const Prop& prop : m_props) {
        // The fourth column of a placement is its position.
        const Vec3 center = world * prop.placement[3];
        // The largest scale along an axis keeps the sphere around an unevenly scaled prop big
        // enough, so it is not dropped while partly in view.
        const float scale = worldScale * LargestScale(prop.placement);
        if (!list.GetView().Sees(center, prop.mesh->Radius() * scale)) continue;
        list.AddMesh(
            *prop.mesh, world * prop.placement,
            {.skin = prop.skin ? &*prop.skin : nullptr,
             .isGround = prop.isGround,
             .seeThrough = !prop.isGround && SeeThrough::Covers(list.GetView(), center, prop.mesh->Radius() * scale)});
        list.AddShadow(center, prop.mesh->ShadowRadius() * scale);
    }
}

} // namespace engine
