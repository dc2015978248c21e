/*
 * Finds an installed font by its exact family name and opens its file twice. One copy stays at the
 * measuring size, so Has and Advance can be const; Draw resizes the other on each call. Draw turns
 * a character into Ink, and Ink::Fattened makes a thicker Ink from that without going back to the
 * font.
 */
#include "engine/render/Typeface.h"

#include "engine/render/Surface.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <optional>

namespace engine {
namespace {

/// Large, because the library measures in whole pixels.
constexpr int kMeasuringSize = 1000;

struct FontFile {
    std::string path;
    int index = 0;
};

/// That very family: asking for a best match would accept any other.
std::optional<FontFile> FindFont(const std::string& family) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        // These stay null when a font lacks the property, hence the test below. The strings belong
        // to the configuration, so they must be copied before it is released on return.
        FcChar8 *name = nullptr, *path = nullptr;
        int index = 0;
        FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name);
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path);
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        if (name && path && family == reinterpret_cast<const char*>(name))
            return FontFile{reinterpret_cast<const char*>(path), index};
    }
    return std::nullopt;
}

} // namespace

Ink Ink::Fattened(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius)), span = 2 * reach + 1;
    // How much more ink a pixel at each offset gets than the pixel that spreads it.
    std::vector<int> gain;
    // With radius 1.5 the reach is 2: the centre gains 382, a direct neighbour 127, a diagonal one
    // 21, and a pixel two away -127, which still leaves 128 of a full 255.
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x) gain.push_back(static_cast<int>((radius - Length(Vec2(x, y))) * 255));

    Ink fat{corner - reach, size + 2 * reach};
    fat.coverage.resize(fat.size.x * fat.size.y);
    // Empty ink never enters this loop, so the divisions by size.x below cannot divide by zero.
    for (int pixel = 0; pixel < size.x * size.y; ++pixel) {
        const int ink = coverage[pixel];
        for (int y = 0; ink > 0 && y < span; ++y) {
            // The old pixel lies `reach` further right and up in the larger picture, so its window
            // starts at exactly its old column and row.
            std::uint8_t* row = &fat.coverage[(pixel / size.x + y) * fat.size.x + pixel % size.x];
            // The lower bound is what the pixel already holds, so overlapping spreads keep the
            // strongest value and do not add up.
            for (int x = 0; x < span; ++x) row[x] = std::clamp<int>(ink + gain[y * span + x], row[x], 255);
        }
    }
    return fat;
}

struct Typeface::Open {
    TTF_Font* font;
};

void Typeface::Closer::operator()(Open* open) const {
    TTF_CloseFont(open->font);
    delete open;
}

Typeface::Typeface(const std::string& family, const std::string& package) {
    const auto file = FindFont(family);
    if (!file) throw std::runtime_error(fmt::format("the font \"{}\" is missing; install {}", family, package));
    if (!TTF_WasInit()) TTF_Init();
    // If the second opening throws, the first font already belongs to its member and is closed
    // with it.
    for (auto* font : {&m_measuring, &m_drawing}) {
        TTF_Font* opened = TTF_OpenFontIndex(file->path.c_str(), kMeasuringSize, file->index);
        if (!opened) throw std::runtime_error(fmt::format("cannot open the font {}: {}", file->path, TTF_GetError()));
        font->reset(new Open{opened});
        // Hinting would snap outlines to whole pixels, and widths would no longer scale evenly
        // from one size to another.
        TTF_SetFontHinting(opened, TTF_HINTING_NONE);
    }
}

bool Typeface::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(m_measuring->font, character);
}

float Typeface::Advance(char32_t character) const {
    int advance = 0;
    TTF_GlyphMetrics32(m_measuring->font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
}

Ink Typeface::Draw(char32_t character, int pixelSize) {
    TTF_Font* font = m_drawing->font;
    TTF_SetFontSize(font, pixelSize);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr);
    const Surface line(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    // A blank such as a space has no box, and gives ink of size zero.
    if (!line || right <= left || top <= bottom) return {};

    // The library draws a whole line, moved as far as it takes to hold what overhangs.
    const glm::ivec2 pen(std::max(0, -left), std::max(top, TTF_FontAscent(font)));
    Ink ink{{left, bottom}, {right - left, top - bottom}};
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            // Rows run downwards in the surface: with pen.y at 40, y = 0 is row 39 and y = -1 is
            // row 40. Neither index can be negative, because pen.x >= -left and pen.y >= top.
            const int column = pen.x + x, row = pen.y - 1 - y;
            const bool inside = column < line->w && row < line->h;
            // The top byte is alpha, which holds the coverage in a blended glyph.
            ink.coverage.push_back(inside ? reinterpret_cast<const std::uint32_t*>(RowOf(*line, row))[column] >> 24
                                          : 0);
        }
    }
    return ink;
}

} // namespace engine
