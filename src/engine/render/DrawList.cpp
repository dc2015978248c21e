#include "engine/render/DrawList.h"

#include "engine/render/Gl.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshPass.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

constexpr int kShadowOrder = -1000;
constexpr Color kShadowColor{0.1f, 0.07f, 0.16f, 0.3f};
constexpr const char* kShadowPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
<circle cx="32" cy="32" r="31" fill="#fff" opacity=".3"/><circle cx="32" cy="32" r="29" fill="#fff" opacity=".5"/>
<circle cx="32" cy="32" r="27" fill="#fff"/></svg>)";
/// Under a figure as pale as the ground may be: a dark rim around a lighter spot, so that it stands out on snow and
/// sand.
constexpr Color kRimColor{0.16f, 0.09f, 0.06f, 0.75f};
constexpr const char* kRimPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
<circle cx="32" cy="32" r="31" fill="#fff" opacity=".3"/>
<circle cx="32" cy="32" r="26.5" fill="#fff" fill-opacity=".4" stroke="#fff" stroke-width="5"/></svg>)";

glm::u8vec4 Bytes(Color color) {
    return glm::u8vec4(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f);
}

} // namespace

void DrawList::AddMesh(const Mesh& mesh, const Mat4& world, const MeshLook& look, std::span<const PartPose> poses) {
    std::vector<MeshBatch>& batches = look.isGround ? m_ground : m_solids;
    // Below some 40 pixels a third fewer sides to its round shapes cannot be told apart.
    const bool small = mesh.Radius() * LargestScale(world) * m_view.pixelsPerUnit < m_quality.coarseBelowPixels;
    const Mesh* drawn = small ? &mesh.Coarse() : &mesh;
    auto batch =
        std::find_if(batches.begin(), batches.end(), [&](const MeshBatch& other) { return other.mesh == drawn; });
    if (batch == batches.end()) batch = batches.insert(batch, {drawn, {}});

    const Skin& skin = look.skin ? *look.skin : mesh.OwnSkin();
    batch->instances.push_back({static_cast<float>(m_matrices.size()),
                                {glm::u8vec3(Bytes(skin.team)), look.skinnedMaterials},
                                {glm::u8vec3(Bytes(skin.trim)), look.seeThrough ? 255 : 0},
                                Bytes(look.overlay)});

    std::array<Mat4, Mesh::kMostParts> matrices;
    if (!poses.empty()) mesh.PlaceParts(world, poses, matrices);
    for (std::size_t part = 0; part < mesh.PartNames().size(); ++part)
        m_matrices.emplace_back(glm::transpose(poses.empty() ? world : matrices[part]));
}

bool SeeThrough::Covers(const View& view, Vec3 center, float radius) {
    if (!focus) return false;
    const float reach = (radius + focus->second) * view.pixelsPerUnit;
    return glm::length(view.Project(center) - view.Project(focus->first)) < reach;
}

void DrawList::AddShadow(Vec3 center, float radius, bool rimmed) {
    // A rim keeps a pale figure apart from pale ground, so it stays at every quality level.
    if (radius <= 0 || (!rimmed && !m_quality.shadows)) return;
    static const Picture spot("shadow", kShadowPicture);
    static const Picture rim("shadow-rim", kRimPicture);
    AppendQuad(Triangles({Plane::Ground, kShadowOrder, 0, &(rimmed ? rim : spot).Texture()}),
               PatchAt(m_view.toPixels, 0, center, Plane::Ground), {-radius, -radius, 2 * radius, 2 * radius},
               rimmed ? kRimColor : kShadowColor);
}

std::vector<Vertex2D>& DrawList::Triangles(const FlatStyle& style) {
    for (FlatBatch& batch : m_flats)
        if (batch.style == style) return batch.triangles;
    return m_flats.emplace_back(FlatBatch{style, {}}).triangles;
}

void DrawList::Render() {
    std::stable_sort(m_flats.begin(), m_flats.end(), [](const FlatBatch& a, const FlatBatch& b) {
        return std::tie(a.style.order, a.style.layer) < std::tie(b.style.order, b.style.layer);
    });
    MeshPass::SetMatrices(m_matrices);
    MeshPass::Draw(m_view, m_ground, false);
    PaintFlats(true);
    // A software renderer fills what it has been handed on its own threads while this one works out the vertices of
    // the next stage; without a flush it would wait for the whole frame.
    glFlush();
    MeshPass::Draw(m_view, m_solids, true);
    glFlush();
    PaintFlats(false);
}

void DrawList::PaintFlats(bool onGround) const {
    Painter painter(m_view.size);
    for (const auto& [style, triangles] : m_flats)
        if ((style.plane == Plane::Ground) == onGround)
            painter.Draw(style.texture ? *style.texture : gl::WhiteTexture(), triangles, style.mode);
}

} // namespace engine
