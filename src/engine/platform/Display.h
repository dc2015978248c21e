#pragma once

// The window and its OpenGL ES 3 context. Without a window, the first drawing makes a context that needs no display.

#include "engine/base/Math.h"

#include <optional>

namespace engine::Display {

/// Opens a resizable portrait window of that size, or of one that fits the monitor. Throws, with a line fit to show,
/// when there is no display, no OpenGL ES 3 or a font is missing.
void OpenWindow(std::optional<glm::ivec2> size = std::nullopt);
bool HasWindow();

/// Runs and draws frames at the rate that the game asks for, holding still in the background, until the window is
/// closed or the game asks to quit; then delivers pause and quit.
void RunMainLoop();

/// Makes sure that there is a context to draw with.
void RequireContext();
bool HasContext();

} // namespace engine::Display
