#pragma once

#include <SDL.h>
#include <cstdint>
#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// An image in memory, as the picture and font libraries hand it over.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// `y` counts from the top.
inline const std::uint8_t* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
}

} // namespace engine
