// The frame's layout of flags on its own, in screen pixels: what a frame keeps from the last, and what pinned flags
// keep off.

#include "match/FlagLayout.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace game {
namespace {

const Rect kScreen{0, 0, 720, 1280};

FlagSpot Spot(Rect plate, FlagEdge edge = FlagEdge::None) {
    return {plate, {plate.x, plate.y, plate.width, plate.height / 2}, edge};
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

bool operator==(const FlagPlacement& a, const FlagPlacement& b) {
    return a.plateShift == b.plateShift && a.compact == b.compact && a.folded == b.folded &&
           a.foldCount == b.foldCount && a.captionShift == b.captionShift && a.bubbleShift == b.bubbleShift &&
           a.captionShown == b.captionShown && a.bubbleShown == b.bubbleShown;
}

TEST(FlagLayout, AFrameThatKeepsWhatItCanLaysOutAsAFreshLayoutWould) {
    // Twelve teams drift about a crowded screen, some of them off it, while the controls change now and then: the
    // layout that keeps its last searches must place every flag exactly where a new one does.
    RandomStream random(7);
    std::vector<Vec2> teams;
    for (int team = 0; team < 12; ++team) teams.emplace_back(random.Range(-200.f, 900.f), random.Range(-200.f, 1500.f));
    FlagLayout kept;
    for (int frame = 0; frame < 300; ++frame) {
        std::vector<FlagSpot> spots;
        for (int team = 0; team < 12; ++team) {
            // Some stand still for a while, so that their searches are kept.
            if (random.Range(0, 3) == 0) teams[team] += Vec2(random.Range(-12.f, 12.f), random.Range(-12.f, 12.f));
            const Vec2 at = glm::clamp(teams[team], Vec2(0), Vec2(640, 1240));
            const FlagEdge edge = at.x > teams[team].x   ? FlagEdge::Left
                                  : at.x < teams[team].x ? FlagEdge::Right
                                  : at.y > teams[team].y ? FlagEdge::Bottom
                                  : at.y < teams[team].y ? FlagEdge::Top
                                                         : FlagEdge::None;
            FlagSpot spot = Spot({at.x, at.y, 140, 76}, edge);
            if (team % 4 == 1) spot.caption = Rect{at.x - 40, at.y + 80, 220, 64};
            if (team % 5 == 2) spot.bubble = Rect{at.x, at.y + 90, 180, 70};
            spots.push_back(spot);
        }
        std::stable_partition(spots.begin(), spots.end(), [](const FlagSpot& s) { return s.edge == FlagEdge::None; });
        std::vector<Rect> controls{{80, 40, 120, 120}, {300, 40, 120, 120}, {520, 40, 120, 120}, {253, 1184, 214, 76}};
        if (frame / 40 % 2 == 1) controls.push_back({140, 400, 440, 120});
        const std::vector<Rect> onScreen{Moved({0, 0, 200, 160}, teams[0]), Moved({0, 0, 160, 120}, teams[3])};
        const auto& placements = kept.LayOut(spots, controls, onScreen, kScreen);
        FlagLayout fresh;
        const auto& expected = fresh.LayOut(spots, controls, onScreen, kScreen);
        ASSERT_EQ(placements.size(), expected.size());
        for (std::size_t i = 0; i < placements.size(); ++i)
            ASSERT_TRUE(placements[i] == expected[i]) << frame << " " << i;
    }
}

TEST(FlagLayout, PinnedFlagsKeepOffTheTeamsOnTheScreenButNotTheirOwn) {
    // Two flags pinned to the left edge where a team on the screen stands; the second is that team's own flag.
    const Rect team{0, 560, 260, 240};
    std::vector<FlagSpot> spots{Spot({0, 640, 140, 76}, FlagEdge::Left), Spot({0, 900, 140, 76}, FlagEdge::Left)};
    spots[1].team = 0;
    FlagLayout layout;
    const auto& placements = layout.LayOut(spots, {}, {team}, kScreen);
    const Rect first = Moved(spots[0].plate, placements[0].plateShift);
    EXPECT_TRUE(first.Intersect(team).IsEmpty());
    // Along its edge, not pushed inwards.
    EXPECT_EQ(first.x, 0);
    spots[0].team = -1;
    spots[1].plate = spots[1].compactPlate = {0, 640, 140, 76};
    const auto& own = layout.LayOut({spots[1]}, {}, {team}, kScreen);
    EXPECT_EQ(own[0].plateShift, Vec2(0));
}

TEST(FlagLayout, AnEdgeOfManyFoldsIntoTwoPlatesAndAMarkerThatCountsTheRest) {
    struct Case {
        int count;
        std::vector<int> counts; ///< Per flag: 0 a plate of its own, -1 folded, above 0 the marker's count.
    };
    const std::vector<Case> cases{
        {3, {0, 0, 0}},
        {4, {0, 0, 2, -1}},
        {9, {0, 0, 7, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        std::vector<FlagSpot> spots;
        for (int i = 0; i < c.count; ++i)
            spots.push_back(Spot({600, 100.f * static_cast<float>(i), 140, 76}, FlagEdge::Right));
        FlagLayout layout;
        const auto& placements = layout.LayOut(spots, {}, {}, kScreen);
        for (int i = 0; i < c.count; ++i) {
            const FlagPlacement& placement = placements[static_cast<std::size_t>(i)];
            const int seen = placement.folded ? -1 : placement.foldCount;
            EXPECT_EQ(seen, c.counts[static_cast<std::size_t>(i)]) << c.count << " " << i;
            EXPECT_EQ(placement.compact, c.count > kEdgeFlagsAtMost) << c.count << " " << i;
        }
    }
}

TEST(FlagLayout, NumbersSpreadInsideTheScreenAndOffWhatIsKeptClear) {
    const Rect wanted{690, 600, 60, 20};
    const Rect plate{560, 560, 120, 100};
    const auto shift = SpreadNumber(wanted, {}, {plate}, kScreen, 4, 6);
    ASSERT_TRUE(shift.has_value());
    const Rect at = Moved(wanted, *shift);
    EXPECT_LE(at.x + at.width, kScreen.width - 6);
    EXPECT_TRUE((Rect{at.x - 6, at.y - 6, at.width + 12, at.height + 12}).Intersect(plate).IsEmpty());
    // Boxed in on every side within reach: no place.
    EXPECT_FALSE(SpreadNumber({330, 630, 60, 20}, {}, {{0, 0, 720, 1280}}, kScreen, 4).has_value());
}

} // namespace
} // namespace game
