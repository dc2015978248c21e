/*
 * Keeps the registered passes in one static list, runs them for a frame and can read the result
 * back as a bitmap or PNG. The screen is the window's framebuffer or, without a window, an
 * offscreen target of the same size. Capture relies on DrawFrame leaving that screen bound.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Console.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Files.h"
#include "engine/render/Font.h"
#include "engine/render/Gl.h"
#include "engine/render/Surface.h"

#include <SDL_image.h>
#include <map>

namespace engine {
namespace {

constexpr int kChannels = 4;

// Iteration goes by stage in the order of the enum, and equal stages keep the order of insertion.
std::multimap<DrawStage, std::function<void(glm::ivec2)>> s_passes;
/// Stands in for the screen where there is no window.
std::optional<gl::Target> s_offscreen;

} // namespace

Color Bitmap::At(int x, int y) const {
    // In a bitmap 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t first = (static_cast<std::size_t>(y) * size.x + x) * kChannels;
    return Color::FromBytes(bytes.at(first), bytes.at(first + 1), bytes.at(first + 2), bytes.at(first + 3));
}

void Bitmap::SavePng(const std::string& path) const {
    if (const std::size_t slash = path.rfind('/'); slash != std::string::npos)
        Files::CreateFolder(path.substr(0, slash + 1));
    // The surface borrows `bytes` and does not copy them, so they must outlive it.
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), size.x, size.y,
                                                           8 * kChannels, size.x * kChannels, SDL_PIXELFORMAT_RGBA32));
    if (!image || IMG_SavePNG(image.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

void Renderer::AddPass(DrawStage stage, std::function<void(glm::ivec2)> pass) {
    s_passes.emplace(stage, std::move(pass));
}

void Renderer::BindScreen() {
    const glm::ivec2 size = Device::ScreenSize();
    if (Display::HasWindow()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
        return;
    }
    // A change of screen size replaces the target, and its old content is lost.
    if (!s_offscreen || s_offscreen->Size() != size) s_offscreen.emplace(size);
    s_offscreen->Bind();
}

void Renderer::DrawFrame() {
    Font::TrimAtlas();
    BindScreen();
    gl::Clear(kBlack);
    for (const auto& [stage, pass] : s_passes) {
        Guarded("drawing", [&pass = pass] { pass(Device::ScreenSize()); });
        // A pass may leave another target bound. Binding after each one serves the next pass and,
        // after the last, the reading in Capture.
        BindScreen();
    }
}

void Renderer::Finish() {
    if (Display::HasContext()) glFinish();
}

Bitmap Renderer::Capture() {
    DrawFrame();
    Bitmap bitmap{Device::ScreenSize()};
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.size.x) * kChannels;
    std::vector<std::uint8_t> upward(rowBytes * bitmap.size.y);
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, upward.data());
    // OpenGL returns the bottom row first, so rows are copied from the end: of three rows, 2, 1,
    // 0.
    for (auto row = upward.end(); row != upward.begin(); row -= rowBytes)
        bitmap.bytes.insert(bitmap.bytes.end(), row - rowBytes, row);
    // A screen is opaque, whatever blending left in its alpha.
    for (std::size_t alpha = kChannels - 1; alpha < bitmap.bytes.size(); alpha += kChannels) bitmap.bytes[alpha] = 255;
    return bitmap;
}

} // namespace engine
