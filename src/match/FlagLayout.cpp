#include "match/FlagLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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
/// How far a caption or bubble may rise or sink from beside its plate to find room.
constexpr float kMostLift = 16;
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

bool Free(const Rect& rect, const std::vector<Rect>& taken, float gap, int except = -1) {
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (static_cast<int>(i) != except && Overlap(rect, taken[i], gap)) return false;
    return true;
}

Rect Shrunk(const Rect& rect, float by) {
    return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

/// Tries shifts, nearest first, until `fits` takes one. A flag on the screen looks around its place, and then further
/// up and down, where the controls leave no room nearby; a pinned flag moves along its edge, and then inwards, off the
/// controls.
template <class Fits>
std::optional<Vec2> FirstFitting(FlagEdge edge, const Rect& screen, float deepest, Fits&& fits) {
    if (fits(Vec2(0))) return Vec2(0);
    if (edge == FlagEdge::None) {
        for (float step = kStep; step <= kMostDrift; step += kStep)
            for (const float sign : {1.f, -1.f})
                for (const Vec2 shift : {Vec2(0, sign * step), Vec2(sign * step, 0)})
                    if (fits(shift)) return shift;
        for (float step = kMostDrift + kStep; step <= screen.height; step += kStep)
            for (const float sign : {1.f, -1.f})
                if (fits(Vec2(0, sign * step))) return Vec2(0, sign * step);
        return std::nullopt;
    }
    const bool alongX = edge == FlagEdge::Top || edge == FlagEdge::Bottom;
    const Vec2 along = alongX ? Vec2(1, 0) : Vec2(0, 1);
    const Vec2 inwards = edge == FlagEdge::Left     ? Vec2(1, 0)
                         : edge == FlagEdge::Right  ? Vec2(-1, 0)
                         : edge == FlagEdge::Bottom ? Vec2(0, 1)
                                                    : Vec2(0, -1);
    const float length = alongX ? screen.width : screen.height;
    for (float depth = 0; depth <= deepest; depth += kInwardStep)
        for (float step = 0; step <= length; step += kStep)
            for (const float sign : {1.f, -1.f})
                if (step > 0 || sign > 0)
                    if (const Vec2 shift = along * (sign * step) + inwards * depth; fits(shift)) return shift;
    return std::nullopt;
}

/// Places a caption or a bubble over its plate or beside it, wherever it covers nothing taken; it stays close, so that
/// it reads as its own plate's.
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
        for (float lift = 0; lift <= kMostLift; lift += kStep) {
            const Vec2 up = candidate + Vec2(0, candidate.y == below ? -lift : lift);
            const Vec2 shift = up + IntoScreen(Moved(wanted, up), screen);
            const Rect at = Moved(wanted, shift);
            if (Inside(at, screen) && Free(at, taken, 0)) return shift;
        }
    return std::nullopt;
}

/// A rectangle that is where it was, or that neither then nor now comes near the area, changes nothing there.
bool SameFor(const Rect& area, const std::vector<Rect>& then, const std::vector<Rect>& now, std::size_t count) {
    if (then.size() < count || now.size() < count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (then[i] != now[i] && (Overlap(then[i], area, kGap) || Overlap(now[i], area, kGap))) return false;
    return true;
}

} // namespace

const std::vector<FlagPlacement>& FlagLayout::LayOut(const std::vector<FlagSpot>& spots,
                                                     const std::vector<Rect>& controls, const std::vector<Rect>& teams,
                                                     const Rect& screen) {
    std::swap(m_plates, m_lastPlates);
    std::swap(m_controls, m_lastControls);
    std::swap(m_teams, m_lastTeams);
    m_plates.clear();
    m_controls.assign(controls.begin(), controls.end());
    m_teams.assign(teams.begin(), teams.end());
    m_lastScreen = std::exchange(m_screen, screen);
    if (m_searches.size() != spots.size()) m_searches.assign(spots.size(), Search{});
    Fold(spots, m_placements);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const FlagSpot& spot = spots[i];
        FlagPlacement& placement = m_placements[i];
        if (placement.folded) {
            m_searches[i].valid = false;
            continue;
        }
        const Rect plate = placement.compact ? spot.compactPlate : spot.plate;
        placement.plateShift = Find(i, plate, spot.edge, spot.team);
        m_plates.push_back(Moved(plate, placement.plateShift));
    }
    PlaceNotes(spots);
    return m_placements;
}

void FlagLayout::Fold(const std::vector<FlagSpot>& spots, std::vector<FlagPlacement>& placements) {
    placements.assign(spots.size(), FlagPlacement{});
    std::array<int, 5> perEdge{}, before{};
    for (const FlagSpot& spot : spots) ++perEdge[static_cast<std::size_t>(spot.edge)];
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const auto edge = static_cast<std::size_t>(spots[i].edge);
        const int place = before[edge]++;
        if (spots[i].edge == FlagEdge::None || perEdge[edge] <= kEdgeFlagsAtMost) continue;
        FlagPlacement& placement = placements[i];
        placement.compact = true;
        if (place == kEdgeFlagsAtMost - 1) placement.foldCount = perEdge[edge] - place;
        placement.folded = place >= kEdgeFlagsAtMost;
    }
}

bool FlagLayout::StillHolds(std::size_t before, const Search& search) const {
    if (!search.valid || m_screen != m_lastScreen || m_controls.size() != m_lastControls.size()) return false;
    if (search.edge != FlagEdge::None && m_teams.size() != m_lastTeams.size()) return false;
    return m_plates.size() == before && SameFor(search.searched, m_lastPlates, m_plates, before) &&
           SameFor(search.searched, m_lastControls, m_controls, m_controls.size()) &&
           (search.edge == FlagEdge::None || SameFor(search.searched, m_lastTeams, m_teams, m_teams.size()));
}

Vec2 FlagLayout::Find(std::size_t index, const Rect& plate, FlagEdge edge, int team) {
    Search& search = m_searches[index];
    if (search.plate == plate && search.edge == edge && StillHolds(search.platesBefore, search)) return search.shift;
    const Vec2 inwards = IntoScreen(plate, m_screen);
    Vec2 lowest(0), highest(0);
    const auto fitsWith = [&](bool offTeams) {
        return [&, offTeams](Vec2 shift) {
            lowest = glm::min(lowest, shift);
            highest = glm::max(highest, shift);
            const Rect at = Moved(plate, inwards + shift);
            return Inside(at, m_screen) && Free(at, m_plates, kGap) && Free(at, m_controls, 0) &&
                   (!offTeams || Free(at, m_teams, 0, team));
        };
    };
    // A pinned flag keeps off the teams on the screen where it can along its edge, and off the plates and controls in
    // any case, inwards too. Nowhere free: the flag stands where its team is, as it would without the others.
    const bool pinned = edge != FlagEdge::None;
    auto found = FirstFitting(edge, m_screen, pinned ? 0 : kDeepest, fitsWith(pinned));
    if (!found && pinned) found = FirstFitting(edge, m_screen, kDeepest, fitsWith(false));
    found = found.value_or(Vec2(0));
    const Rect moved = Moved(plate, inwards);
    search = {plate,           edge, inwards + *found, Rect::FromCorners(moved.Min() + lowest, moved.Max() + highest),
              m_plates.size(), true};
    return search.shift;
}

void FlagLayout::PlaceNotes(const std::vector<FlagSpot>& spots) {
    m_taken.assign(m_plates.begin(), m_plates.end());
    m_taken.insert(m_taken.end(), m_controls.begin(), m_controls.end());
    std::array<int, kCaptionsAtOnce> named{};
    int captions = 0;
    const auto place = [&](std::size_t i, const std::optional<Rect>& wanted, Vec2& shift, bool& shown) {
        const FlagSpot& spot = spots[i];
        const FlagPlacement& placement = m_placements[i];
        const Rect plate = Moved(placement.compact ? spot.compactPlate : spot.plate, placement.plateShift);
        const Rect moved = Moved(*wanted, placement.plateShift);
        const auto room = Room(moved, plate, m_screen, m_taken);
        shown = room.has_value();
        if (!room) return;
        shift = *room;
        m_taken.push_back(Moved(moved, shift));
    };
    // Captions that have started keep their turn; the others wait for a free one, and for their skill's caption to end.
    for (const bool started : {true, false})
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const FlagSpot& spot = spots[i];
            FlagPlacement& placement = m_placements[i];
            if (!spot.caption || spot.captionStarted != started) continue;
            const bool ownPlate = !placement.folded && placement.foldCount == 0;
            const bool shownAlready = std::ranges::count(named.begin(), named.begin() + captions, spot.captionKey) > 0;
            if (!ownPlate || captions == kCaptionsAtOnce || shownAlready) {
                placement.captionShown = false;
                continue;
            }
            place(i, spot.caption, placement.captionShift, placement.captionShown);
            if (placement.captionShown) named[static_cast<std::size_t>(captions++)] = spot.captionKey;
        }
    for (std::size_t i = 0; i < spots.size(); ++i) {
        FlagPlacement& placement = m_placements[i];
        if (!spots[i].bubble) continue;
        if (placement.folded || placement.foldCount > 0)
            placement.bubbleShown = false;
        else
            place(i, spots[i].bubble, placement.bubbleShift, placement.bubbleShown);
    }
}

std::optional<Vec2> SpreadNumber(const Rect& wanted, const std::vector<Rect>& showing, const std::vector<Rect>& clear,
                                 const Rect& screen, int rings, float margin) {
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
        const Rect at = Moved(wanted, place * (wanted.Size() + kGap));
        if (Inside(at, Shrunk(screen, margin)) && Free(at, showing, 0) && Free(at, clear, margin))
            return at.Min() - wanted.Min();
    }
    return std::nullopt;
}

} // namespace game
