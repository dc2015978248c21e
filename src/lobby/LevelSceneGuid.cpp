#include "lobby/LevelSceneGuid.h"

#include "core/persistence/RecordManager.h"
#include "engine/gui/Canvas.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "lobby/LevelScene.h"
#include "lobby/LevelScrollView.h"
#include "services/SensorsManager.h"

namespace game {
namespace {

/// The page of the fight button, the guide's only way out.
constexpr int kFightPage = 2;

void Show(Object& object, bool shown) {
    if (object.IsActiveSelf() != shown) object.SetActive(shown);
}

} // namespace

void GuidMask::Describe(Description<GuidMask>& d) {
    d.Field("mask", &GuidMask::mask);
    d.Optional("raise", &GuidMask::raise);
}
void GuidMask::ShowMask() {
    mask->SetActive(true);
    if (raise) raise->overrideSorting = true;
}
void GuidMask::HideMask() {
    mask->SetActive(false);
    if (raise) raise->overrideSorting = false;
}

void LevelSceneGuid::Describe(Description<LevelSceneGuid>& d) {
    d.Field("gameMask", &LevelSceneGuid::gameMask);
    d.Field("eventPermeate", &LevelSceneGuid::eventPermeate);
    d.Field("dialogueObj", &LevelSceneGuid::dialogueObj);
    d.Field("dialogueText", &LevelSceneGuid::dialogueText);
    d.Field("arrow", &LevelSceneGuid::arrow);
    d.Field("arrow2", &LevelSceneGuid::arrow2);
    d.Field("dialogue2Obj", &LevelSceneGuid::dialogue2Obj);
    d.Field("dialogue2Text", &LevelSceneGuid::dialogue2Text);
    d.Field("guidTarget_Fighting", &LevelSceneGuid::guidTarget_Fighting);
    d.Handler("OnClickBtn", &LevelSceneGuid::OnClickBtn);
    d.Handler("OnClickMaskBtn", &LevelSceneGuid::OnClickMaskBtn);
    d.Handler("OnClickBuySolider", &LevelSceneGuid::OnClickBuySolider);
}

void LevelSceneGuid::InitGuid() {
    eventPermeate->target = nullptr;
    dialogueObj->SetActive(false);
    gameMask->SetActive(true);
    NextGuid();
}

void LevelSceneGuid::NextGuid() {
    ++guidIndex;
    guidIndex = std::max(guidIndex, RecordManager::GetIntRecord("Guid", "guid_step", 0));
    isGuid = true;
    dialogueObj->SetActive(false);
    dialogue2Obj->SetActive(false);
    if (eventPermeate->target)
        if (GuidMask* highlight = eventPermeate->target->Get<GuidMask>()) highlight->HideMask();
    RecordManager::SaveRecord("Guid", "guid_step", guidIndex);
    // Whatever step a restarted lobby resumes at, the fight button stays the way out of the guide.
    eventPermeate->target = &guidTarget_Fighting->Owner();
    if (guidIndex != 1) return;
    if (LevelScene* lobby = LevelScene::Instance()) lobby->ChangePage(kFightPage, false);
    guidTarget_Fighting->ShowMask();
    const Vec3 at = dialogueObj->Offset();
    dialogueObj->SetOffset({at.x, 290, at.z});
    dialogueObj->SetActive(true);
    dialogueText->SetText("真厉害，接下来开始真正的战斗吧！");
    SensorsManager::Get().Guide(12, "点击对战");
}

void LevelSceneGuid::OnFrame() {
    if (!isGuid) return;
    // The veil takes every touch but the fight button's, so a swipe that turned the page would leave no way out: the
    // lobby goes back to the fight page.
    if (LevelScene* lobby = LevelScene::Instance(); lobby && lobby->levelScrollView->GetPageNum() != kFightPage)
        lobby->ChangePage(kFightPage, false);
    Object* target = eventPermeate->target.Get();
    Show(*arrow, target && guidIndex != 6);
    Show(*arrow2, target && guidIndex == 6);
    if (!target) return;
    const float lift = guidIndex == 2 ? 1.8f : guidIndex == 6 ? -1.2f : 1.2f;
    Object& shown = guidIndex == 6 ? *arrow2 : *arrow;
    // The offsets are world units; the arrows live in canvas units.
    const Vec3 over = shown.Parent()->InverseTransformPoint(target->Position());
    shown.SetLocalPosition(over + Vec3(0, lift * Canvas::kUnitsPerWorldUnit, 0));
}

} // namespace game
