#pragma once

// The heads-up display of a battle scene, and the parents under which the match places its objects: the clock, the
// banner for kill news and shrink warnings, floating numbers, one flag per team, the skill buttons and the stick. It
// also turns world positions into canvas positions and records how the match ended.

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "match/FlagLayout.h"
#include "match/FloatingNumbers.h"

#include <string>
#include <vector>

namespace engine {
class Box;
class Camera;
class Joystick;
class Text;
} // namespace engine

namespace game {

class FlageImage;
class FogOfWarUnit;

class GameView : public Component {
public:
    static void Describe(Description<GameView>& description);

    static inline Ref<GameView> Instance;

    /// 3 strong (the player wins by a wipe-out), 2 medium (a team of the player's wiped out, or the player's), any
    /// other light.
    void PlayHaptic(int type);
    void HideView();
    /// Shows the banner for 3 s.
    void ShowBattleInfo(const std::string& text);
    /// `above` raises the number over a tall unit's face; it starts 0.8 above the unit at least.
    void ShowDamage(const Object& at, float damage, float above = 0);
    void ShowAddLife(const Object& at, float life, float above = 0);
    /// From the canvas centre, in canvas units.
    Vec2 GetCanvasPos(Vec3 world) const;
    /// The display's pieces that no flag may cover, in screen pixels.
    std::vector<Rect> KeepClear() const;
    void KeepClear(std::vector<Rect>& into) const;

    /// Records a win; a second call does nothing.
    void GameWin();
    /// Records a loss at `rank` (0 is first); a second call does nothing. `changetarget` turns the camera to
    /// `gameOverObj`.
    void GameLose(int rank, bool changetarget);

    Ref<Object> fxParent;
    Ref<Object> characterParent;
    Ref<Object> teamParent;
    /// Template of one team-skill button, and the bar that holds them.
    Ref<Object> skillObj;
    Ref<Object> skillObjParent;
    Ref<FogOfWarUnit> fogOfWarUnit;
    Ref<Joystick> joystick;
    Ref<Box> rectCanvas;
    Ref<Camera> worldCamera;
    Ref<Object> battleInfoObj;
    Ref<Text> battleInfoText;
    Ref<Text> timeText;
    /// One per team; team k takes entry k - 1.
    std::vector<Ref<FlageImage>> flags;
    bool isGameWin = false;
    bool isLose = false;
    /// Hidden until the player's hero has a skill.
    Ref<Object> heroSkillBtn;
    /// What the camera turns to at the end. While it is set, each fallen unit replaces it.
    Ref<Object> gameOverObj;

private:
    void OnAlive() override;
    void OnDestroy() override;
    /// After every team has placed its flag: lays the flags out together, and keeps the numbers off them.
    void OnGui() override;
    void ShowNumber(const std::string& path, const Object& at, char sign, float amount, float above);
    /// Where the teams on the screen stand there, units and ring, in pixels, for the pinned flags to keep off; each
    /// flag learns which is its own.
    void TeamsOnScreen();
    void TweenBanner(float height, float duration, float delay);

    FlagLayout m_layout;
    FloatingNumbers m_numbers;
    /// The frame's flags, their spots and what they keep off, kept to spare the allocations.
    std::vector<FlageImage*> m_shown;
    std::vector<FlagSpot> m_spots;
    std::vector<FlagPlacement> m_folds;
    std::vector<Rect> m_controls, m_teams;
};

} // namespace game
