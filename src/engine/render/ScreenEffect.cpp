/*
 * Draws a fragment shader over the whole bound target. ScreenShader keeps the source text and
 * compiles it at first use. ScreenEffect::Run sets the ground uniforms, lets Prepare set the rest
 * through a ScreenPass, then binds the source and draws. The pass owns the grid textures, so it
 * has to live until the draw call.
 */
#include "engine/render/ScreenEffect.h"

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

// One triangle that covers the picture.
constexpr std::string_view kVertexShader = R"(
uniform vec2 uGroundCorner;
uniform vec4 uGroundAxes;
out vec2 vUv;
out vec2 vGround;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    vGround = uGroundCorner + uGroundAxes.xy * vUv.x + uGroundAxes.zw * vUv.y;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kSourceName = "uSource";
// Goes before every loaded source, which must therefore not declare these names again and supplies
// `main` itself.
constexpr const char* kFragmentHeader = "in vec2 vUv;\nin vec2 vGround;\nout vec4 color;\n";

} // namespace

std::shared_ptr<ScreenShader> ScreenShader::Load(const std::string& path) {
    std::optional<std::string> source = Resources::ReadFile(path + ".glsl");
    return source ? std::make_shared<ScreenShader>(std::move(*source)) : nullptr;
}

ScreenShader::ScreenShader(std::string source) : m_source(std::move(source)) {}

ScreenShader::~ScreenShader() = default;

bool ScreenShader::ReadsSource() const {
    // This is a plain text search, so the name counts even inside a comment.
    return m_source.find(kSourceName) != std::string::npos;
}

const gl::Shader& ScreenShader::Program() const {
    if (!m_program) m_program = std::make_unique<gl::Shader>(kVertexShader, kFragmentHeader + m_source);
    return *m_program;
}

ScreenPass::ScreenPass(const gl::Shader& program) : m_program(program) {}

ScreenPass::~ScreenPass() = default;

void ScreenPass::Set(const char* name, float value) const {
    m_program.Set(name, value);
}
void ScreenPass::Set(const char* name, Vec2 value) const {
    m_program.Set(name, value);
}
void ScreenPass::Set(const char* name, Vec4 value) const {
    m_program.Set(name, value);
}
void ScreenPass::Set(const char* name, Color value) const {
    m_program.Set(name, value);
}

void ScreenPass::SetGrid(const char* name, glm::ivec2 size, std::span<const std::uint8_t> cells, bool smooth) {
    if (cells.size() != static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y))
        throw std::invalid_argument("a grid needs one byte for each cell");
    // Each byte fills all four channels of its pixel, so the shader may read the cell from any of
    // them.
    const std::vector<glm::u8vec4> pixels(cells.begin(), cells.end());
    m_grids.push_back(std::make_unique<gl::Texture>(size, pixels.data()));
    // Making a texture may have unbound an earlier one. Unit 0 is the source's.
    int unit = 0;
    // Grids take units 1, 2 and so on in the order added, so earlier samplers stay right. The loop
    // ends on the new grid, which the filter and the sampler below then refer to.
    for (const auto& grid : m_grids) grid->Bind(++unit);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    m_program.Set(name, unit);
}

void ScreenEffect::Describe(Description<ScreenEffect>& description) {
    description.Field("shader", &ScreenEffect::shader);
}

void ScreenEffect::Run(const Camera& camera, const gl::Texture* source) {
    const gl::Shader& program = shader->Program();
    program.Use();
    const auto ground = [&camera](Vec2 at) {
        const Vec3 point = camera.ViewportToGround(at);
        return Vec2(point.x, point.z);
    };
    // Three corners describe the ground under the picture. If (0, 0) lies at (-4, -2) and (1, 0)
    // at (4, -2), the first axis is (8, 0), and the middle of the lower edge gets (0, -2).
    const Vec2 corner = ground({0, 0});
    program.Set("uGroundCorner", corner);
    program.Set("uGroundAxes", Vec4(ground({1, 0}) - corner, ground({0, 1}) - corner));
    ScreenPass pass(program);
    Prepare(pass);

    (source ? *source : gl::WhiteTexture()).Bind();
    // With a source the shader's output replaces the target, so blending is off; without one it is
    // blended over what is there.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    (source ? glDisable : glEnable)(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5
    // = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A core profile draws nothing without a vertex array, even though the shader uses only
    // gl_VertexID.
    static const gl::VertexArray noAttributes;
    noAttributes.Bind();
    // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), a triangle that contains the
    // whole square from -1 to 1.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace engine
