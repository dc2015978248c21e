/*
 * Turns SVG text into textures at several scales, or wraps a render target as a picture. An empty
 * `m_svg` marks the second kind, and both Texture and Target branch on it. Textures and the target
 * are made at the first request and kept in mutable members, so even these const methods need an
 * OpenGL context.
 */
#include "engine/render/Picture.h"

#include "engine/base/Strings.h"
#include "engine/render/Gl.h"
#include "engine/render/Surface.h"
#include "engine/render/SvgText.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {
namespace {

// Levels are powers of two: -3 is an eighth of a pixel to the unit, 2 is four pixels.
constexpr int kCoarsestLevel = -3;
constexpr int kFinestLevel = 2;
constexpr float kLongestSide = 4096; // pixels
/// A texture may be stretched this much before a finer one is made, so that a button's bounce makes none.
constexpr float kToleratedStretch = 1.15f;

Vec2 ReadSize(std::string_view svg) {
    const auto side = [svg](std::string_view name) {
        // A side that is missing or unreadable counts as 0, which the check below refuses.
        return TryParse<float>(SvgRootAttribute(svg, name).value_or("")).value_or(0);
    };
    const Vec2 size(side("width"), side("height"));
    if (!(size.x > 0 && size.y > 0)) throw std::runtime_error("<svg> needs a width and a height");
    return size;
}

SliceBorders ReadSlice(std::string_view svg) {
    const auto text = SvgRootAttribute(svg, "data-slice");
    if (!text) return {};
    const std::vector<std::string> sides = Words(*text);
    if (sides.size() != 4) throw std::runtime_error("data-slice needs four numbers");
    return {Parse<float>(sides[0]), Parse<float>(sides[1]), Parse<float>(sides[2]), Parse<float>(sides[3])};
}

int LevelFor(float scale, Vec2 size) {
    // For a picture of 100 by 50, scale 2 gives log2(2 / 1.15) = 0.8, so level 1; scale 2.4 gives
    // 1.06, so level 2. A side of 3000 allows level 0 at most, as 4096 / 3000 is below 2.
    const float wanted = std::ceil(std::log2(scale / kToleratedStretch));
    const float largest = std::floor(std::log2(kLongestSide / std::max(size.x, size.y)));
    // fmax passes over the not-a-number of a degenerate triangle.
    return static_cast<int>(std::min({std::fmax(wanted, float{kCoarsestLevel}), float{kFinestLevel}, largest}));
}

/// Bottom row first.
std::vector<std::uint8_t> Premultiplied(const SDL_Surface& image) {
    std::vector<std::uint8_t> pixels(std::size_t{4} * image.w * image.h);
    std::uint8_t* out = pixels.data();
    for (int y = image.h - 1; y >= 0; --y) {
        const std::uint8_t* in = RowOf(image, y);
        for (int x = 0; x < image.w; ++x, in += 4, out += 4) {
            // Adding 127 rounds to the nearest: 70 at alpha 200 gives 55, where plain division
            // would give 54.
            for (int channel = 0; channel < 3; ++channel) out[channel] = (in[channel] * in[3] + 127) / 255;
            out[3] = in[3];
        }
    }
    return pixels;
}

} // namespace

std::shared_ptr<Picture> Picture::Load(std::string_view path) {
    try {
        auto svg = ComposeSvg(path);
        return svg ? std::make_shared<Picture>(std::string(path), std::move(*svg)) : nullptr;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("picture {}: {}", path, error.what()));
    }
}

// Size and slice are read from `m_svg`, not from the parameter that was moved away, so `m_svg`
// must stay declared before them.
Picture::Picture(std::string path, std::string svg)
    : m_path(std::move(path)), m_svg(std::move(svg)), m_size(ReadSize(m_svg)), m_slice(ReadSlice(m_svg)) {}

Picture::Picture(glm::ivec2 pixels) : m_size(glm::max(pixels, 1)) {}

Picture::~Picture() = default;

const gl::Texture& Picture::Texture(float scale) const {
    if (m_svg.empty()) return Target().ColorTexture();
    const int level = LevelFor(scale, m_size);
    // A failure below leaves this slot null, so the next call tries again. A finished texture is
    // not replaced, and its address holds as long as the picture does.
    std::unique_ptr<gl::Texture>& texture = m_textures[level];
    if (texture) return *texture;

    const int width = static_cast<int>(std::ceil(std::ldexp(m_size.x, level)));
    // The stream reads straight from `m_svg` without a copy. The height of 0 passed below lets the
    // rasteriser keep the proportions.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(m_svg.data(), static_cast<int>(m_svg.size())), SDL_RWclose);
    const Surface image(IMG_LoadSizedSVG_RW(source.get(), width, 0));
    if (!image) throw std::runtime_error(fmt::format("picture {}: {}", m_path, IMG_GetError()));
    // Rounding can leave a blank last column or row, which would show as a seam.
    image->w = std::min(image->w, width);
    // A picture of 30 by 20 at width 8 should have round(5.33) = 5 rows; the upper bound keeps it
    // within the rows that exist.
    image->h = std::clamp(static_cast<int>(std::round(m_size.y * width / m_size.x)), 1, image->h);
    const std::vector<std::uint8_t> pixels = Premultiplied(*image);
    bool opaque = true;
    // One pixel that is not fully opaque settles it.
    for (std::size_t alpha = 3; alpha < pixels.size() && opaque; alpha += 4) opaque = pixels[alpha] == 255;
    texture = std::make_unique<gl::Texture>(glm::ivec2(image->w, image->h), pixels.data(), opaque);
    return *texture;
}

gl::Target& Picture::Target() const {
    if (!m_svg.empty()) throw std::logic_error(fmt::format("picture {} cannot be drawn into", m_path));
    if (!m_target) m_target = std::make_unique<gl::Target>(glm::ivec2(m_size));
    return *m_target;
}

} // namespace engine
