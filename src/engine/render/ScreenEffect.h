#pragma once

// Full-screen passes over a camera's picture. A pass is a fragment shader that is given `vUv` (0 to 1 across the
// picture) and `vGround` (the world x and z of the ground seen there) and writes `color`. One that samples
// `uSource` replaces the picture; any other is blended over it by its alpha, which is much cheaper.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

class Camera;
namespace gl {
class Shader;
class Texture;
} // namespace gl

/// A ".glsl" resource, compiled when it is first used.
class ScreenShader {
public:
    static std::shared_ptr<ScreenShader> Load(const std::string& path);

    explicit ScreenShader(std::string source);
    ~ScreenShader();

    bool ReadsSource() const;
    const gl::Shader& Program() const;

private:
    std::string m_source;
    mutable std::unique_ptr<gl::Shader> m_program;
};

/// Takes the values of a shader's uniforms just before it runs.
class ScreenPass {
public:
    explicit ScreenPass(const gl::Shader& program);
    ~ScreenPass();

    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, Color value) const;
    /// Gives a sampler one byte for each cell, row by row; the shader reads it from any channel.
    void SetGrid(const char* name, glm::ivec2 size, std::span<const std::uint8_t> cells, bool smooth = true);

private:
    const gl::Shader& m_program;
    std::vector<std::unique_ptr<gl::Texture>> m_grids;
};

/// Sits beside a camera and runs, while enabled, after that has drawn the world.
class ScreenEffect : public Component {
public:
    static void Describe(Description<ScreenEffect>& description);

    /// Lets an effect that would change nothing save the pass.
    virtual bool IsNeeded() const { return true; }
    /// `source` is the picture so far, for a shader that reads it. Draws into the bound target.
    void Run(const Camera& camera, const gl::Texture* source);

    std::shared_ptr<const ScreenShader> shader; ///< Without one the picture stays as it is.

protected:
    virtual void Prepare(ScreenPass& /*pass*/) {}
};

} // namespace engine
