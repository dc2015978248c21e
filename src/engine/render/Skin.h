#pragma once

// What recolours a model without changing its mesh.

#include "engine/base/Math.h"

#include <memory>
#include <string>

namespace engine {

/// The colours of the shapes that a mesh paints "team" and "trim".
struct Skin {
    Color team;
    Color trim;

    /// A skin has no file of its own: "Folder/family_3" is the third colour of the nearest "skins.xml" above it, if
    /// that lists the family.
    static std::shared_ptr<Skin> Load(const std::string& path);

    bool operator==(const Skin&) const = default;
};

/// How light a colour looks, 0 for black to 1 for white, as the eye weighs red, green and blue.
float RelativeLuminance(const Color& color);
/// Whether a team colour is light enough to melt into snow or sand: its relative luminance is 0.45 or more. Such
/// figures stand on a dark rim.
bool IsPale(const Color& color);

/// A colour laid over a whole model. Each user changes a copy of the resource.
struct Overlay {
    std::string name;
    Color innerColor;
    float allPower = 0;   ///< Overall strength; 0 is off.
    float alphaPower = 1; ///< Modulates the strength.
    float gain = 1;       ///< The cover at both powers 1.

    static std::shared_ptr<Overlay> Load(const std::string& path);

    /// How much of the model's own colour it hides, 0 to 1.
    float Cover() const { return Clamp01(allPower * alphaPower * gain * innerColor.a); }
};

} // namespace engine
