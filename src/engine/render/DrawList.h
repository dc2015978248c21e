#pragma once

// What one camera sees in one frame, gathered into as few batches as the order of drawing allows: the flat ground, the
// marks on it, the solid meshes, and whatever is in the air.

#include "engine/render/Flats.h"
#include "engine/render/Skin.h"

namespace engine {

class Mesh;
struct PartPose;

/// The top three rows of a part's matrix.
using PartMatrix = glm::mat3x4;

struct MeshInstance {
    float firstMatrix;
    glm::u8vec4 team; ///< The fourth byte has a bit for each material that wears the skin.
    glm::u8vec4 trim;
    glm::u8vec4 overlay;
};

struct MeshBatch {
    const Mesh* mesh;
    std::vector<MeshInstance> instances;
};

/// How one copy of a mesh differs from the others.
struct MeshLook {
    const Skin* skin = nullptr;
    std::uint8_t skinnedMaterials = 0xFF;
    Color overlay = kClear; ///< Its alpha says how much it covers.
    bool isGround = false;  ///< Painted with the ground, beneath everything else.
};

/// Where flat triangles go in the order of drawing, and how they are painted.
struct FlatStyle {
    Plane plane = Plane::Screen;
    int order = 0;
    int layer = 0; ///< Decides within one order.
    const gl::Texture* texture = nullptr;
    PaintMode mode = PaintMode::Normal;

    bool operator==(const FlatStyle&) const = default;
};

class DrawList {
public:
    explicit DrawList(const View& view) : m_view(view) {}

    const View& GetView() const { return m_view; }

    /// Without poses the parts stay where they were modelled.
    void AddMesh(const Mesh& mesh, const Mat4& world, const MeshLook& look, std::span<const PartPose> poses = {});
    /// A soft dark spot on the ground.
    void AddShadow(Vec3 center, float radius, bool rimmed = false);
    /// The list to add triangles to, in pixels; good until the next call.
    std::vector<Vertex2D>& Triangles(const FlatStyle& style);

    /// Draws it all into the bound target.
    void Render();

private:
    struct FlatBatch {
        FlatStyle style;
        std::vector<Vertex2D> triangles;
    };

    void PaintFlats(bool onGround) const;

    View m_view;
    std::vector<PartMatrix> m_matrices;
    std::vector<MeshBatch> m_ground;
    std::vector<MeshBatch> m_solids;
    std::vector<FlatBatch> m_flats;
};

} // namespace engine
