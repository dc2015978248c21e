#pragma once

// A flat-shaded figure of rigid parts with its clips, built from the shapes of a mesh file (see docs/models.md).

#include "engine/anim/PoseClip.h"
#include "engine/render/Shapes.h"
#include "engine/render/Skin.h"

#include <array>
#include <cstdint>

namespace engine {

struct MeshBuffers;

/// A triangle takes everything but its outline from its last vertex, so faces share most of their vertices.
struct MeshVertex {
    enum Paint : std::uint8_t { kOwnColor, kTeam, kTrim };

    Vec3 position;
    std::array<std::uint8_t, 4> normal; ///< 0 to 255 stands for -1 to 1.
    std::array<std::uint8_t, 4> color;  ///< The fourth byte is the brightness, 128 for unchanged.
    std::uint8_t part, material;
    Paint paint;
    std::uint8_t glows;
};

class Mesh {
public:
    static constexpr std::size_t kMostParts = 24;
    static constexpr std::size_t kMostMaterials = 8;

    static std::shared_ptr<Mesh> Load(const std::string& path);

    /// From a `<mesh>` element, or any other that holds shapes.
    explicit Mesh(const MarkupNode& node);
    ~Mesh();

    const std::vector<MeshVertex>& Vertices() const { return m_vertices; }
    /// Three for each triangle.
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    /// The first is "root", and a part comes after the one that holds it.
    const std::vector<std::string>& PartNames() const { return m_partNames; }
    const std::vector<std::string>& Materials() const { return m_materials; }
    const std::vector<PoseClip>& Clips() const { return m_clips; }

    /// The colours of "team" and "trim" where no skin is worn.
    const Skin& OwnSkin() const { return m_ownSkin; }
    float ShadowRadius() const { return m_shadowRadius; }
    /// The greatest distance of a corner from the origin.
    float Radius() const { return m_radius; }

    /// Turns the poses of the parts into their matrices, for a mesh that stands at `world`.
    void PlaceParts(const Mat4& world, std::span<const PartPose> poses, std::span<Mat4> matrices) const;
    /// Uploaded when first asked for.
    MeshBuffers& Buffers() const;
    /// The same figure with its round shapes cut coarsely, for drawing it small: the same parts, joints and materials,
    /// so that this mesh's poses move it, but no clips. The mesh itself where that would save little.
    const Mesh& Coarse() const { return m_coarse ? *m_coarse : *this; }

private:
    class Reader;

    Mesh(const MarkupNode& node, Detail detail);

    struct Joint {
        std::size_t parent;
        Vec3 pivot;
    };

    std::vector<MeshVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<std::string> m_partNames{"root"};
    std::vector<Joint> m_joints{{0, Vec3(0)}};
    std::vector<std::string> m_materials;
    std::vector<PoseClip> m_clips;
    Skin m_ownSkin;
    float m_shadowRadius = 0;
    float m_radius = 0;
    mutable std::unique_ptr<MeshBuffers> m_buffers;
    std::unique_ptr<const Mesh> m_coarse;
};

/// The placement that `at`, `turn` and `scale` describe.
Mat4 ReadPlacement(const MarkupNode& node);

} // namespace engine
