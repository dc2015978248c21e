#pragma once

// Runs the tutorial match of "TutorialScene" in place of the match controller: no clock, no ranking and a box that
// never shrinks. The first tutorial starts with the player's team alone and places neutral soldiers and computer
// teams at scripted points when the guide asks; the skill tutorial starts every team at its spawn point and drops
// neutral waves. After game over it plays the closing zoom, opens the result at first place and grants team skill A1.

#include "core/Game.h"
#include "data/Enums.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace game {

class Character;
class GuidMask;
class TeamManager;

class TutorialManager : public Component {
public:
    static void Describe(Description<TutorialManager>& description);

    /// The running tutorial's controller; null in every other scene.
    static inline Ref<TutorialManager> Instance;

    // Placements the guide asks for, at the scripted points.
    void InitCharacter1();
    void InitCharacter2();
    void InitCharacter3();
    void InitTeam2();
    void InitTeam3();
    void InitTeam4();
    void InitTeam5();

    /// Renders at the design size on screens wider than it in pixels; never scales up.
    void SetDesignContentScale();
    void InitQuality();

    /// Match-clock second of the skill tutorial's next neutral wave; 0 until the first.
    float createCharacterTime = 0;
    /// The scripted points, 0 to 21: the player's start, the neutral soldiers, the computer teams' starts and the
    /// arena overview's target.
    std::vector<Ref<Object>> starPos;
    /// Set 0.1 s after start-up; the late-frame work waits for it.
    bool isInit = false;
    /// Seconds on the match clock, refreshed by the wave check.
    float runTime = 0;
    bool isMoveCamera = false;
    /// Orthographic size taken off per frame of the closing zoom.
    float moveSpeed = 0;
    /// Game time at start-up; the reported duration counts from it.
    float startTime = 0;
    /// The end has been handled.
    bool isOpen = false;
    /// The reduced screen resolution; 0 until computed.
    int scaleWidth = 0;
    int scaleHeight = 0;
    std::string playerControllerObj;
    std::string teamControllerObj;
    /// Parent of the skill tutorial's spawn points, used in their order.
    Ref<Object> gameTeamPos;
    bool isGuidSkillEnd = false;
    /// The player's team in the first tutorial; null in the skill tutorial.
    Ref<TeamManager> playerTeam;
    /// The unit most recently placed.
    Ref<Object> _obj;
    /// The highlight over the skill tutorial's skill button, and the arrow pointing at it.
    Ref<GuidMask> skillBtn;
    Ref<Object> skillArrow;

private:
    void OnAlive() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFocus(bool focused) override;

    void InitTeam();
    void InitSkillTeams();
    void CreateCharacter(CharacterProfession profession, int level, Vec3 localPosition);
    void CreateCharacterAt(CharacterProfession profession, int point);
    void CreateTeam(int teamIndex, Vec3 position);
    /// A computer team at `point` with a soldier at each of the two points after it.
    void PlaceTeam(int teamIndex, int point);
    Vec3 PointPosition(int point) const;
    void WaveCheck();
    void CreateWave(int count);
    Routine StartChangeBoxSize();
    void EndSequence();
    void OpenResult();
};

} // namespace game
