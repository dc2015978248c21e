#pragma once

// The lobby's first-visit guide: until the player starts a real match it darkens the lobby, points at the fight button
// and lets only that button take touches.

#include "core/Game.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Gui.h"
#include "ui/widgets/EventPermeate.h"

namespace game {

/// The highlight drawn around a guided control.
class GuidMask : public Component {
public:
    static void Describe(Description<GuidMask>& description);
    void ShowMask();
    void HideMask();

    Ref<Object> mask;
    /// Drawn above the guide's veil while highlighted.
    Ref<Canvas> raise;

protected:
    void OnAlive() override {
        if (raise) raise->overrideSorting = false;
    }
};

class LevelSceneGuid : public Component {
public:
    static void Describe(Description<LevelSceneGuid>& description);
    static LevelSceneGuid* Instance() { return s_instance.Get(); }
    static void Forget() { s_instance = nullptr; }

    void InitGuid();
    void NextGuid();
    void OnClickBtn() { NextGuid(); }
    void OnClickMaskBtn() { NextGuid(); }
    void OnClickBuySolider() { NextGuid(); }

    Ref<Object> gameMask;
    Ref<EventPermeate> eventPermeate;
    Ref<Object> dialogueObj;
    Ref<Text> dialogueText;
    Ref<Object> arrow;
    Ref<Object> arrow2;
    Ref<Object> dialogue2Obj;
    Ref<Text> dialogue2Text;
    Ref<GuidMask> guidTarget_Fighting;
    bool isGuid = false;
    int guidIndex = 0;

protected:
    void OnAlive() override { s_instance = this; }
    void OnFrame() override;

private:
    static inline Ref<LevelSceneGuid> s_instance;
};

} // namespace game
