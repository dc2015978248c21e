/*
 * Hands a mesh to the draw list with its pose, skin and overlays. `OnAlive` looks up the animator
 * once, and without one the mesh is drawn with an empty set of poses. Overlays are read anew at
 * each draw, so their changes show without telling the model.
 */
#include "engine/render/Model.h"

#include "engine/anim/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Skin.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

/// Clips may reach this much further than the mesh does at rest.
constexpr float kPoseReach = 1.4f;

} // namespace

void Model::Describe(Description<Model>& description) {
    description.Property("mesh", &Model::SetMesh);
    description.Field("fades", &Model::fades);
    description.Property("skin",
                         [](Model& model, std::string_view path) { model.SetSkin(Resources::Require<Skin>(path)); });
}

void Model::OnAlive() {
    m_animator = Owner().Get<Animator>();
}

void Model::SetMesh(std::shared_ptr<const Mesh> mesh) {
    m_mesh = std::move(mesh);
    if (m_animator) m_animator->Rebind();
}

void Model::SetSkin(std::shared_ptr<const Skin> skin, const MaterialFilter& filter) {
    m_skin = std::move(skin);
    // Without a filter every bit is set, which needs no mesh. With one, the bits follow the
    // materials of the mesh held now, so the mesh has to be set first.
    m_skinnedMaterials = filter ? 0 : 0xFF;
    if (!filter || !m_mesh) return;
    for (std::size_t material = 0; material < m_mesh->Materials().size(); ++material)
        if (filter(m_mesh->Materials()[material])) m_skinnedMaterials |= 1 << material;
}

Color Model::BlendedOverlay() const {
    Color blend = kClear;
    for (const auto& overlay : m_overlays) {
        const float cover = overlay->Cover();
        // Skipping an overlay without cover also avoids dividing zero by zero below while nothing
        // has been blended yet.
        if (cover == 0) continue;
        // Later overlays lie over earlier ones. Two with a cover of 0.5 give 0.75 together, and
        // the second weighs 0.5 / 0.75, or two thirds, of the colour.
        const float together = Mix(blend.a, 1.f, cover);
        blend = Mix(blend, overlay->innerColor, cover / together).WithAlpha(together);
    }
    return blend;
}

void Model::Draw(DrawList& list) const {
    if (!m_mesh) return;
    const Mat4 world = Owner().WorldMatrix();
    const float scale = LargestScale(world);
    // Clips can move parts beyond the resting radius, so the radius is widened here lest a posed
    // limb vanish at the edge of the view.
    if (!list.GetView().Sees(world[3], m_mesh->Radius() * scale * kPoseReach)) return;

    std::array<PartPose, Mesh::kMostParts> storage;
    // The array has room for the most parts a mesh may have, which avoids an allocation at each
    // draw. The span points into this call's stack and must not be kept after it.
    const std::span poses(storage.data(), m_animator ? m_mesh->PartNames().size() : 0);
    if (m_animator) m_animator->Sample(poses);
    const bool seeThrough = fades && SeeThrough::Covers(list.GetView(), world[3], m_mesh->Radius() * scale);
    list.AddMesh(*m_mesh, world, {m_skin.get(), m_skinnedMaterials, BlendedOverlay(), false, seeThrough}, poses);
    if (castsShadow) list.AddShadow(world[3], m_mesh->ShadowRadius() * scale, m_skin && IsPale(m_skin->team));
}

} // namespace engine
