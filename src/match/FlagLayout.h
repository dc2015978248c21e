#pragma once

// Lays out the teams' flags of one frame together, in screen pixels: the plates keep apart and off the controls, pinned
// flags spread along their edge and shrink when many share it, and the captions and bubbles find room where they cover
// no plate and stay on the screen. Floating numbers spread out in the same way.

#include "core/Game.h"
#include "engine/base/Math.h"

#include <optional>
#include <vector>

namespace game {

enum class FlagEdge { None, Left, Right, Bottom, Top };

struct FlagSpot {
    Rect plate;                     ///< The whole flag where its team puts it: plate, pennant and skill icon.
    Rect compactPlate;              ///< The power plate alone, where the flag would stand in its compact form.
    FlagEdge edge = FlagEdge::None; ///< The edge that holds a flag of a team off the screen.
    std::optional<Rect> caption;    ///< Where the skill caption would be, while it shows.
    std::optional<Rect> bubble;     ///< Where the speech bubble would be, while it shows.
};

struct FlagPlacement {
    Vec2 plateShift{0};
    bool compact = false;
    Vec2 captionShift{0}; ///< From where the caption stands on the moved flag.
    Vec2 bubbleShift{0};
    bool captionShown = true; ///< False where no room was left for it in this frame.
    bool bubbleShown = true;
};

/// More flags than this on one edge take their compact form.
inline constexpr int kCompactAbove = 3;

/// The spots in order of precedence, the player's first; obstacles are what no plate may cover.
std::vector<FlagPlacement> LayOutFlags(const std::vector<FlagSpot>& spots, const std::vector<Rect>& obstacles,
                                       const Rect& screen);

/// Where a new floating number can pop up beside the ones still showing, as a shift in pixels from where it was
/// wanted: nearest first (a number is wide, so sideways counts double), within `rings` numbers of its spot (at most
/// four); none when every such place is taken.
std::optional<Vec2> SpreadNumber(const Rect& wanted, const std::vector<Rect>& showing, int rings);

} // namespace game
