/*
 * Runs the guide as a state machine on guidIndex. Taps, recruits, fallen teams and used skills
 * each arrive at a handler that moves the step on, swaps the panels, asks TutorialManager for the
 * next units and reports. Both tutorials share guidIndex, so isGuidSkillEnd, read in OnStart, must
 * be tested wherever a number means different things in the two. startTime is renewed for the
 * panels whose tap is guarded. The installed hooks look up Instance when they are called and do
 * nothing without a guide.
 */
#include "match/TutoriaView.h"

#include "battle/BattleView.h"
#include "battle/PlayerManager.h"
#include "battle/TeamManager.h"
#include "core/persistence/RecordManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "engine/gui/Box.h"
#include "engine/gui/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "lobby/LevelSceneGuid.h"
#include "match/CameraMovement.h"
#include "match/GameView.h"
#include "match/LoadingScene.h"
#include "match/MatchRules.h"
#include "match/TutorialManager.h"
#include "services/AndroidManager.h"
#include "services/DataPlayer.h"
#include "services/SensorsManager.h"
#include "skills/SkillManager.h"
#include "ui/widgets/EventPermeate.h"

#include <string>

namespace game {

namespace {

/// Taps this soon after a panel appears are ignored.
constexpr float kTapGuard = 0.5f;
/// How far the player walks to end step 2.
constexpr float kWalkDistance = 2;
// Matches the two units that InitCharacter2 places for step 4.
constexpr int kStep4Recruits = 2;
// Matches the five units that InitCharacter3 places for step 10.
constexpr int kStep10Recruits = 5;
// Index in TutorialManager::starPos of the point the camera turns to for the overview.
constexpr int kOverviewPoint = 10;
constexpr float kOverviewSize = 50;
constexpr float kOverviewSmoothness = 0.01f;
constexpr float kFreePlaySize = 18;

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}
void SetActive(const Ref<Box>& box, bool active) {
    if (box) box->Owner().SetActive(active);
}

// Dereferences Instance unchecked, so it is for steps that need the controller alive. LetGoHint,
// which runs whatever the step, tests Instance itself.
TutorialManager& Manager() {
    return *TutorialManager::Instance;
}

} // namespace

void TutoriaView::Describe(Description<TutoriaView>& d) {
    d.Field("gameGuidObj1", &TutoriaView::gameGuidObj1);
    d.Field("gameGuidObj2", &TutoriaView::gameGuidObj2);
    d.Field("gameGuidObj3", &TutoriaView::gameGuidObj3);
    d.Field("gameGuidObj3_Arrow", &TutoriaView::gameGuidObj3_Arrow);
    d.Field("gameGuidObj4", &TutoriaView::gameGuidObj4);
    d.Field("gameGuidObj4_Arrow", &TutoriaView::gameGuidObj4_Arrow);
    d.Field("gameGuidObj5", &TutoriaView::gameGuidObj5);
    d.Field("gameGuidObj5_Arrow", &TutoriaView::gameGuidObj5_Arrow);
    d.Field("gameGuidObj6", &TutoriaView::gameGuidObj6);
    d.Field("gameGuidObj7", &TutoriaView::gameGuidObj7);
    d.Field("gameGuidObj7_1", &TutoriaView::gameGuidObj7_1);
    d.Field("gameGuidObj8", &TutoriaView::gameGuidObj8);
    d.Field("gameGuidObj8_Arrow", &TutoriaView::gameGuidObj8_Arrow);
    d.Field("gameGuidObj9", &TutoriaView::gameGuidObj9);
    d.Field("gameGuidObj10", &TutoriaView::gameGuidObj10);
    d.Field("gameGuidObj10_1", &TutoriaView::gameGuidObj10_1);
    d.Field("gameGuidObj10_Arrow", &TutoriaView::gameGuidObj10_Arrow);
    d.Field("gameGuidObj11", &TutoriaView::gameGuidObj11);
    d.Field("gameGduiSkill1", &TutoriaView::gameGduiSkill1);
    d.Field("gameGduiSkill2", &TutoriaView::gameGduiSkill2);
    d.Field("songshouzhandou", &TutoriaView::songshouzhandou);
    d.Handler("OnClickGuid1", &TutoriaView::OnClickGuid1);
    d.Handler("OnClickGuid5", &TutoriaView::OnClickGuid5);
    d.Handler("OnClickGuid7", &TutoriaView::OnClickGuid7);
    d.Handler("OnClickGuid8", &TutoriaView::OnClickGuid8);
    d.Handler("OnClickGuid9", &TutoriaView::OnClickGuid9);
    d.Handler("OnClickGuid10", &TutoriaView::OnClickGuid10);
    d.Handler("OnClickSkillTip", &TutoriaView::OnClickSkillTip);
}

void TutoriaView::OnAlive() {
    Instance = this;
    // Step 1's panel is guarded from here, as OnStart does not renew the time.
    startTime = Time::Now();
}

void TutoriaView::OnDestroy() {
    // Tested first, so that a guide destroyed late does not wipe out the reference to a newer one.
    if (Instance == this) Instance = nullptr;
}

// Runs after the controller's start-up, which clears the guide flag that is set here.
void TutoriaView::OnStart() {
    // The tutorial has no clock: its panel goes with its text.
    if (GameView::Instance && GameView::Instance->timeText) {
        Object& text = GameView::Instance->timeText->Owner();
        text.SetActive(false);
        if (Object* panel = text.Parent()) panel->SetActive(false);
    }
    HideAll();
    // TutorialManager::InitTeam reads the same record, so the guide's steps and the teams on the
    // field belong to the same tutorial.
    isGuidSkillEnd = RecordManager::GetBoolRecord("Guid", "isGuidByLevelScen_SkillEnd", false);
    if (isGuidSkillEnd) {
        // guidIndex stays 1 until SkillStep2 runs, so a skill used during the wait does not count.
        StartRoutine(SkillStep1());
    } else if (guidIndex == 1) {
        SetActive(gameGuidObj1, true);
        Report(1, 1, "我需要一些小兵");
    }
    // Stays set until the last guided tap: OnClickGuid10 in the first tutorial, OnClickSkillTip in
    // the skill tutorial.
    GameData::Instance().isGameGuid = true;
}

// Gives every step a known start, whatever the scene left switched on. The arrows placed by
// PlaceArrow are Boxes and need a list of their own; empty references are skipped by SetActive.
void TutoriaView::HideAll() {
    for (const Ref<Object>* panel :
         {&gameGuidObj1, &gameGuidObj2, &gameGuidObj3, &gameGuidObj4, &gameGuidObj5, &gameGuidObj5_Arrow, &gameGuidObj6,
          &gameGuidObj7, &gameGuidObj7_1, &gameGuidObj8, &gameGuidObj8_Arrow, &gameGuidObj9, &gameGuidObj10,
          &gameGuidObj10_1, &gameGuidObj11, &gameGduiSkill1, &gameGduiSkill2, &songshouzhandou})
        SetActive(*panel, false);
    for (const Ref<Box>* arrow : {&gameGuidObj3_Arrow, &gameGuidObj4_Arrow, &gameGuidObj10_Arrow})
        SetActive(*arrow, false);
}

void TutoriaView::ReportEvent(int step) {
    DataPlayer::Get().Event("Guid" + std::to_string(step));
}

// Kept apart from ReportEvent because some steps create their units between the two reports.
void TutoriaView::ReportGuide(int step, int sensorId, const char* sensorText) {
    AndroidManager::Get().GuideEvent("Guid" + std::to_string(step));
    // Steps 8 and 9 pass no id, so the sensor's numbers fall behind the guide's: step 10 is sent
    // as 8 and step 13 as 11.
    if (sensorId > 0) SensorsManager::Get().Guide(sensorId, sensorText);
}

void TutoriaView::Report(int step, int sensorId, const char* sensorText) {
    ReportEvent(step);
    ReportGuide(step, sensorId, sensorText);
}

// With startTime at 20 s, a tap at 20.3 s is dropped and one at 20.5 s counts. A touch already
// under way when a panel appears therefore does not dismiss it unread.
bool TutoriaView::TapTooSoon() const {
    return Time::Now() - startTime < kTapGuard;
}

void TutoriaView::OnClickGuid1() {
    if (TapTooSoon()) return;
    SetActive(gameGuidObj1, false);
    SetActive(gameGuidObj2, true);
    // Step 2 measures the straight distance from here, so walking a circle back to the start does
    // not end it.
    if (PlayerManager* player = PlayerManager::Instance()) heroStartPos = player->Owner().Position();
    guidIndex = 2;
    Report(2, 2, "拖动屏幕移动");
}

void TutoriaView::OnFrame() {
    // The result window takes the screen: the free play's line must not show through it.
    if (DataManage::Instance().isGameOver) {
        SetActive(gameGuidObj11, false);
        SetActive(songshouzhandou, false);
        return;
    }
    // The skill tutorial uses steps 2, 3 and 4 too; without this test, walking during its step 2
    // would start the first tutorial's recruiting.
    if (!isGuidSkillEnd) {
        // The one step of the first tutorial that is polled; the others end on a tap or on a call
        // from the battle.
        if (guidIndex == 2)
            if (PlayerManager* player = PlayerManager::Instance();
                player && glm::distance(player->Owner().Position(), heroStartPos) > kWalkDistance) {
                SetActive(gameGuidObj2, false);
                SetActive(gameGuidObj3, true);
                SetActive(gameGuidObj3_Arrow, true);
                // Moving the step on here also keeps this block from running again and creating a
                // second recruit on the next frame.
                guidIndex = 3;
                Manager().InitCharacter1();
                Report(3, 3, "完成招募");
            }
        PlaceArrow();
    }
    LetGoHint();
}

// Keeps the arrow over a fixed point of the field while the camera moves. It follows the marker in
// starPos, not the soldier placed there, so it stays put when that soldier is recruited.
void TutoriaView::PlaceArrow() {
    int point = 0;
    Vec2 offset{0};
    Ref<Box>* arrow = nullptr;
    switch (guidIndex) {
    // Each case names the first point of the units created for that step: 1 for InitCharacter1, 2
    // for InitCharacter2 and 17 for InitCharacter3. Change them together with those methods.
    case 3: point = 1, offset = {0, 180}, arrow = &gameGuidObj3_Arrow; break;
    case 4: point = 2, offset = {0, 180}, arrow = &gameGuidObj4_Arrow; break;
    case 10: point = 17, offset = {30, 200}, arrow = &gameGuidObj10_Arrow; break;
    default: return;
    }
    const GameView& view = *GameView::Instance;
    const Vec3 world = Manager().starPos.at(static_cast<std::size_t>(point))->Position();
    // The offset is added before the clamp, so the limit applies to the arrow's final place and
    // not to the point below it.
    controllerPos = ClampToCanvas(view.GetCanvasPos(world) + offset, view.rectCanvas->Size());
    if (*arrow) (*arrow)->SetAnchoredPosition(controllerPos);
}

// Shows the hint while the player's team is moving and its AIWarnTeam list is not empty. The
// panels of steps 6 and 11 give way to it and are not brought back when it goes.
void TutoriaView::LetGoHint() {
    const TeamManager* team = TutorialManager::Instance ? TutorialManager::Instance->playerTeam.Get() : nullptr;
    if (team && !team->AIWarnTeam.empty() && team->teamState == EnemyState::PlayerMove) {
        SetActive(songshouzhandou, true);
        SetActive(gameGuidObj6, false);
        SetActive(gameGuidObj10_1, false);
    } else {
        SetActive(songshouzhandou, false);
    }
}

// One call serves three steps, and guidIndex decides what it means. A unit that joins during any
// other step changes nothing.
void TutoriaView::RecruitCharacter() {
    switch (guidIndex) {
    case 3: Recruit1(); break;
    case 4: Recruit2(); break;
    case 10: Recruit10(); break;
    default: break;
    }
}

void TutoriaView::Recruit1() {
    // The skill tutorial passes through steps 3 and 4 as well, and a recruit there must not start
    // this script.
    if (isGuidSkillEnd) return;
    guidIndex = 4;
    SetActive(gameGuidObj3, false);
    SetActive(gameGuidObj3_Arrow, false);
    SetActive(gameGuidObj4, true);
    SetActive(gameGuidObj4_Arrow, true);
    ReportEvent(4);
    // The step is already 4 here, so units that join from now on are counted by Recruit2.
    Manager().InitCharacter2();
    ReportGuide(4, 4, "招募2组士兵");
}

void TutoriaView::Recruit2() {
    // The first join makes the count 1 and returns; the second makes it 2 and goes on. In the
    // skill tutorial the first test stops the count from moving at all.
    if (isGuidSkillEnd || ++recruitCouont < kStep4Recruits) return;
    guidIndex = 5;
    ReportEvent(5);
    SetActive(gameGuidObj4, false);
    SetActive(gameGuidObj4_Arrow, false);
    SetActive(gameGuidObj5, true);
    SetActive(gameGuidObj5_Arrow, true);
    Manager().InitTeam2();
    // Guards the panel just shown, whose tap is handled by OnClickGuid5.
    startTime = Time::Now();
    ReportGuide(5, 5, "靠近敌军并自动攻击");
}

void TutoriaView::OnClickGuid5() {
    if (TapTooSoon()) return;
    SetActive(gameGuidObj5, false);
    SetActive(gameGuidObj5_Arrow, false);
    // No tap ends step 6. It waits for RemoveTeam, which is told when a computer team has fallen.
    guidIndex = 6;
    ReportEvent(6);
    SetActive(gameGuidObj6, true);
    ReportGuide(6, 6, "松手战斗");
}

// Ends the two fights of the script, steps 6 and 11. A team that falls during another step is
// ignored.
void TutoriaView::RemoveTeam() {
    if (guidIndex == 6) {
        ReportEvent(7);
        guidIndex = 7;
        SetActive(gameGuidObj6, false);
        SetActive(gameGuidObj7, true);
        startTime = Time::Now();
        ReportGuide(7, 7, "战斗胜利，招募敌方士兵");
    } else if (guidIndex == 11) {
        // Set before the delayed overview starts, so another team falling in that second cannot
        // start it twice.
        guidIndex = 12;
        ReportEvent(12);
        StartRoutine(ShowOverview());
        ReportGuide(12, 10, "远离毒圈");
    }
}

void TutoriaView::OnClickGuid7() {
    if (TapTooSoon()) return;
    SetActive(gameGuidObj7, false);
    SetActive(gameGuidObj8, true);
    guidIndex = 8;
    Report(8);
}

// Steps 8 and 9 follow one another on plain taps, without the guard and without renewing
// startTime.
void TutoriaView::OnClickGuid8() {
    SetActive(gameGuidObj8, false);
    SetActive(gameGuidObj8_Arrow, false);
    SetActive(gameGuidObj9, true);
    guidIndex = 9;
    Report(9);
}

void TutoriaView::OnClickGuid9() {
    SetActive(gameGuidObj9, false);
    // From here RecruitCharacter leads to Recruit10, so the step is set before InitCharacter3
    // creates the five recruits.
    guidIndex = 10;
    ReportEvent(10);
    SetActive(gameGuidObj7_1, true);
    SetActive(gameGuidObj10_Arrow, true);
    Manager().InitCharacter3();
    ReportGuide(10, 8, "继续招募5个中立士兵");
}

void TutoriaView::Recruit10() {
    // Counts apart from step 4: joins one to four return here and the fifth brings in the next
    // enemy team.
    if (isGuidSkillEnd || ++recruit10Couont < kStep10Recruits) return;
    guidIndex = 11;
    SetActive(gameGuidObj10_Arrow, false);
    Manager().InitTeam3();
    SetActive(gameGuidObj7_1, false);
    startTime = Time::Now();
    SetActive(gameGuidObj10_1, true);
    Report(11, 9, "靠近敌军并自动攻击");
}

// Runs a second after the fight. guidIndex is already 12 by then, but the panel that can be tapped
// appears only at the end of this routine.
Routine TutoriaView::ShowOverview() {
    co_await Seconds(1);
    if (CameraMovement* rig = CameraMovement::instance.Get()) {
        rig->camTarget = Manager().starPos.at(kOverviewPoint);
        rig->smoothness = kOverviewSmoothness;
    }
    if (Camera* camera = CameraMovement::ActiveCamera()) camera->orthographicSize = kOverviewSize;
    SetActive(gameGuidObj10, true);
    // Taken after the wait, not when the step began; otherwise the guard would have run out before
    // the panel appeared.
    startTime = Time::Now();
}

void TutoriaView::OnClickGuid10() {
    if (TapTooSoon()) return;
    SetActive(gameGuidObj10, false);
    guidIndex = 13;
    if (Camera* camera = CameraMovement::ActiveCamera()) camera->orthographicSize = kFreePlaySize;
    // Ends the guided phase. The last two teams come in after it, for the free fight.
    GameData::Instance().isGameGuid = false;
    SetActive(gameGuidObj11, true);
    Manager().InitTeam4();
    Manager().InitTeam5();
    DataPlayer::Get().Event("Guid13");
    // Steps 14 to 16 have no code of their own: their guide events go out together with step 13's,
    // while DataPlayer gets just "Guid13".
    for (const char* name : {"Guid13", "Guid14", "Guid15", "Guid16"}) AndroidManager::Get().GuideEvent(name);
    SensorsManager::Get().Guide(11, "击败其他队伍获胜");
}

Routine TutoriaView::SkillStep1() {
    co_await Seconds(2);
    SkillStep2();
}

void TutoriaView::SkillStep2() {
    TutorialManager& manager = Manager();
    guidIndex = 2;
    SetActive(gameGduiSkill1, true);
    // Hands the panel the guide's own skill button as its target. Without the component or the
    // button the step still starts.
    if (EventPermeate* permeate = gameGduiSkill1->Get<EventPermeate>(); permeate && manager.skillBtn)
        permeate->target = &manager.skillBtn->Owner();
    SetActive(manager.skillArrow, true);
    if (manager.skillBtn) manager.skillBtn->ShowMask();
}

// Called for skill uses at any time, so both tests are needed: it counts once, in step 2 of the
// skill tutorial. Later uses find step 3 or above and return.
void TutoriaView::OnClickSkill() {
    if (!isGuidSkillEnd || guidIndex != 2) return;
    guidIndex = 3;
    SetActive(gameGduiSkill1, false);
    TutorialManager& manager = Manager();
    SetActive(manager.skillArrow, false);
    if (manager.skillBtn) manager.skillBtn->HideMask();
    StartRoutine(SkillStep3());
}

// Leaves three seconds to watch the skill before the arrow returns with the closing tip.
Routine TutoriaView::SkillStep3() {
    co_await Seconds(3);
    SkillStep4();
}

void TutoriaView::SkillStep4() {
    SetActive(Manager().skillArrow, true);
    guidIndex = 4;
    SetActive(gameGduiSkill2, true);
    startTime = Time::Now();
}

void TutoriaView::OnClickSkillTip() {
    if (TapTooSoon()) return;
    // The last step of the skill tutorial; no handler here waits for 5.
    guidIndex = 5;
    SetActive(Manager().skillArrow, false);
    GameData::Instance().isGameGuid = false;
    SetActive(gameGduiSkill2, false);
}

// The lambdas read Instance at each call, so one installation serves every tutorial that follows.
// Call it once: the assignments would merely be replaced, but the Add calls would register their
// handlers again.
void InstallTutorialHooks() {
    TutorialHooks::exists = [] { return static_cast<bool>(TutoriaView::Instance); };
    TutorialHooks::hasManager = [] { return static_cast<bool>(TutorialManager::Instance); };
    // Without a guide the answer is -1, which equals no step.
    TutorialHooks::guidIndex = [] { return TutoriaView::Instance ? TutoriaView::Instance->guidIndex : -1; };
    TutorialHooks::recruitCharacter = [] {
        if (TutoriaView::Instance) TutoriaView::Instance->RecruitCharacter();
    };
    TutorialHooks::removeTeam = [] {
        if (TutoriaView::Instance) TutoriaView::Instance->RemoveTeam();
    };
    SkillBtn::skillUsed.Add([] {
        if (TutoriaView::Instance) TutoriaView::Instance->OnClickSkill();
    });
    // The player's recruits take the tutorial's level for the whole of it, free play included.
    UserData::Instance().scenes.inTutorial = [] { return static_cast<bool>(TutorialManager::Instance); };
    // Both references are dropped at a scene change, so hooks called while the next scene loads
    // find no tutorial.
    LoadingScene::s_forgetInstances.Add([] {
        TutorialManager::Instance = nullptr;
        TutoriaView::Instance = nullptr;
    });
}

} // namespace game
