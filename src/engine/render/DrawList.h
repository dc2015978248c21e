#pragma once

// What one camera sees in one frame, gathered into as few batches as the order of drawing allows: the flat ground, the
// marks on it, the solid meshes, and whatever is in the air.

#include "engine/render/Flats.h"
#include "engine/render/Quality.h"
#include "engine/render/Skin.h"

#include <optional>
#include <utility>

namespace engine {

class Mesh;
struct PartPose;

/// The top three rows of a part's matrix.
using PartMatrix = glm::mat3x4;

struct MeshInstance {
    float firstMatrix;
    glm::u8vec4 team; ///< The fourth byte has a bit for each material that wears the skin.
    glm::u8vec4 trim; ///< The fourth byte is 255 for a copy drawn see-through.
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
    Color overlay = kClear;  ///< Its alpha says how much it covers.
    bool isGround = false;   ///< Painted with the ground, beneath everything else.
    bool seeThrough = false; ///< Drawn as a fine screen of its pixels, so that what stands behind it shows.
};

/// A ball of the world that props must not hide, such as the player's army: a prop that stands before it on the
/// picture is drawn see-through. None while nothing is set.
struct SeeThrough {
    static inline std::optional<std::pair<Vec3, float>> focus;

    /// Whether a prop of that centre and reach covers the focus on the view's picture.
    static bool Covers(const View& view, Vec3 center, float radius);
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
    explicit DrawList(const View& view) : m_view(view), m_quality(DrawQuality::Current()) {}

    const View& GetView() const { return m_view; }
    const DrawQuality& Quality() const { return m_quality; }

    /// Without poses the parts stay where they were modelled.
    void AddMesh(const Mesh& mesh, const Mat4& world, const MeshLook& look, std::span<const PartPose> poses = {});
    /// A soft dark spot on the ground, where the quality level draws shadows; a rimmed one at every level.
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
    DrawQuality m_quality;
    std::vector<PartMatrix> m_matrices;
    std::vector<MeshBatch> m_ground;
    std::vector<MeshBatch> m_solids;
    std::vector<FlatBatch> m_flats;
};

} // namespace engine
