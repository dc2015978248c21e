#pragma once

// What each of the engine's quality levels draws. The game asks for a level (`ScreenRequests::qualityLevel`); the
// renderer reads it afresh every frame. Level 0 is the cheapest; each level above it costs more and looks better.

namespace engine {

struct DrawQuality {
    /// Samples a pixel of the 3D world takes; 1 draws it without smoothing its edges. The interface takes one.
    int samples;
    /// Blob shadows under figures and props.
    bool shadows;
    /// Share of the particles and flying pieces of each effect in the world that are drawn, 0 to 1.
    float effectDensity;
    /// A figure whose reach on the picture is less than this many pixels is drawn from its coarse cut.
    float coarseBelowPixels;

    static constexpr int kLevels = 3;

    /// A level outside 0 to `kLevels` - 1 counts as the nearest one.
    static DrawQuality OfLevel(int level);
    /// Of the level that the game has asked for.
    static DrawQuality Current();
};

} // namespace engine
