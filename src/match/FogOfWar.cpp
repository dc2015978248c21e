/*
 * Keeps a square grid of fog per team and hands it to a full-screen pass. Grids and enabled
 * revealers list themselves in two static registries. On each update a grid refills its target
 * with full fog, lets the revealers carrying its team number lower cells of it, then moves the
 * shown amounts toward that target. `GetFogValue` and the pass both read the shown bytes, so what
 * they see trails the revealers by the fade. The pass finds its grid by team number.
 */
#include "match/FogOfWar.h"

#include "engine/base/Console.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <cstring>
#include <fmt/format.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game {

namespace {

#if defined(__SSE2__)
/// Where `mask` is set `yes`, elsewhere `no`.
__m128 Pick(__m128 mask, __m128 yes, __m128 no) {
    // Each lane of the mask must be all ones or all zeros, as the compare instructions leave it; a
    // mixed lane would blend the bits of both values.
    return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}
/// As `std::max` and `std::min` pick, lane by lane: on a tie the first.
__m128 Larger(__m128 a, __m128 b) {
    return Pick(_mm_cmplt_ps(a, b), b, a);
}
__m128 Smaller(__m128 a, __m128 b) {
    return Pick(_mm_cmplt_ps(b, a), b, a);
}
#endif

/// Lowers every cell of the run to at most `value`; sixteen at a time, since a box may cover most of the grid.
void ClearTo(std::uint8_t* first, std::uint8_t* last, std::uint8_t value) {
#if defined(__SSE2__)
    // The cast keeps the bits, and the minimum below compares bytes as unsigned, so 200 is not
    // taken for a negative number.
    const __m128i most = _mm_set1_epi8(static_cast<char>(value));
    for (; last - first >= 16; first += 16) {
        const __m128i cells = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first), _mm_min_epu8(cells, most));
    }
#endif
    // Takes the up to 15 cells left over, or the whole run without SSE2. It stops on equality, so
    // `last` must not lie before `first`.
    for (; first != last; ++first) *first = std::min(*first, value);
}

constexpr float kShrinkPerFrame = 0.02f;
constexpr const char* kShader = "Shaders/FogOfWarPass";

std::vector<Ref<FogOfWarTeam>>& Teams() {
    static std::vector<Ref<FogOfWarTeam>> teams;
    return teams;
}

/// Every enabled revealer, whichever grid it belongs to.
std::vector<Ref<FogOfWarUnit>>& Units() {
    static std::vector<Ref<FogOfWarUnit>> units;
    return units;
}

/// The two world axes that lie in the grid's plane.
Vec2 OnPlane(FogOfWarPlane plane, Vec3 point) {
    switch (plane) {
    case FogOfWarPlane::XY: return {point.x, point.y};
    case FogOfWarPlane::YZ: return {point.y, point.z};
    case FogOfWarPlane::XZ: break;
    }
    return {point.x, point.z};
}

} // namespace

void FogOfWarUnit::Describe(Description<FogOfWarUnit>& d) {
    d.Field("team", &FogOfWarUnit::team);
    d.Field("brightness", &FogOfWarUnit::brightness);
    d.Field("shapeType", &FogOfWarUnit::shapeType);
    d.Field("absoluteOffset", &FogOfWarUnit::absoluteOffset);
    d.Field("offset", &FogOfWarUnit::offset);
    d.Field("boxSize", &FogOfWarUnit::boxSize);
    d.Field("circleRadius", &FogOfWarUnit::circleRadius);
    d.Field("rotateToForward", &FogOfWarUnit::rotateToForward);
    d.Field("isShrinkage", &FogOfWarUnit::isShrinkage);
}

// The target grid is redrawn from nothing on each update, so once a revealer leaves the list its
// ground fogs over again with no further call.
void FogOfWarUnit::OnEnable() {
    Units().emplace_back(this);
}

void FogOfWarUnit::OnDisable() {
    std::erase(Units(), Ref<FogOfWarUnit>(this));
}

void FogOfWarUnit::OnLateFrame() {
    // Both sides follow the width, which makes the box square. The step is per frame and has no
    // floor: a width of 5 is used up after about 250 frames and then turns negative.
    if (isShrinkage) boxSize = Vec2(boxSize.x - kShrinkPerFrame);
}

void FogOfWarTeam::Describe(Description<FogOfWarTeam>& d) {
    d.Field("team", &FogOfWarTeam::team);
    d.Field("mapResolution", &FogOfWarTeam::mapResolution);
    d.Field("mapSize", &FogOfWarTeam::mapSize);
    d.Field("mapOffset", &FogOfWarTeam::mapOffset);
    d.Field("plane", &FogOfWarTeam::plane);
    d.Field("partialFogAmount", &FogOfWarTeam::partialFogAmount);
    d.Field("fadeInDuration", &FogOfWarTeam::fadeInDuration);
    d.Field("fadeOutDuration", &FogOfWarTeam::fadeOutDuration);
    d.Field("updateUnits", &FogOfWarTeam::updateUnits);
    d.Field("updateAutomatically", &FogOfWarTeam::updateAutomatically);
    d.Order(-1);
}

FogOfWarTeam* FogOfWarTeam::GetTeam(int team) {
    // Entries whose grid is gone go first, since the loop dereferences each one unchecked. Of two
    // grids with the same number, the one listed first is found.
    std::erase(Teams(), nullptr);
    for (const Ref<FogOfWarTeam>& grid : Teams())
        if (grid->team == team) return grid.Get();
    return nullptr;
}

void FogOfWarTeam::OnAlive() {
    // The arrays get their size here and are indexed by `mapResolution` later, so the resolution
    // must not change afterwards. All cells start fully fogged.
    const auto cells = static_cast<std::size_t>(mapResolution) * static_cast<std::size_t>(mapResolution);
    m_drawn.assign(cells, 255);
    m_shown.assign(cells, 255);
    m_fade.assign(cells, 255);
    Teams().emplace_back(this);
}

void FogOfWarTeam::OnDestroy() {
    std::erase(Teams(), Ref<FogOfWarTeam>(this));
}

void FogOfWarTeam::OnFrame() {
    if (updateAutomatically) ManualUpdate(Time::Delta());
}

Vec2 FogOfWarTeam::WorldToCell(Vec3 position) const {
    return PlaneToCell(OnPlane(plane, position));
}

Vec2 FogOfWarTeam::PlaneToCell(Vec2 point) const {
    const float resolution = static_cast<float>(mapResolution);
    // The map's centre falls just short of half the resolution. With 128 cells over 128 units and
    // no offset, world 0 gives 63.9872 and world 10 gives 73.9872.
    return (point - mapOffset) * resolution / mapSize + resolution * 0.4999f;
}

std::uint8_t FogOfWarTeam::GetFogValue(Vec3 position) const {
    // Floor before the cast: a plain cast would turn -0.5 into cell 0, while floor gives -1, which
    // reads as outside.
    const glm::ivec2 cell(glm::floor(WorldToCell(position)));
    if (cell.x < 0 || cell.y < 0 || cell.x >= mapResolution || cell.y >= mapResolution) return 255;
    return m_shown[static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(mapResolution) +
                   static_cast<std::size_t>(cell.x)];
}

void FogOfWarTeam::Draw(const FogOfWarUnit& unit) {
    const Object& owner = unit.Owner();
    Vec2 centre = OnPlane(plane, owner.Position());
    // An absolute offset is added along the grid's axes; any other is laid on the ground as x and
    // z and turned with the owner. The box itself stays aligned to the grid.
    if (unit.absoluteOffset)
        centre += unit.offset;
    else
        centre += OnPlane(plane, owner.Rotation() * Vec3(unit.offset.x, 0, unit.offset.y));
    const Vec2 half = unit.shapeType == FogOfWarShapeType::Box ? unit.boxSize / 2.f : Vec2(unit.circleRadius);
    // The clamp keeps the indices valid where a shape reaches past the grid. For a circle these
    // corners are those of the square around it.
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(PlaneToCell(centre - half))), 0, mapResolution - 1);
    const glm::ivec2 high = glm::clamp(glm::ivec2(glm::floor(PlaneToCell(centre + half))), 0, mapResolution - 1);
    // Brightness 1 gives 0, 0.5 gives 127, and 0 gives 255, which changes no cell.
    const auto value = static_cast<std::uint8_t>((1 - Clamp01(unit.brightness)) * 255);
    const Vec2 middle = PlaneToCell(centre);
    const float radius = unit.circleRadius * static_cast<float>(mapResolution) / mapSize;
    const auto width = static_cast<std::size_t>(mapResolution);
    for (int y = low.y; y <= high.y; ++y) {
        std::uint8_t* row = &m_drawn[static_cast<std::size_t>(y) * width];
        if (unit.shapeType != FogOfWarShapeType::Circle) {
            // A box with a negative size has its corners swapped, and clamping can still leave
            // both on one row. `ClearTo` would then run past its end.
            if (low.x <= high.x) ClearTo(row + low.x, row + high.x + 1, value);
            continue;
        }
        for (int x = low.x; x <= high.x; ++x) {
            // Measured from the cell's centre, in cells, so a cell the circle merely grazes stays
            // fogged.
            if (glm::length(Vec2(x, y) + 0.5f - middle) > radius) continue;
            std::uint8_t& cell = row[x];
            // The minimum lets the brightest of several overlapping revealers win, whatever their
            // order.
            cell = std::min(cell, value);
        }
    }
}

void FogOfWarTeam::ManualUpdate(float deltaTime) {
    std::ranges::fill(m_drawn, 255);
    if (updateUnits)
        for (const Ref<FogOfWarUnit>& unit : Units())
            if (unit && unit->team == team) Draw(*unit);
    // The largest change of a cell in this update. With 0.1 s and a frame of 0.02 s it is 51, so a
    // full change takes five updates; a duration of 0 changes it at once.
    const float clearing = fadeInDuration > 0 ? 255 * deltaTime / fadeInDuration : 255;
    const float fogging = fadeOutDuration > 0 ? 255 * deltaTime / fadeOutDuration : 255;
    // Caps the fog that returns to a cell: with `partialFogAmount` 0.5, a target of 255 brings it
    // back to 127.5, shown as 127.
    const float ceiling = 1 - partialFogAmount;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Four cells at a time, each worked out as the single cell below is, to the bit.
    const __m128 clearStep = _mm_set1_ps(clearing);
    const __m128 fogStep = _mm_set1_ps(fogging);
    const __m128 fogCeiling = _mm_set1_ps(ceiling);
    const __m128 lowest = _mm_setzero_ps();
    const __m128 highest = _mm_set1_ps(255);
    const __m128i noBytes = _mm_setzero_si128();
    // Stops short of the last cells when the count is no multiple of four; the loop below goes on
    // from the same `i`.
    for (; i + 4 <= m_drawn.size(); i += 4) {
        const __m128 shown = _mm_loadu_ps(&m_fade[i]);
        std::int32_t fourBytes = 0;
        // Copied rather than read through a cast pointer, as the bytes need not be aligned for an
        // integer.
        std::memcpy(&fourBytes, &m_drawn[i], sizeof fourBytes);
        const __m128 drawn =
            _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(fourBytes), noBytes), noBytes));
        const __m128 cleared = Larger(drawn, _mm_sub_ps(shown, clearStep));
        const __m128 fogged = Smaller(_mm_mul_ps(drawn, fogCeiling), _mm_add_ps(shown, fogStep));
        // Both outcomes are worked out for each lane and the mask chooses. Equal lanes keep their
        // value, as the single cell does by taking neither branch.
        const __m128 next = Pick(_mm_cmpgt_ps(shown, drawn), cleared, Pick(_mm_cmplt_ps(shown, drawn), fogged, shown));
        _mm_storeu_ps(&m_fade[i], next);
        const __m128 held = Pick(_mm_cmplt_ps(next, lowest), lowest, Pick(_mm_cmplt_ps(highest, next), highest, next));
        const __m128i whole = _mm_cvttps_epi32(held);
        // The values already lie in 0 to 255, so the saturating packs change none of them.
        const std::int32_t packed = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(whole, whole), noBytes));
        std::memcpy(&m_shown[i], &packed, sizeof packed);
    }
#endif
    for (; i < m_drawn.size(); ++i) {
        float& shown = m_fade[i];
        // Shown and drawn both at 255 match neither branch, so ground not yet revealed keeps its
        // full fog instead of falling to the partial amount.
        const float drawn = m_drawn[i];
        if (shown > drawn)
            shown = std::max(drawn, shown - clearing);
        else if (shown < drawn)
            shown = std::min(drawn * ceiling, shown + fogging);
        m_shown[i] = static_cast<std::uint8_t>(std::clamp(shown, 0.f, 255.f));
    }
}

void FogOfWarPass::Describe(Description<FogOfWarPass>& d) {
    d.Extends<ScreenEffect>();
    d.Field("team", &FogOfWarPass::team);
    d.Field("fogColor", &FogOfWarPass::fogColor);
    d.Field("outsideFogStrength", &FogOfWarPass::outsideFogStrength);
    d.Field("pointFiltering", &FogOfWarPass::pointFiltering);
}

void FogOfWarPass::OnAlive() {
    if (!shader) shader = ScreenShader::Load(kShader);
    if (!shader) Console::Error(fmt::format("Fog Of War: Failed to find shader: {}", kShader));
}

bool FogOfWarPass::IsNeeded() const {
    // `Prepare` dereferences the grid without a check and so relies on this test. A shader that
    // failed to load keeps the pass off as well.
    return shader && FogOfWarTeam::GetTeam(team);
}

void FogOfWarPass::Prepare(ScreenPass& pass) {
    const FogOfWarTeam& grid = *FogOfWarTeam::GetTeam(team);
    pass.SetGrid("uFog", {grid.mapResolution, grid.mapResolution}, grid.FogValues(), !pointFiltering);
    pass.Set("uFogColor", fogColor);
    pass.Set("uFogOffset", grid.mapOffset);
    pass.Set("uFogSize", grid.mapSize);
    pass.Set("uOutsideFog", outsideFogStrength);
}

} // namespace game
