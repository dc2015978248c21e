/*
 * Registers checks that reject SVG pictures with undrawable elements and text files with
 * characters the body font lacks. A check reports by throwing, so it stops at the first fault in a
 * file.
 */
#include "engine/base/Strings.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SvgText.h"
#include "engine/scene/Resources.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;

/// The rasteriser passes over these without a word.
void CheckPicture(const std::string& path) {
    Resources::Require<Picture>(path);
    const std::string svg = ComposeSvg(path).value();
    // The names have no closing bracket so that elements with attributes match too; "<text" also
    // finds "<textPath".
    for (const char* element : {"<text", "<use", "<clipPath", "<filter", "<mask", "<pattern", "<image"})
        if (svg.find(element) != std::string::npos)
            throw std::runtime_error(fmt::format("picture {}: {}> cannot be drawn", path, element));
}

void CheckGlyphs(const std::string& file) {
    const Font& font = Font::Get(FontFace::Body);
    int line = 1;
    for (const char32_t character : DecodeUtf8(Resources::ReadFile(file).value())) {
        // A line break counts before it is skipped, so the number is that of the character's own
        // line.
        line += character == '\n';
        if (character < ' ' || character == kByteOrderMark || font.HasGlyph(character)) continue;
        throw std::runtime_error(fmt::format("{}:{}: no glyph for U+{:04X}", file, line, std::uint32_t{character}));
    }
}

} // namespace

void InstallPictures() {
    Resources::AddFileCheck(".svg", CheckPicture);
    // The extension is captured by value because the check outlives the loop.
    for (const std::string extension : {".xml", ".csv", ".txt"})
        Resources::AddFileCheck(extension, [extension](const std::string& path) { CheckGlyphs(path + extension); });
}

} // namespace engine
