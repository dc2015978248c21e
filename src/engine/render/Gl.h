#pragma once

// Owners of OpenGL ES 3 objects, for the engine's own source files. Making one makes the context if there is none yet.
// Whoever draws sets the state that it needs (blending, depth, culling) and leaves the scissor test off.

#include "engine/base/Math.h"

#include <GLES3/gl3.h>
#include <span>
#include <string_view>

namespace engine::gl {

/// The name of one object, which is deleted with it.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    GLuint Id() const { return m_id; }

private:
    Kind m_kind;
    GLuint m_id = 0;
};

class Shader {
public:
    /// The sources come without `#version` and default precision. Throws the compiler's message.
    Shader(std::string_view vertex, std::string_view fragment);

    void Use() const;
    /// These set a uniform of the shader in use.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, Color value) const;
    void Set(const char* name, const Mat4& value) const;
    GLint Location(const char* name) const;

private:
    Handle m_program{Handle::Kind::Program};
};

class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : m_target(target) {}

    void Bind() const;
    /// Binds it and replaces its content.
    void Upload(const void* data, std::size_t bytes, GLenum usage);
    template <class Items>
    void Upload(const Items& items, GLenum usage = GL_STATIC_DRAW) {
        Upload(std::data(items), std::size(items) * sizeof(*std::data(items)), usage);
    }

private:
    Handle m_buffer{Handle::Kind::Buffer};
    GLenum m_target;
};

class VertexArray {
public:
    void Bind() const;
    /// Feeds an attribute from the buffer. Whole-number types arrive as 0 to 1; a `divisor` of 1 steps per instance.
    void Attribute(const Buffer& buffer, GLuint location, int components, GLenum type, std::size_t stride,
                   std::size_t offset, GLuint divisor = 0);

private:
    Handle m_array{Handle::Kind::VertexArray};
};

/// Four bytes a pixel, filtered and clamped at the edges. The first row of data is the bottom one.
class Texture {
public:
    /// An opaque texture has no pixel that lets anything through.
    explicit Texture(glm::ivec2 size, const void* pixels = nullptr, bool opaque = false);

    void Bind(int unit = 0) const;
    void Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels);
    glm::ivec2 Size() const { return m_size; }
    GLuint Id() const { return m_texture.Id(); }
    bool IsOpaque() const { return m_opaque; }

private:
    Handle m_texture{Handle::Kind::Texture};
    glm::ivec2 m_size;
    bool m_opaque;
};

/// A texture to draw into, with a depth buffer. It starts clear.
class Target {
public:
    explicit Target(glm::ivec2 size);

    /// Also sets the viewport.
    void Bind() const;
    const Texture& ColorTexture() const { return m_color; }
    glm::ivec2 Size() const { return m_color.Size(); }
    GLuint Id() const { return m_framebuffer.Id(); }

private:
    Texture m_color;
    Handle m_depth{Handle::Kind::Renderbuffer};
    Handle m_framebuffer{Handle::Kind::Framebuffer};
};

/// A picture that is drawn only to be copied onto the screen: its colour and depth may take several samples a pixel.
class Canvas {
public:
    /// More samples than the driver offers are cut to what it offers; 1 takes one a pixel.
    Canvas(glm::ivec2 size, int samples);

    /// Also sets the viewport.
    void Bind() const;
    /// Copies the picture, one sample a pixel, into the bound framebuffer of the same size, and leaves that bound.
    void CopyToBound() const;
    glm::ivec2 Size() const { return m_size; }
    /// As asked for, before any cut.
    int Samples() const { return m_samples; }

private:
    Handle m_color{Handle::Kind::Renderbuffer};
    Handle m_depth{Handle::Kind::Renderbuffer};
    Handle m_framebuffer{Handle::Kind::Framebuffer};
    glm::ivec2 m_size;
    int m_samples;
};

/// One white pixel.
const Texture& WhiteTexture();
/// Clears the colour and depth of the bound target.
void Clear(Color color);

} // namespace engine::gl
