/*
 * Wraps OpenGL ES objects in types that own them and delete them at the end of their lives. Handle
 * makes and deletes the names, and the shader, buffer, texture and framebuffer types build on it.
 * Most calls leave what they bind bound; making a target or canvas puts the framebuffer binding
 * back, so it can happen in the middle of drawing. Uniforms go to the program in use, so a shader
 * must be used before its values are set.
 */
#include "engine/render/Gl.h"

#include "engine/platform/Display.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine::gl {
namespace {

// Longer logs are cut off here.
constexpr GLsizei kLongestMessage = 1024;

// The version line has to come first in a shader, so bodies must not bring their own. The
// precision line is needed because fragment shaders have no default for floats.
void Attach(GLuint program, GLenum stage, std::string_view body) {
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[kLongestMessage]{};
    glGetShaderInfoLog(shader, kLongestMessage, nullptr, message);
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes when its program does. The log has to be
    // read before this, and the error is thrown after it, so a failed compile leaves no shader
    // behind.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("cannot compile a shader: ") + message);
}

} // namespace

Handle::Handle(Kind kind) : m_kind(kind) {
    // The calls below need a current context.
    Display::RequireContext();
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &m_id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &m_id); break;
    case Kind::Texture: glGenTextures(1, &m_id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &m_id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_id); break;
    case Kind::Program: m_id = glCreateProgram(); break;
    }
}

// The source is left with id 0, which its destructor passes over, so the object is deleted only
// once.
Handle::Handle(Handle&& other) noexcept : m_kind(other.m_kind), m_id(std::exchange(other.m_id, 0)) {}

// Swapping hands the old object to the other handle, which deletes it in its own time. Moving a
// handle onto itself changes nothing.
Handle& Handle::operator=(Handle&& other) noexcept {
    std::swap(m_kind, other.m_kind);
    std::swap(m_id, other.m_id);
    return *this;
}

Handle::~Handle() {
    // Caches outlive the context, which takes its objects with it.
    if (m_id == 0 || !Display::HasContext()) return;
    switch (m_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &m_id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &m_id); break;
    case Kind::Texture: glDeleteTextures(1, &m_id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &m_id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_id); break;
    case Kind::Program: glDeleteProgram(m_id); break;
    }
}

// The program is a finished member by now, so it is deleted if either stage or the linking throws.
Shader::Shader(std::string_view vertex, std::string_view fragment) {
    Attach(m_program.Id(), GL_VERTEX_SHADER, vertex);
    Attach(m_program.Id(), GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(m_program.Id());
    GLint linked = 0;
    glGetProgramiv(m_program.Id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[kLongestMessage]{};
    glGetProgramInfoLog(m_program.Id(), kLongestMessage, nullptr, message);
    throw std::runtime_error(std::string("cannot link a shader: ") + message);
}

void Shader::Use() const {
    glUseProgram(m_program.Id());
}

// Like all the setters, this writes to the program in use, whichever shader it is called on.
void Shader::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void Shader::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void Shader::Set(const char* name, Vec2 value) const {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}

void Shader::Set(const char* name, Vec3 value) const {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}

void Shader::Set(const char* name, Vec4 value) const {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}

void Shader::Set(const char* name, Color value) const {
    Set(name, Vec4(value.r, value.g, value.b, value.a));
}

void Shader::Set(const char* name, const Mat4& value) const {
    // No transposing: glm stores matrices by columns, as OpenGL expects.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

// Asked for by name at each call. A name that the program lacks, or that the compiler dropped as
// unused, gives -1, and OpenGL silently ignores values set there.
GLint Shader::Location(const char* name) const {
    return glGetUniformLocation(m_program.Id(), name);
}

// The binding of an index buffer is part of the bound vertex array, so that array has to be bound
// first.
void Buffer::Bind() const {
    glBindBuffer(m_target, m_buffer.Id());
}

// Replaces the whole store, whatever its former size. Null data only reserves the space.
void Buffer::Upload(const void* data, std::size_t bytes, GLenum usage) {
    Bind();
    glBufferData(m_target, static_cast<GLsizeiptr>(bytes), data, usage);
}

void VertexArray::Bind() const {
    glBindVertexArray(m_array.Id());
}

// The attribute remembers the buffer bound at this moment, so other buffers may be bound
// afterwards.
void VertexArray::Attribute(const Buffer& buffer, GLuint location, int components, GLenum type, std::size_t stride,
                            std::size_t offset, GLuint divisor) {
    Bind();
    buffer.Bind();
    glEnableVertexAttribArray(location);
    // Types other than float are normalized: an unsigned byte of 255 arrives as 1.0. The offset
    // counts bytes into the bound buffer and is a pointer only in form.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    // 0 steps the attribute with each vertex, 1 with each instance.
    glVertexAttribDivisor(location, divisor);
}

// Null pixels reserve the texture and leave its contents undefined.
Texture::Texture(glm::ivec2 size, const void* pixels, bool opaque) : m_size(size), m_opaque(opaque) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default filter expects smaller mipmap levels. There are none, and without this the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

// New pixels may be see-through, so the texture no longer counts as opaque. The area must lie
// inside the texture, which keeps its size.
void Texture::Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
    m_opaque = false;
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Target::Target(glm::ivec2 size) : m_color(size) {
    // A target may be made in the middle of drawing into another.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // Clearing obeys the scissor, so a clip left on by the caller would leave part of the new
    // target unfilled.
    const bool clipping = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);

    glBindRenderbuffer(GL_RENDERBUFFER, m_depth.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth.Id());
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The fresh texture and depth buffer hold undefined contents until cleared.
    if (complete) Clear(kClear);

    // The caller's state is put back before the error is thrown, so that a failure does not
    // disturb its drawing.
    if (clipping) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (!complete) throw std::runtime_error("cannot make a render target of that size");
}

// The viewport does not follow the framebuffer by itself, so the two are set together.
void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    glViewport(0, 0, Size().x, Size().y);
}

// Renderbuffers can hold several samples to the pixel but cannot be read as textures, so the
// result leaves by CopyToBound. `m_samples` keeps the number asked for, not the one taken.
Canvas::Canvas(glm::ivec2 size, int samples) : m_size(size), m_samples(samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for 8 where the driver offers 4 takes 4. Asking for 1 or fewer takes 0, which means
    // plain storage.
    const GLsizei taken = samples > 1 ? std::min(samples, static_cast<int>(most)) : 0;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindRenderbuffer(GL_RENDERBUFFER, m_color.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, taken, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, taken, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth.Id());
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Restored before the check, so that the caller's framebuffer is bound again even when this
    // throws.
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (!complete) throw std::runtime_error("cannot make a canvas of that size");
}

void Canvas::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Id());
    glViewport(0, 0, m_size.x, m_size.y);
}

// Copies colour only, and merges the samples of each pixel on the way. Both rectangles are equal
// because a multisampled source cannot be scaled or shifted.
void Canvas::CopyToBound() const {
    GLint screen = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Id());
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds the destination for reading as well as drawing, so the canvas does not stay behind as
    // the source of later reads.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
}

// Made at the first call, which therefore needs a context. Drawn with this texture, shapes show
// their vertex colours unchanged.
const Texture& WhiteTexture() {
    static constexpr std::uint32_t kPixel = 0xFFFFFFFF;
    static const Texture white({1, 1}, &kPixel, true);
    return white;
}

void Clear(Color color) {
    // The mask holds for clearing too: with depth writes off, the old depths would survive. They
    // stay on afterwards.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace engine::gl
