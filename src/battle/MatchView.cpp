/*
 * Hands the battle's requests for flags, numbers, camera and tints on to the match display and the
 * camera rig. The battle code reaches it through BattleView::Current, which prefers a registered
 * view and otherwise offers one static MatchView while GameView::Instance exists. The forwarding
 * calls use GameView::Instance unchecked on the strength of that condition, so a view from Current
 * must not be kept beyond the match. The camera rig may be absent, and the camera calls then do
 * nothing or return a default.
 */
#include "battle/BattleView.h"
#include "battle/Character.h"
#include "battle/CharacterAttachments.h"
#include "engine/gui/Box.h"
#include "engine/gui/Joystick.h"
#include "engine/render/Camera.h"
#include "match/CameraMovement.h"
#include "match/FlageImage.h"
#include "match/GameView.h"
#include "match/MatEffects.h"

namespace game {
namespace {

/// How high a unit's numbers start: a little under its head display, which stands over the head of a knight, a giant
/// or a hero, so that their numbers never cover the face. A soldier's stay where they are.
float AboveFace(const Character& unit) {
    constexpr float kUnderHeadDisplay = 0.6f;
    // SetPosition puts a knight's display at 2.4, so its numbers start at 1.8; a hero's or giant's
    // at 3 gives 2.4. A unit without a display gives 0.
    return unit.characterUI ? unit.characterUI->Owner().LocalPosition().y - kUnderHeadDisplay : 0;
}

/// The battle's view of the match display, the camera rig and the material effects.
class MatchView final : public BattleView {
public:
    Object* CharacterParent() override { return GameView::Instance->characterParent.Get(); }
    Object* FxParent() override { return GameView::Instance->fxParent.Get(); }
    // Flags are numbered from 1 like the teams: index 1 is flags[0], while 0 or a number past the
    // end gives null.
    FlageImage* Flag(int index) override {
        const auto& flags = GameView::Instance->flags;
        return index >= 1 && index <= static_cast<int>(flags.size()) ? flags[static_cast<std::size_t>(index - 1)].Get()
                                                                     : nullptr;
    }
    void PlaceFlag(FlageImage& flag, Vec2 canvasPosition, float capacity) override {
        if (const Box* canvas = GameView::Instance->rectCanvas.Get()) flag.SetPos(canvasPosition, *canvas, capacity);
    }
    Joystick* GetJoystick() override { return GameView::Instance->joystick.Get(); }
    void ShowDamage(Character& unit, float damage) override {
        GameView::Instance->ShowDamage(unit.Owner(), damage, AboveFace(unit));
    }
    void ShowAddLife(Character& unit, float life) override {
        GameView::Instance->ShowAddLife(unit.Owner(), life, AboveFace(unit));
    }
    void ShowBattleInfo(const std::string& info) override { GameView::Instance->ShowBattleInfo(info); }
    void PlayHaptic(int type) override { GameView::Instance->PlayHaptic(type); }
    void GameWin() override { GameView::Instance->GameWin(); }
    void GameLose(int place, bool isShowAD) override { GameView::Instance->GameLose(place, isShowAD); }
    Object* GameOverObj() override { return GameView::Instance->gameOverObj.Get(); }
    void SetGameOverObj(Object* object) override { GameView::Instance->gameOverObj = object; }
    Vec2 GetCanvasPos(Vec3 world) override { return GameView::Instance->GetCanvasPos(world); }

    void SetCameraTarget(Object* target, float smoothness) override {
        if (CameraMovement* rig = CameraMovement::instance.Get()) {
            rig->camTarget = target;
            rig->smoothness = smoothness;
        }
    }
    float CameraSize() const override {
        const CameraMovement* rig = CameraMovement::instance.Get();
        // CameraUpdate steps onward from this value. The fallback of 20 equals its aim for a small
        // team outside an attack.
        return rig && rig->camera ? rig->camera->orthographicSize : 20;
    }
    void SetCameraSize(float size) override {
        if (CameraMovement* rig = CameraMovement::instance.Get(); rig && rig->camera)
            rig->camera->orthographicSize = size;
    }

    void HitFlash(Object& model) override {
        // Starting the effect first: it adds the material and resets the life, which the caller then sets.
        auto& effect = model.GetOrAdd<HittedMatEffect>();
        effect.Active();
        effect.SetColor(Color{1, 0, 0, 1});
        effect.SetLifeTime(0.2f);
    }
    void SlowTint(Object& model, float seconds) override {
        auto& effect = model.GetOrAdd<JiansuMatEffect>();
        effect.Active();
        effect.SetColor(Color{1, 235 / 255.f, 4 / 255.f, 1});
        effect.SetLifeTime(seconds);
    }
    // Get rather than GetOrAdd, so a model that was never tinted gains no effect. Life is zeroed
    // before Step is run by hand, so the effect meets its spent life within this call.
    void EndTints(Object& model) override {
        for (MatEffect* effect : {static_cast<MatEffect*>(model.Get<HittedMatEffect>()),
                                  static_cast<MatEffect*>(model.Get<JiansuMatEffect>())})
            if (effect) {
                effect->mLife = 0;
                effect->Step();
            }
    }
};

// Not owned: a view must unregister before it is destroyed.
BattleView* s_registered = nullptr;

} // namespace

BattleView* BattleView::Current() {
    static MatchView match;
    if (s_registered) return s_registered;
    return GameView::Instance ? &match : nullptr;
}

void BattleView::Register(BattleView* view) {
    s_registered = view;
}

// A view that has since been replaced must not remove its successor: after Register(A) and
// Register(B), Unregister(A) leaves B in place.
void BattleView::Unregister(BattleView* view) {
    if (s_registered == view) s_registered = nullptr;
}

} // namespace game
