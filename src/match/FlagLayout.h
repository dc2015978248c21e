#pragma once

// Lays out the teams' flags of one frame together, in screen pixels: the plates keep apart and off the controls, pinned
// flags spread along their edge, off the teams on the screen, and fold into one marker with a count when many share
// it, and the captions and bubbles find room where they cover no plate and stay on the screen. Floating numbers spread
// out in the same way, off everything that the flags' layout put on the screen.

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
    int captionKey = 0;             ///< The skill that the caption names.
    bool captionStarted = false;    ///< The caption has shown already: it keeps its turn over ones still waiting.
    std::optional<Rect> bubble;     ///< Where the speech bubble would be, with its tail, while it shows.
    int team = -1;                  ///< Its own team among the teams to keep off, which it need not keep off.
};

struct FlagPlacement {
    Vec2 plateShift{0};
    bool compact = false;
    /// Its edge holds too many flags: this one is not drawn, and the edge's marker counts it.
    bool folded = false;
    /// Above 0, the flag stands as its edge's marker for this many teams, its own included.
    int foldCount = 0;
    Vec2 captionShift{0}; ///< From where the caption stands on the moved flag.
    Vec2 bubbleShift{0};
    bool captionShown = true; ///< False where no room or turn was left for it in this frame.
    bool bubbleShown = true;
};

/// More flags than this on one edge fold: the first ones keep a compact plate each, and one marker counts the rest.
inline constexpr int kEdgeFlagsAtMost = 3;
/// Captions beyond this many at once, or naming a skill that another one shows, wait for their turn.
inline constexpr int kCaptionsAtOnce = 4;

/// One match display's layout. It keeps its buffers and the last frame's search from frame to frame, so that a frame
/// allocates nothing once the number of flags has settled and searches again only for plates whose place, or whose
/// surroundings within the area searched, changed.
class FlagLayout {
public:
    /// The spots in order of precedence, the player's first; controls are what no plate may cover, and teams what no
    /// pinned flag may cover.
    const std::vector<FlagPlacement>& LayOut(const std::vector<FlagSpot>& spots, const std::vector<Rect>& controls,
                                             const std::vector<Rect>& teams, const Rect& screen);
    /// Which flags take their compact form, which fold away and which stands as its edge's marker; the rest of each
    /// placement is left as it starts.
    static void Fold(const std::vector<FlagSpot>& spots, std::vector<FlagPlacement>& placements);
    /// What the last layout put on the screen (plates, markers, captions and bubbles), and the controls.
    const std::vector<Rect>& Taken() const { return m_taken; }

private:
    /// How a plate's place was found, so that an unchanged plate in unchanged surroundings keeps it.
    struct Search {
        Rect plate;
        FlagEdge edge = FlagEdge::None;
        Vec2 shift{0};
        Rect searched; ///< Every place tried, up to the one taken.
        std::size_t platesBefore = 0;
        bool valid = false;
    };
    bool StillHolds(std::size_t before, const Search& search) const;
    Vec2 Find(std::size_t index, const Rect& plate, FlagEdge edge, int team);
    void PlaceNotes(const std::vector<FlagSpot>& spots);

    std::vector<FlagPlacement> m_placements;
    std::vector<Search> m_searches;
    /// Per flag, the plates placed before it and the controls (with the teams for a pinned flag), this frame and the
    /// last, side by side.
    std::vector<Rect> m_plates, m_lastPlates, m_controls, m_lastControls, m_teams, m_lastTeams;
    std::vector<Rect> m_taken;
    Rect m_screen, m_lastScreen;
};

/// Where a new floating number can pop up beside the ones still showing, as a shift in pixels from where it was
/// wanted: nearest first (a number is wide, so sideways counts double), within `rings` numbers of its spot (at most
/// four), inside the screen and `margin` pixels off what is to be kept clear and off the screen's edges; none when
/// every such place is taken.
std::optional<Vec2> SpreadNumber(const Rect& wanted, const std::vector<Rect>& showing, const std::vector<Rect>& clear,
                                 const Rect& screen, int rings, float margin = 0);

} // namespace game
