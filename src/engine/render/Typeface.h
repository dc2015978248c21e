#pragma once

// One installed font file: which characters it has, how wide they are, and their ink at a given size.

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// How much of each pixel a character covers, from 0 to 255, bottom row first.
struct Ink {
    glm::ivec2 corner{0}; ///< of the bottom left pixel, from the pen on the baseline
    glm::ivec2 size{0};
    std::vector<std::uint8_t> coverage;

    /// Grown all round by that many pixels.
    Ink Fattened(float radius) const;
};

class Typeface {
public:
    /// Throws, naming the package, when the family is not installed.
    Typeface(const std::string& family, const std::string& package);

    bool Has(char32_t character) const;
    /// In ems.
    float Advance(char32_t character) const;
    Ink Draw(char32_t character, int pixelSize);

private:
    // Holds the text library's open font, whose type its versions name differently.
    struct Open;
    struct Closer {
        void operator()(Open* open) const;
    };

    std::unique_ptr<Open, Closer> m_measuring;
    std::unique_ptr<Open, Closer> m_drawing;
};

} // namespace engine
