#pragma once

// Draws all copies of a mesh with one call. The matrices of every part of every copy go to the vertex shader in one
// texture, and the light is worked out once for each face.

#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"

namespace engine {

struct MeshBuffers {
    explicit MeshBuffers(const Mesh& mesh);

    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    gl::Buffer instances;
    gl::VertexArray layout;
};

namespace MeshPass {

/// Uploads the matrices for the draws that follow.
void SetMatrices(std::span<const PartMatrix> matrices);
/// Meshes that are not `solid` are painted in order, without the depth buffer.
void Draw(const View& view, std::span<const MeshBatch> batches, bool solid);

} // namespace MeshPass
} // namespace engine
