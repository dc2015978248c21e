#include "match/FlagLayout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

/// The room kept between two plates, and between a plate and its caption or bubble.
constexpr float kGap = 4;
/// How far one search step moves a plate.
constexpr float kStep = 8;
/// How far a plate of a team on the screen may move from its team before it would read as someone else's.
constexpr float kMostDrift = 96;
/// How far in from its edge a pinned flag may be pushed by the controls, and in what steps.
constexpr float kDeepest = 480;
constexpr float kInwardStep = 24;
/// The furthest that a floating number may go from its spot, in numbers.
constexpr int kMostRings = 4;

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

bool Overlap(const Rect& a, const Rect& b, float gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

/// The least shift that brings the rectangle inside the screen, where it fits.
Vec2 IntoScreen(const Rect& rect, const Rect& screen) {
    Vec2 shift(0);
    if (rect.x < screen.x)
        shift.x = screen.x - rect.x;
    else if (rect.x + rect.width > screen.x + screen.width)
        shift.x = screen.x + screen.width - rect.x - rect.width;
    if (rect.y < screen.y)
        shift.y = screen.y - rect.y;
    else if (rect.y + rect.height > screen.y + screen.height)
        shift.y = screen.y + screen.height - rect.y - rect.height;
    return shift;
}

bool Inside(const Rect& rect, const Rect& screen) {
    return IntoScreen(rect, screen) == Vec2(0);
}

bool Free(const Rect& rect, const std::vector<Rect>& taken, float gap) {
    for (const Rect& other : taken)
        if (Overlap(rect, other, gap)) return false;
    return true;
}

/// Shifts to try, nearest first. A flag on the screen looks around its place, and then further up and down, where the
/// controls leave no room nearby; a pinned flag moves along its edge, and then inwards, off the controls.
std::vector<Vec2> Tries(FlagEdge edge, const Rect& screen) {
    std::vector<Vec2> tries{Vec2(0)};
    if (edge == FlagEdge::None) {
        for (float step = kStep; step <= kMostDrift; step += kStep)
            for (const float sign : {1.f, -1.f}) {
                tries.emplace_back(0, sign * step);
                tries.emplace_back(sign * step, 0);
            }
        for (float step = kMostDrift + kStep; step <= screen.height; step += kStep)
            for (const float sign : {1.f, -1.f}) tries.emplace_back(0, sign * step);
        return tries;
    }
    const bool alongX = edge == FlagEdge::Top || edge == FlagEdge::Bottom;
    const Vec2 along = alongX ? Vec2(1, 0) : Vec2(0, 1);
    const Vec2 inwards = edge == FlagEdge::Left     ? Vec2(1, 0)
                         : edge == FlagEdge::Right  ? Vec2(-1, 0)
                         : edge == FlagEdge::Bottom ? Vec2(0, 1)
                                                    : Vec2(0, -1);
    const float length = alongX ? screen.width : screen.height;
    for (float depth = 0; depth <= kDeepest; depth += kInwardStep)
        for (float step = 0; step <= length; step += kStep)
            for (const float sign : {1.f, -1.f})
                if (step > 0 || sign > 0) tries.push_back(along * (sign * step) + inwards * depth);
    return tries;
}

/// Places a caption or a bubble over its plate or beside it, wherever it covers nothing taken.
std::optional<Vec2> Room(const Rect& wanted, const Rect& plate, const Rect& screen, const std::vector<Rect>& taken) {
    const Vec2 middle = plate.Center();
    const float above = plate.y + plate.height + kGap - wanted.y;
    const float below = plate.y - kGap - (wanted.y + wanted.height);
    const float left = plate.x - kGap - (wanted.x + wanted.width);
    const float right = plate.x + plate.width + kGap - wanted.x;
    const float across = middle.x - wanted.Center().x;
    const float level = middle.y - wanted.Center().y;
    const std::array candidates{Vec2(across, std::max(0.f, above)), Vec2(across, above), Vec2(left, level),
                                Vec2(right, level), Vec2(across, below)};
    for (const Vec2 candidate : candidates)
        for (float lift = 0; lift <= 2 * wanted.height; lift += kStep) {
            const Vec2 up = candidate + Vec2(0, candidate.y == below ? -lift : lift);
            const Vec2 shift = up + IntoScreen(Moved(wanted, up), screen);
            const Rect at = Moved(wanted, shift);
            if (Inside(at, screen) && Free(at, taken, 0)) return shift;
        }
    return std::nullopt;
}

} // namespace

std::vector<FlagPlacement> LayOutFlags(const std::vector<FlagSpot>& spots, const std::vector<Rect>& obstacles,
                                       const Rect& screen) {
    std::vector<FlagPlacement> placements(spots.size());
    std::array<int, 5> perEdge{};
    for (const FlagSpot& spot : spots) ++perEdge[static_cast<std::size_t>(spot.edge)];

    std::vector<Rect> plates;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const FlagSpot& spot = spots[i];
        FlagPlacement& placement = placements[i];
        placement.compact = spot.edge != FlagEdge::None && perEdge[static_cast<std::size_t>(spot.edge)] > kCompactAbove;
        const Rect plate = placement.compact ? spot.compactPlate : spot.plate;
        const Vec2 inwards = IntoScreen(plate, screen);
        std::optional<Vec2> best;
        for (const Vec2 shift : Tries(spot.edge, screen)) {
            const Rect at = Moved(plate, inwards + shift);
            if (Inside(at, screen) && Free(at, plates, kGap) && Free(at, obstacles, 0)) {
                best = inwards + shift;
                break;
            }
        }
        // Nowhere free: the flag stands where its team is, as it would without the others.
        placement.plateShift = best.value_or(inwards);
        plates.push_back(Moved(plate, placement.plateShift));
    }

    std::vector<Rect> taken = plates;
    taken.insert(taken.end(), obstacles.begin(), obstacles.end());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        FlagPlacement& placement = placements[i];
        const auto place = [&](const std::optional<Rect>& wanted, Vec2& shift, bool& shown) {
            if (!wanted) return;
            const Rect moved = Moved(*wanted, placement.plateShift);
            const auto room = Room(moved, plates[i], screen, taken);
            shown = room.has_value();
            if (!room) return;
            shift = *room;
            taken.push_back(Moved(moved, shift));
        };
        place(spots[i].caption, placement.captionShift, placement.captionShown);
        place(spots[i].bubble, placement.bubbleShift, placement.bubbleShown);
    }
    return placements;
}

std::optional<Vec2> SpreadNumber(const Rect& wanted, const std::vector<Rect>& showing, int rings) {
    // In number sizes, nearest first, and below before above at the same distance, since the older numbers rise away.
    static const std::vector<Vec2> kPlaces = [] {
        std::vector<Vec2> places;
        for (int y = -kMostRings; y <= kMostRings; ++y)
            for (int x = -kMostRings; x <= kMostRings; ++x) places.emplace_back(x, y);
        std::ranges::stable_sort(places, [](Vec2 a, Vec2 b) {
            const float far = glm::length(a * Vec2(2, 1)), further = glm::length(b * Vec2(2, 1));
            return far != further ? far < further : a.y < b.y;
        });
        return places;
    }();
    for (const Vec2 place : kPlaces) {
        if (std::max(std::abs(place.x), std::abs(place.y)) > static_cast<float>(rings)) continue;
        const Vec2 shift = place * (wanted.Size() + kGap);
        if (Free(Moved(wanted, shift), showing, 0)) return shift;
    }
    return std::nullopt;
}

} // namespace game
