/*
 * Draws batches of mesh copies with instancing. `SetMatrices` puts the part matrices into a float
 * texture, and `Draw` then uploads each batch's instances and issues one call for it. In the
 * vertex shader, a copy's first matrix plus the vertex's part number finds the matrix to use. The
 * texture stays in place between the two calls, so `SetMatrices` has to run before the draws that
 * use its matrices.
 */
#include "engine/render/MeshPass.h"

#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// The vertex shader has these numbers written into its texel arithmetic as `& 255`, `>> 8` and `*
// 3`, so they must change together. Matrix 300 lies in row 1, starting at texel 44 * 3 = 132.
constexpr int kMatricesPerRow = 256;
constexpr int kTexelsPerMatrix = 3;

// The light comes from `Lighting`, spliced in after the declarations.
constexpr std::string_view kVertexDeclarations = R"(
uniform mat4 uToClip;
uniform highp sampler2D uMatrices;
uniform vec3 uOwnTeam;
uniform vec3 uOwnTrim;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aKind; // part, material, paint, glow
layout(location = 4) in float aFirstMatrix;
layout(location = 5) in vec4 aTeam; // the last byte has a bit for each skinned material
layout(location = 6) in vec4 aTrim; // the last byte marks a copy drawn see-through
layout(location = 7) in vec4 aOverlay;
flat out vec4 vColor;
flat out float vSeeThrough;
)";

// Each texel is one row of an affine matrix, so the vector stands on the left of the product; the
// normal has w = 0 to leave out the translation. Bytes arrive as 0 to 1, and multiplying by 255
// and rounding restores the whole numbers. The overlay is mixed in before the light, so it is lit
// like paint, while glowing vertices skip the light altogether.
constexpr std::string_view kVertexMain = R"(
void main() {
    ivec3 kind = ivec3(aKind.xyz * 255.0 + 0.5);
    int matrix = int(aFirstMatrix) + kind.x;
    ivec2 texel = ivec2((matrix & 255) * 3, matrix >> 8);
    mat3x4 toWorld = mat3x4(texelFetch(uMatrices, texel, 0), texelFetch(uMatrices, texel + ivec2(1, 0), 0),
                            texelFetch(uMatrices, texel + ivec2(2, 0), 0));
    gl_Position = uToClip * vec4(vec4(aPosition, 1.0) * toWorld, 1.0);

    bool skinned = ((int(aTeam.a * 255.0 + 0.5) >> kind.y) & 1) == 1;
    vec3 paint = kind.z == 0 ? aColor.rgb
               : kind.z == 1 ? (skinned ? aTeam.rgb : uOwnTeam) : (skinned ? aTrim.rgb : uOwnTrim);
    vec3 normal = normalize(vec4(aNormal * 2.0 - 1.0, 0.0) * toWorld);
    vec3 light = Light(normal);
    paint = mix(paint * aColor.a * 2.0, aOverlay.rgb, aOverlay.a);
    vColor = vec4(aKind.w > 0.0 ? paint : paint * light, 1.0);
    vSeeThrough = aTrim.a;
})";

// A copy drawn see-through leaves out every other pixel, like a fine screen, so that it needs no sorting.
constexpr std::string_view kFragmentShader = R"(
flat in vec4 vColor;
flat in float vSeeThrough;
out vec4 color;
void main() {
    if (vSeeThrough > 0.5 && ((int(gl_FragCoord.x) + int(gl_FragCoord.y)) & 1) == 0) discard;
    color = vColor;
})";

void BindMatrixTexture() {
    // Created on the first call, and then shared by the upload and the draws. The sampler uniform
    // is never set and so keeps its default of 0, which is why unit 0 must be used.
    static const gl::Handle texture(gl::Handle::Kind::Texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

} // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh) {
    // The vertex array must be bound before the indices are uploaded, since it records the element
    // buffer that is bound while it is current.
    layout.Bind();
    vertices.Upload(mesh.Vertices());
    indices.Upload(mesh.Indices());
    layout.Attribute(vertices, 0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    layout.Attribute(vertices, 1, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    layout.Attribute(vertices, 2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    // Reads part, material, paint and glow as one attribute, so these four bytes must stay
    // adjacent and in this order in `MeshVertex`.
    layout.Attribute(vertices, 3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, part));
    // The instance buffer is still empty here; the layout only records where to read, and `Draw`
    // fills it. From here on the divisor of 1 advances once for each copy.
    layout.Attribute(instances, 4, 1, GL_FLOAT, sizeof(MeshInstance), offsetof(MeshInstance, firstMatrix), 1);
    layout.Attribute(instances, 5, 4, GL_UNSIGNED_BYTE, sizeof(MeshInstance), offsetof(MeshInstance, team), 1);
    layout.Attribute(instances, 6, 4, GL_UNSIGNED_BYTE, sizeof(MeshInstance), offsetof(MeshInstance, trim), 1);
    layout.Attribute(instances, 7, 4, GL_UNSIGNED_BYTE, sizeof(MeshInstance), offsetof(MeshInstance, overlay), 1);
}

void MeshPass::SetMatrices(std::span<const PartMatrix> matrices) {
    // Whole rows are uploaded, so the data is padded to fill them: 300 matrices take 2 rows of
    // 256. The extra 1 leaves a spare row at exact multiples, and keeps the texture from having no
    // rows when there are no matrices.
    const int rows = static_cast<int>(matrices.size()) / kMatricesPerRow + 1;
    std::vector<PartMatrix> padded(matrices.begin(), matrices.end());
    padded.resize(static_cast<std::size_t>(rows) * kMatricesPerRow);
    BindMatrixTexture();
    // The default minifying filter expects mipmaps, without which the texture would be incomplete,
    // and 32-bit float textures cannot be filtered linearly in plain ES 3.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kMatricesPerRow * kTexelsPerMatrix, rows, 0, GL_RGBA, GL_FLOAT,
                 padded.data());
}

void MeshPass::Draw(const View& view, std::span<const MeshBatch> batches, bool solid) {
    if (batches.empty()) return;
    static const gl::Shader shader(std::string(kVertexDeclarations) + Lighting::Glsl() + std::string(kVertexMain),
                                   kFragmentShader);
    shader.Use();
    shader.Set("uToClip", view.toClip);
    BindMatrixTexture();
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // Clockwise faces count as the front, so culling depends on the winding that the mesh reader
    // keeps even for mirrored shapes.
    glFrontFace(GL_CW);
    (solid ? glEnable : glDisable)(GL_DEPTH_TEST);

    for (const auto& [mesh, instances] : batches) {
        MeshBuffers& buffers = mesh->Buffers();
        buffers.layout.Bind();
        buffers.instances.Upload(instances, GL_STREAM_DRAW);
        // The mesh's own colours are the same for all its copies, so they are uniforms; the shader
        // falls back on them for materials that wear no skin.
        shader.Set("uOwnTeam", Rgb(mesh->OwnSkin().team));
        shader.Set("uOwnTrim", Rgb(mesh->OwnSkin().trim));
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh->Indices().size()), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instances.size()));
    }
}

} // namespace engine
