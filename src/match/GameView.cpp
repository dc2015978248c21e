#include "match/GameView.h"

#include "core/NumberHelper.h"
#include "core/pool/GameObjectManager.h"
#include "data/DataManage.h"
#include "data/DebugSwitches.h"
#include "data/profile/UserData.h"
#include "engine/anim/Tween.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Joystick.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Skin.h"
#include "engine/scene/Description.h"
#include "match/CameraMovement.h"
#include "match/FlageImage.h"
#include "match/FogOfWar.h"
#include "match/MatchRules.h"

namespace game {

namespace {
constexpr float kNumberRise = 0.8f;
constexpr float kNumberSeconds = 1;
constexpr float kBannerSeconds = 3;
constexpr float kBannerTween = 0.2f;
} // namespace

void GameView::Describe(Description<GameView>& d) {
    d.Field("fxParent", &GameView::fxParent);
    d.Field("characterParent", &GameView::characterParent);
    d.Field("teamParent", &GameView::teamParent);
    d.Field("skillObj", &GameView::skillObj);
    d.Field("skillObjParent", &GameView::skillObjParent);
    d.Optional("fogOfWarUnit", &GameView::fogOfWarUnit);
    d.Field("joystick", &GameView::joystick);
    d.Field("rectCanvas", &GameView::rectCanvas);
    d.Field("worldCamera", &GameView::worldCamera);
    d.Field("battleInfoObj", &GameView::battleInfoObj);
    d.Field("battleInfoText", &GameView::battleInfoText);
    d.Field("timeText", &GameView::timeText);
    d.Field("flags", &GameView::flags);
    d.Optional("heroSkillBtn", &GameView::heroSkillBtn);
    d.Optional("gameOverObj", &GameView::gameOverObj);
}

void GameView::OnAlive() {
    Instance = this;
    battleInfoObj->SetActive(DebugSwitches::LaJiHuaShow);
    TweenBanner(0, 0.01f, 0);
    if (heroSkillBtn) heroSkillBtn->SetActive(false);
    skillObjParent->SetActive(DebugSwitches::CharactarSkillShow);
    // Each flag wears the colour of its team's soldiers.
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i]->teamColor)
            if (const auto skin = Skin::Load("CharactersModeColor/warrior/warrior_" + std::to_string(i + 1)))
                flags[i]->teamColor->color = skin->team;
}

void GameView::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameView::PlayHaptic(int type) {
    if (!UserData::Instance().GetZhenDong() || !Device::IsAndroid()) return;
    Device::Vibrate(type == 3 ? Haptic::Heavy : type == 2 ? Haptic::Medium : Haptic::Light);
}

void GameView::HideView() {
    Owner().SetActive(false);
}

void GameView::TweenBanner(float height, float duration, float delay) {
    for (Object* target : {&*battleInfoObj, &battleInfoText->Owner()})
        Tweens::Scale(*target, Axis::Y, height, duration).SetDelay(delay);
}

void GameView::ShowBattleInfo(const std::string& text) {
    battleInfoText->SetText(text);
    TweenBanner(1, kBannerTween, 0);
    TweenBanner(0, kBannerTween, kBannerSeconds);
}

void GameView::ShowNumber(const std::string& path, const Object& at, const std::string& text) {
    PoolObject& number = GameObjectManager::GetPoolObject(path, fxParent.Get());
    number.Owner().SetPosition(at.Position() + Vec3(0, kNumberRise, 0));
    number.Owner().Require<DamageUI>().ShowDamage(text);
    GameObjectManager::DestroyPoolObject(number, kNumberSeconds);
}

void GameView::ShowDamage(const Object& at, float damage) {
    ShowNumber("GameScene/DamageUI", at, "-" + NumberHelper::ToStringScientific(damage));
}

void GameView::ShowAddLife(const Object& at, float life) {
    ShowNumber("GameScene/AddLifeUI", at, "+" + NumberHelper::ToStringScientific(life));
}

Vec2 GameView::GetCanvasPos(Vec3 world) const {
    const Vec3 viewport = worldCamera->WorldToViewport(world);
    return (Vec2(viewport) - 0.5f) * rectCanvas->Size();
}

// The first recorded end stands: a win reported after a loss, or a loss after a win, changes nothing.
void GameView::GameWin() {
    if (isGameWin || isLose) return;
    HideView();
    DataManage::Instance().isGameOver = true;
    isGameWin = true;
    if (gameOverObj && CameraMovement::instance) CameraMovement::instance->camTarget = gameOverObj;
}

void GameView::GameLose(int rank, bool changetarget) {
    if (isGameWin || isLose) return;
    HideView();
    DataManage::Instance().isGameOver = true;
    isLose = true;
    DataManage::Instance().iRanking = LossPlace(rank);
    if (gameOverObj && changetarget && CameraMovement::instance) CameraMovement::instance->camTarget = gameOverObj;
}

} // namespace game
