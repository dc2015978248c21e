/*
 * Turns a tree of markup elements into one list of vertices and indices, with the parts, materials
 * and clips that go with it. The reader walks the tree from the root, and each element passes its
 * placement, paint and part down to its children by value, so siblings do not affect each other.
 * Shapes end up in mesh space with their placement already applied; after that only the part
 * matrices from `PlaceParts` move them. A full mesh also builds a coarse twin from the same tree,
 * and GPU buffers wait until they are asked for.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshPass.h"
#include "engine/render/Shapes.h"

namespace engine {
namespace {

constexpr Skin kPlainSkin{Color::FromHex(0xC2B79B), Color::FromHex(0x8A8068)};

std::array<std::uint8_t, 4> Bytes(Vec4 value) {
    // Adding 0.5 rounds to the nearest byte, as the conversion cuts off the fraction: 0.5 becomes
    // 128.
    const glm::u8vec4 bytes(glm::clamp(value, 0.f, 1.f) * 255.f + 0.5f);
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

// Sums the cross products of the fan's triangles, so larger triangles weigh more and a single
// degenerate one does no harm. A face without area gets `kUp`, since normalizing zero would give
// no number.
Vec3 FaceNormal(const Solid& solid, const Solid::Face& face) {
    const auto edge = [&](std::size_t corner) { return solid.points[face[corner]] - solid.points[face.front()]; };
    Vec3 sum(0);
    for (std::size_t corner = 2; corner < face.size(); ++corner) sum += glm::cross(edge(corner - 1), edge(corner));
    return SquaredLength(sum) > 0 ? glm::normalize(sum) : kUp;
}

} // namespace

Mat4 ReadPlacement(const MarkupNode& node) {
    return Compose(node.Get("at", Vec3(0)), FromEuler(node.Get("turn", Vec3(0))), node.Get("scale", Vec3(1)));
}

/// Walks the elements, handing placement and paint down to the shapes.
class Mesh::Reader {
public:
    Reader(Mesh& mesh, const MarkupNode& root, Detail detail) : m_mesh(mesh), m_detail(detail) {
        const Context context = Inherit({}, root);
        // Clips are read last because they are given the part names, which are complete only once
        // every shape and part has been walked.
        for (const MarkupNode& child : root.children)
            if (child.tag != "clip") ReadElement(child, context);
        if (detail != Detail::Full) return;
        for (const MarkupNode& child : root.children)
            if (child.tag == "clip") ReadClip(child);
    }

private:
    struct Context {
        Mat4 placement{1};
        Color color;
        MeshVertex::Paint paint = MeshVertex::kOwnColor;
        float shade = 1;
        bool glows = false;
        bool mirrored = false;
        std::size_t part = 0;
        std::string material;
    };

    static Context Inherit(Context context, const MarkupNode& node) {
        context.placement *= ReadPlacement(node);
        if (const std::string* color = node.Find("color")) {
            // "team" and "trim" are not colours to parse; they only mark the paint, and the real
            // colour is chosen when drawing.
            context.paint = *color == "team"   ? MeshVertex::kTeam
                            : *color == "trim" ? MeshVertex::kTrim
                                               : MeshVertex::kOwnColor;
            if (context.paint == MeshVertex::kOwnColor) context.color = node.Require<Color>("color");
        }
        // Shades multiply down the tree, so 0.8 inside 0.5 gives 0.4, while a glow or material
        // replaces the inherited one.
        context.shade *= node.Get("shade", 1.f);
        context.glows = node.Get("glow", context.glows);
        context.material = node.Get("material", context.material);
        return context;
    }

    void ReadElement(const MarkupNode& node, Context outer) {
        ReadCopy(node, Inherit(outer, node));
        if (!node.Get("mirror", false)) return;
        // The flip goes before the element's own placement, so the copy is reflected across its
        // parent's x = 0 plane: a shape at x = 0.3 gets a twin at -0.3.
        outer.placement = glm::scale(outer.placement, Vec3(-1, 1, 1));
        outer.mirrored = true;
        ReadCopy(node, Inherit(outer, node));
    }

    void ReadCopy(const MarkupNode& node, Context context) {
        if (node.tag != "group" && node.tag != "part")
            return AddSolid(BuildShape(node, m_detail), context, Material(node, context));
        node.AllowOnly("name pivot at turn scale mirror color shade glow material");
        // `AddPart` must see the context before its part is replaced, as the old value is the
        // parent of the new joint.
        if (node.tag == "part") context.part = AddPart(node, context);
        for (const MarkupNode& child : node.children) ReadElement(child, context);
    }

    /// Naming a part again adds to it.
    std::size_t AddPart(const MarkupNode& node, const Context& context) {
        // A mirrored part needs a name of its own to be posed apart from its twin: "arm" also
        // makes "arm-left".
        const std::size_t part = IndexOf(m_mesh.m_partNames, node.Require("name") + (context.mirrored ? "-left" : ""));
        if (part >= kMostParts) node.Fail("too many parts");
        // Names and joints both start with the root and grow together, so an index equal to the
        // joint count means a new name. Its parent was added earlier and has a lower index, which
        // `PlaceParts` relies on. A repeated name keeps its first pivot and parent.
        if (part == m_mesh.m_joints.size())
            m_mesh.m_joints.push_back({context.part, context.placement * Vec4(node.Get("pivot", Vec3(0)), 1)});
        return part;
    }

    std::uint8_t Material(const MarkupNode& node, const Context& context) {
        const std::size_t material = IndexOf(m_mesh.m_materials, context.material);
        // `Model` keeps one bit of a byte for each material, so the limit cannot grow without
        // widening that mask and the instance data.
        if (material >= kMostMaterials) node.Fail("too many materials");
        return static_cast<std::uint8_t>(material);
    }

    /// Adds the name if it is new.
    static std::size_t IndexOf(std::vector<std::string>& names, const std::string& name) {
        const auto index = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
        if (index == names.size()) names.push_back(name);
        return index;
    }

    void AddSolid(Solid solid, const Context& context, std::uint8_t material) {
        std::vector<MeshVertex>& vertices = m_mesh.m_vertices;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // Half the shade is stored so that a byte can hold up to 2, and the vertex shader doubles
        // it again.
        const auto color = Bytes({context.color.r, context.color.g, context.color.b, context.shade / 2});
        for (Vec3& point : solid.points) {
            // The points are moved in place because `FaceNormal` below needs them in mesh space.
            point = context.placement * Vec4(point, 1);
            m_mesh.m_radius = std::max(m_mesh.m_radius, Length(point));
            vertices.push_back(
                {point, {}, color, static_cast<std::uint8_t>(context.part), material, context.paint, context.glows});
        }

        std::vector<bool> carriesFace(solid.points.size());
        for (Solid::Face& face : solid.faces) {
            // A mirroring placement reverses the winding, which would turn the normal inwards and
            // make culling drop the visible side.
            if (glm::determinant(context.placement) < 0) std::reverse(face.begin(), face.end());
            // Fan out from a corner that carries no other face's normal, or else from a copy of one.
            const auto unused =
                std::find_if(face.begin(), face.end(), [&](int corner) { return !carriesFace[corner]; });
            // Rotating keeps the winding. If every corner is taken, `unused` is the end and
            // nothing moves, so the front corner is copied below.
            std::rotate(face.begin(), unused, face.end());
            std::uint32_t hub = first + face.front();
            if (carriesFace[face.front()]) {
                vertices.push_back(vertices[hub]);
                hub = static_cast<std::uint32_t>(vertices.size() - 1);
            }
            carriesFace[face.front()] = true;
            vertices[hub].normal = Bytes(Vec4(FaceNormal(solid, face) * 0.5f + 0.5f, 0));
            // The hub comes last in each triangle, because flat shading takes its values from the
            // last vertex. A face a, b, c, d becomes b c a and c d a, and both read the normal
            // stored at a.
            for (std::size_t corner = 2; corner < face.size(); ++corner)
                m_mesh.m_indices.insert(m_mesh.m_indices.end(), {first + face[corner - 1], first + face[corner], hub});
        }
    }

    void ReadClip(const MarkupNode& node) {
        std::vector<PoseClip>& clips = m_mesh.m_clips;
        // A clip whose name is already known is read into the existing one instead of being added
        // beside it.
        const auto known = std::find_if(clips.begin(), clips.end(),
                                        [&](const PoseClip& clip) { return clip.name == node.Require("name"); });
        (known != clips.end() ? *known : clips.emplace_back()).Read(node, m_mesh.m_partNames);
    }

    Mesh& m_mesh;
    Detail m_detail;
};

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    const auto markup = Resources::Load<Markup>(path);
    if (!markup) return nullptr;
    if (markup->root.tag != "mesh") markup->root.Fail("this is no <mesh>");
    return std::make_shared<Mesh>(markup->root);
}

Mesh::Mesh(const MarkupNode& node) : Mesh(node, Detail::Full) {
    auto coarse = std::unique_ptr<Mesh>(new Mesh(node, Detail::Coarse));
    // The coarse twin is kept only if it saves more than a tenth of the indices: against 1000, 899
    // is kept and 900 is not. It comes from the private constructor, so it never builds a twin of
    // its own.
    if (coarse->m_indices.size() * 10 < m_indices.size() * 9) m_coarse = std::move(coarse);
}

Mesh::Mesh(const MarkupNode& node, Detail detail)
    : m_ownSkin{node.Get("team", kPlainSkin.team), node.Get("trim", kPlainSkin.trim)},
      m_shadowRadius(node.Get("shadow", 0.f)) {
    node.AllowOnly("team trim shadow at turn scale color shade glow material");
    Reader(*this, node, detail);
}

// Defined here because the header only declares `MeshBuffers`, and its owning pointer needs the
// full type to delete it.
Mesh::~Mesh() = default;

// Both spans need room for every part. One pass is enough, since a parent's matrix is ready before
// its children ask for it.
void Mesh::PlaceParts(const Mat4& world, std::span<const PartPose> poses, std::span<Mat4> matrices) const {
    for (std::size_t part = 0; part < m_joints.size(); ++part) {
        const auto& [parent, pivot] = m_joints[part];
        const PartPose& pose = poses[part];
        // Turns and scales about the pivot instead of the origin. With pivot (0, 1, 0) and a half
        // turn about x, the offset is (0, 2, 0), which puts the turned pivot (0, -1, 0) back at
        // (0, 1, 0).
        const Mat4 local = Compose(pivot + pose.move - pose.turn * (pose.scale * pivot), pose.turn, pose.scale);
        matrices[part] = (part == 0 ? world : matrices[parent]) * local;
    }
}

MeshBuffers& Mesh::Buffers() const {
    if (!m_buffers) m_buffers = std::make_unique<MeshBuffers>(*this);
    return *m_buffers;
}

} // namespace engine
