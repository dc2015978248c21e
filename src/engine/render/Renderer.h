#pragma once

// Draws a frame by running the passes that the 3D world and the interface have registered. Only `DrawFrame` and what
// follows from it touch OpenGL, so a game that is never looked at needs no context.

#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// In drawing order.
enum class DrawStage { Offscreen, World, Interface, Overlay };

/// Four bytes a pixel (red, green, blue, alpha), rows from the top.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> bytes;

    /// `y` counts from the top.
    Color At(int x, int y) const;
    /// Creates the folders above it; throws when it cannot be written.
    void SavePng(const std::string& path) const;
};

namespace Renderer {

/// A pass gets the screen's size in pixels and finds the screen bound. Those of one stage run in the order added.
void AddPass(DrawStage stage, std::function<void(glm::ivec2 pixels)> pass);

/// Clears the screen, colour and depth, and runs the passes.
void DrawFrame();
/// Waits until the drawing is really done, for measurements.
void Finish();
/// Draws a frame and reads it back.
Bitmap Capture();
inline void SaveScreenshot(const std::string& path) {
    Capture().SavePng(path);
}

/// Binds the screen again, with its viewport, after drawing into another target.
void BindScreen();

} // namespace Renderer

/// Adds the asset checks for pictures and glyphs.
void InstallPictures();
} // namespace engine
