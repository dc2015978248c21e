#pragma once

// The guide of the tutorial match: one instruction panel at a time, arrows that point at the scripted points, and the
// step that advances on a tap, a walk, recruits or a won fight. It asks the tutorial controller for soldiers and
// computer teams, shows the arena from above before the free fight, and reports every step. The skill tutorial's
// steps, which teach the skill button, live here too.

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Box;
}

namespace game {

class TutoriaView : public Component {
public:
    static void Describe(Description<TutoriaView>& description);

    /// The guide of the running tutorial; null in every other scene.
    static inline Ref<TutoriaView> Instance;

    /// Told of every unit that joins any team.
    void RecruitCharacter();
    /// Told when a computer team is wiped out during the guided phase.
    void RemoveTeam();
    /// Told when a team skill is used from its button.
    void OnClickSkill();

    void OnClickGuid1();
    void OnClickGuid5();
    void OnClickGuid7();
    void OnClickGuid8();
    void OnClickGuid9();
    void OnClickGuid10();
    void OnClickSkillTip();

    Ref<Object> gameGuidObj1;
    Ref<Object> gameGuidObj2;
    Ref<Object> gameGuidObj3;
    Ref<Box> gameGuidObj3_Arrow;
    Ref<Object> gameGuidObj4;
    Ref<Box> gameGuidObj4_Arrow;
    Ref<Object> gameGuidObj5;
    Ref<Object> gameGuidObj5_Arrow;
    Ref<Object> gameGuidObj6;
    Ref<Object> gameGuidObj7;
    /// The panel of step 10.
    Ref<Object> gameGuidObj7_1;
    Ref<Object> gameGuidObj8;
    Ref<Object> gameGuidObj8_Arrow;
    Ref<Object> gameGuidObj9;
    /// The arena overview's panel, step 12.
    Ref<Object> gameGuidObj10;
    /// Shown from step 11.
    Ref<Object> gameGuidObj10_1;
    Ref<Box> gameGuidObj10_Arrow;
    /// Shown from step 13.
    Ref<Object> gameGuidObj11;
    Ref<Object> gameGduiSkill1;
    Ref<Object> gameGduiSkill2;
    /// Tells the player to let go of the stick so that the team fights.
    Ref<Object> songshouzhandou;

    /// Where the player's team stood when step 2 began.
    Vec3 heroStartPos{0};
    /// The current step: 1 to 13 in the first tutorial, 1 to 5 in the skill tutorial.
    int guidIndex = 1;
    /// Game time from which a guarded tap counts, less 0.5 s.
    float startTime = 0;
    bool isGuidSkillEnd = false;
    /// The last arrow position, in canvas units from the centre.
    Vec2 controllerPos{0};
    int recruitCouont = 0;
    int recruit10Couont = 0;

private:
    void OnAlive() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

    void Recruit1();
    void Recruit2();
    void Recruit10();
    /// Sends a step's event, guide event and, with an id, its sensor step.
    static void Report(int step, int sensorId = 0, const char* sensorText = "");
    static void ReportEvent(int step);
    static void ReportGuide(int step, int sensorId, const char* sensorText);
    bool TapTooSoon() const;
    void HideAll();
    void PlaceArrow();
    void LetGoHint();
    Routine ShowOverview();
    Routine SkillStep1();
    Routine SkillStep3();
    void SkillStep2();
    void SkillStep4();
};

/// Connects the tutorial to the battle's and the skill buttons' hooks, and forgets it at each scene change.
void InstallTutorialHooks();

} // namespace game
