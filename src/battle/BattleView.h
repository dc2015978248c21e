#pragma once

// What the units and teams ask of the match around them: the heads-up display, its flags, the camera, the material
// effects on a model and the tutorial. While a match's display lives, `Current` answers through it; another view may
// be registered in its place (a test does), and with neither every call does nothing and the parents are the scene
// root.

#include "core/Game.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

namespace engine {
class Joystick;
}

namespace game {

class Character;
class FlageImage;

class BattleView {
public:
    /// The registered display, or null.
    static BattleView* Current();
    static void Register(BattleView* view);
    static void Unregister(BattleView* view);

    /// Parent of the units, and of effects and projectiles. Null puts them at the scene root.
    virtual Object* CharacterParent() { return nullptr; }
    virtual Object* FxParent() { return nullptr; }
    /// Flag `index` (1 for the player's team), or null.
    virtual FlageImage* Flag(int /*index*/) { return nullptr; }
    /// Puts a team's flag over the team's canvas position, with its fighting capacity.
    virtual void PlaceFlag(FlageImage& /*flag*/, Vec2 /*canvasPosition*/, float /*capacity*/) {}
    virtual Joystick* GetJoystick() { return nullptr; }

    virtual void ShowDamage(Character& /*unit*/, float /*damage*/) {}
    virtual void ShowAddLife(Character& /*unit*/, float /*life*/) {}
    /// A line of the kill feed, in rich text.
    virtual void ShowBattleInfo(const std::string& /*info*/) {}
    /// 1 light, 2 medium, 3 strong.
    virtual void PlayHaptic(int /*type*/) {}
    virtual void GameWin() {}
    virtual void GameLose(int /*place*/, bool /*isShowAD*/) {}
    /// The object that the closing shot of a match looks at; null until the scene sets one.
    virtual Object* GameOverObj() { return nullptr; }
    virtual void SetGameOverObj(Object* /*object*/) {}
    /// A world position on the display's canvas.
    virtual Vec2 GetCanvasPos(Vec3 world) { return {world.x, world.z}; }

    /// The follow camera: its target, smoothness and current size (half the height seen).
    virtual void SetCameraTarget(Object* /*target*/, float /*smoothness*/) {}
    virtual float CameraSize() const { return 20; }
    virtual void SetCameraSize(float /*size*/) {}

    /// The red flash of a hit and the yellow tint of a slow on a unit's model; `EndTints` stops both.
    virtual void HitFlash(Object& /*model*/) {}
    virtual void SlowTint(Object& /*model*/, float /*seconds*/) {}
    virtual void EndTints(Object& /*model*/) {}

protected:
    ~BattleView() = default;
};

/// The tutorial's part in a match. It is empty until the tutorial registers its calls.
struct TutorialHooks {
    /// Whether the tutorial's display exists.
    static inline std::function<bool()> exists = [] { return false; };
    /// Whether a tutorial match controller exists.
    static inline std::function<bool()> hasManager = [] { return false; };
    /// The step of the tutorial's guide.
    static inline std::function<int()> guidIndex = [] { return -1; };
    static inline std::function<void()> recruitCharacter = [] {};
    static inline std::function<void()> removeTeam = [] {};
};

} // namespace game
