#pragma once

// Runs one match of "GameScene" from set-up to game over. Set-up picks the battlefield by the player's level, reads the
// match constants, creates one team per spawn point (the player's first), lays out the team-skill buttons and bakes the
// navigation mesh. Each frame it shrinks the box, drops neutral waves, runs the clock with its end check and steps each
// team; after game over it plays the closing zoom and hands over to the result window.

#include "core/Game.h"
#include "data/Enums.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class NavSurface;
}

namespace game {

class Character;
class ImageEffectGrey;
class TeamManager;

class GameManager : public Component {
public:
    static void Describe(Description<GameManager>& description);

    /// The running match controller; null while no match runs.
    static inline Ref<GameManager> Instance;

    /// One neutral soldier at a random walkable point of the box.
    void CreateCharacter();
    /// One neutral soldier within 2 units of `position` on both axes, off the mesh or not.
    void CreateCharacter(Vec3 position);
    /// Ranks the living teams by fighting capacity and stores the player's place in `rank`.
    void GetRank();

    // Set-up steps, in their order.
    void setDesignContentScale();
    void InitFog();
    void InitTeam();
    void InitView();
    void InitGameSkill();

    // Per-frame steps, in their order.
    void FogUpdate();
    void CharacterUpdate();
    void ViewUpdate();

    /// Match time after which the next neutral wave comes; 0 until the first.
    float createCharacterTime = 0;
    Ref<ImageEffectGrey> effectGrey;
    /// The four battlefields: grassland, desert, ice, swamp.
    std::vector<std::string> mapObj;
    Ref<Object> mapParent;
    Ref<NavSurface> navMeshSurface;
    /// Name of the chosen battlefield.
    std::string mapTitle;
    /// Game time at the end of set-up.
    float startTime = 0;
    /// Set 0.1 s after set-up; gates the per-frame work.
    bool isInit = false;
    /// Seconds since `GameData.startTime`.
    float runTime = 0;
    /// The closing zoom has begun.
    bool isMoveCamera = false;
    /// Camera size taken off per frame of the closing zoom.
    float moveSpeed = 1;
    /// The closing zoom has opened the result.
    bool isOpen = false;
    /// Design resolution chosen for this screen, 0 while none is.
    int scaleWidth = 0;
    int scaleHeight = 0;
    Ref<Object> poisonBoxX1, poisonBoxX2, poisonBoxY1, poisonBoxY2;
    /// Match length, seconds.
    float gameTime = 180;
    /// Match time of the next shrink.
    float nextSceleBoxTime = 30;
    bool isScaleBox = true;
    /// Side taken off the target box at each shrink, world units.
    float scaleSize = 15;
    /// Side taken off the box per frame while it closes in.
    float scaleSpeed = 0.04f;
    /// Templates of the player's team and of a computer team.
    std::string playerControllerObj;
    std::string teamControllerObj;
    /// The player's level at set-up.
    int level = 1;
    /// Seconds between neutral waves.
    float soldierInterval = 10;
    int startSoldierNum = 0;
    /// A later wave holds from the minimum up to but excluding the maximum.
    int randomSoldierMinNum = 0;
    int randomSoldierMaxNum = 0;
    /// One weight per entry of `characterList`.
    std::vector<int> soldierProportion;
    std::vector<CharacterProfession> characterList;
    /// Match time of the next shrink warning.
    float nextShowTip = 25;
    /// The last ranking, from the lowest capacity up.
    std::vector<std::pair<Ref<TeamManager>, float>> fightingCapacity;
    /// The player's place from the last ranking; 0 is first.
    int rank = 1;

private:
    void OnAlive() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFocus(bool focused) override;

    Routine buildNavmesh();
    Routine StartChangeBoxSize();
    Routine CheckNetwork();
    Routine PlayGrey();
    Routine ActivityLose();
    void EndSequence();
    void OpenResult();
    /// Draws a weight index of `soldierProportion`.
    int RandomProfessionIndex() const;
    /// Opens a result window by class name, if the game has it, and fills it.
    void OpenResultWindow(const std::string& window, int value);
    CharacterProfession NeutralProfession() const;
};

} // namespace game
