#pragma once

// Fog over the ground outside the battle box. A grid of fog amounts (0 clear, 255 full) covers the field; revealers
// clear the cells under their shape each frame, cells that were clear once keep a partial fog, and a full-screen pass
// tints each point of the ground by the amount of its cell.

#include "core/Game.h"
#include "engine/base/Enum.h"
#include "engine/render/ScreenEffect.h"

#include <cstdint>
#include <vector>

namespace game {

BOOST_DEFINE_ENUM_CLASS(FogOfWarPlane, XY, YZ, XZ)
BOOST_DEFINE_ENUM_CLASS(FogOfWarShapeType, Circle, Box)

class FogOfWarTeam;

/// Clears the fog of its team's grid under its shape.
class FogOfWarUnit : public Component {
public:
    static void Describe(Description<FogOfWarUnit>& description);

    int team = 0;
    /// 1 clears fully.
    float brightness = 1;
    FogOfWarShapeType shapeType = FogOfWarShapeType::Box;
    bool absoluteOffset = false;
    Vec2 offset{0};
    /// World units.
    Vec2 boxSize{5};
    float circleRadius = 5;
    bool rotateToForward = false;
    /// Narrows the box by 0.02 a frame.
    bool isShrinkage = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
};

/// One fog grid, drawn each frame from its team's revealers.
class FogOfWarTeam : public Component {
public:
    static void Describe(Description<FogOfWarTeam>& description);

    static FogOfWarTeam* GetTeam(int team);

    /// Draws the revealers and fades the shown grid toward them.
    void ManualUpdate(float deltaTime);
    /// 0 clear to 255 fogged, at a world position; 255 outside the grid.
    std::uint8_t GetFogValue(Vec3 position) const;
    Vec2 WorldToCell(Vec3 position) const;
    const std::vector<std::uint8_t>& FogValues() const { return m_shown; }

    int team = 0;
    int mapResolution = 128;
    /// World units covered, and the world position of the centre.
    float mapSize = 128;
    Vec2 mapOffset{0};
    FogOfWarPlane plane = FogOfWarPlane::XZ;
    /// The fog that comes back over a cell once cleared, 0 to 1.
    float partialFogAmount = 0.5f;
    /// Seconds for a full change.
    float fadeInDuration = 0.1f;
    float fadeOutDuration = 0.1f;
    bool updateUnits = true;
    bool updateAutomatically = true;

private:
    void OnAlive() override;
    void OnDestroy() override;
    void OnFrame() override;
    void Draw(const FogOfWarUnit& unit);
    Vec2 PlaneToCell(Vec2 point) const;

    std::vector<std::uint8_t> m_drawn;
    std::vector<std::uint8_t> m_shown;
    /// The shown grid before rounding, so that slow fades still move.
    std::vector<float> m_fade;
};

/// Tints the ground by the fog of one team's grid, beside the camera.
class FogOfWarPass : public ScreenEffect {
public:
    static void Describe(Description<FogOfWarPass>& description);

    bool IsNeeded() const override;

    int team = 0;
    Color fogColor = Color::FromHex(0x1B2A4A);
    /// The fog over ground beyond the grid, 0 to 1.
    float outsideFogStrength = 1;
    bool pointFiltering = false;

private:
    void OnAlive() override;
    void Prepare(ScreenPass& pass) override;
};

} // namespace game
