#include "match/GameView.h"

#include "battle/CharacterAttachments.h"
#include "battle/PlayerManager.h"
#include "core/NumberHelper.h"
#include "core/pool/GameObjectManager.h"
#include "data/DataManage.h"
#include "data/DebugSwitches.h"
#include "data/profile/UserData.h"
#include "engine/anim/Tween.h"
#include "engine/base/Strings.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Joystick.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Skin.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "lobby/Haptics.h"
#include "match/CameraMovement.h"
#include "match/FlageImage.h"
#include "match/FogOfWar.h"
#include "match/MatchRules.h"

namespace game {

namespace {
constexpr float kNumberRise = 0.8f;
constexpr float kNumberSeconds = 1;
/// How long a number stands on the screen before it has shrunk away.
constexpr float kNumberShowing = 0.8f;
/// How far a number may go from its spot, in numbers, before it adds up with one there, and when it cannot.
constexpr int kNumberRings = 2;
constexpr int kNumberFarRings = 4;
/// How much larger a number grows as it pops up.
constexpr float kNumberPop = 1.4f;
constexpr float kBannerSeconds = 3;
constexpr float kBannerTween = 0.2f;

bool Overlaps(const Rect& a, const Rect& b) {
    return !a.Intersect(b).IsEmpty();
}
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
    SeeThrough::focus.reset();
}

void GameView::OnGui() {
    // No prop may hide the player's army.
    if (const PlayerManager* player = PlayerManager::Instance(); player && player->recruitTrigger)
        SeeThrough::focus = std::pair(player->Owner().Position(), player->recruitTrigger->GetSize());
    else
        SeeThrough::focus.reset();
    std::vector<FlageImage*> shown;
    for (const Ref<FlageImage>& flag : flags)
        if (flag && flag->image && flag->image->Owner().IsActive()) shown.push_back(flag.Get());
    // Teams on the screen come first and keep their flags nearest to them; the pinned ones make room.
    std::stable_partition(shown.begin(), shown.end(),
                          [](const FlageImage* flag) { return flag->Spot().edge == FlagEdge::None; });
    std::vector<FlagSpot> spots;
    for (const FlageImage* flag : shown) spots.push_back(flag->Spot());
    const auto placements = LayOutFlags(spots, KeepClear(), Rect::FromCorners(Vec2(0), Vec2(Device::ScreenSize())));
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->Place(placements[i]);
}

std::vector<Rect> GameView::KeepClear() const {
    std::vector<Object*> pieces{heroSkillBtn.Get(), Owner().FindDescendant("Clock")};
    if (joystick && !joystick->Owner().Children().empty()) pieces.push_back(&joystick->Owner().Child(0));
    if (skillObjParent && skillObjParent->IsActive())
        for (Object* button : skillObjParent->Children()) pieces.push_back(button);
    // The banner counts while it stands open.
    if (battleInfoObj && battleInfoObj->LocalScale().y > 0.5f) pieces.push_back(battleInfoObj.Get());
    std::vector<Rect> rects;
    for (const Object* piece : pieces) {
        if (!piece || !piece->IsActive() || !piece->Get<Box>()) continue;
        const Rect rect = ScreenRectOf(*piece);
        if (!rect.IsEmpty()) rects.push_back(rect);
    }
    return rects;
}

void GameView::PlayHaptic(int type) {
    PlayHapticPulse(type);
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

Rect GameView::NumberRect(const Object& number, const std::string& text, bool fresh) const {
    const Object& words = *number.Require<DamageUI>().damageText;
    // A number taken from the pool still stands where its last use left it; it starts again at its object.
    const Vec3 at = fresh ? number.Position() : words.Position();
    const float pixelsPerUnit = static_cast<float>(Device::ScreenSize().y) / (2 * worldCamera->orthographicSize);
    const float em = words.Require<WorldText>().height * pixelsPerUnit * kNumberPop;
    float width = 0;
    for (const char32_t character : DecodeUtf8(text)) width += Font::Get(FontFace::Display).Advance(character);
    const Vec2 middle = Vec2(worldCamera->WorldToViewport(at)) * Vec2(Device::ScreenSize());
    const Vec2 size(width * em, em);
    return Rect::FromCorners(middle - size / 2.f, middle + size / 2.f);
}

void GameView::ShowNumber(const std::string& path, const Object& at, char sign, float amount, float above) {
    const float now = Time::Now();
    std::erase_if(m_numbers, [now](const LiveNumber& live) {
        return !live.object || !live.object->IsActive() || now - live.born >= kNumberShowing;
    });
    const auto text = [sign](float value) { return sign + NumberHelper::ToStringScientific(value); };
    PoolObject& number = GameObjectManager::GetPoolObject(path, fxParent.Get());
    Object& object = number.Owner();
    object.SetPosition(at.Position() + Vec3(0, std::max(kNumberRise, above), 0));
    DamageUI& words = object.Require<DamageUI>();
    // Numbers spread out so that none covers another; where a spot is crowded all round, the hits of the same kind
    // made there a moment ago add up into the number already showing.
    std::vector<Rect> showing;
    for (const LiveNumber& live : m_numbers) showing.push_back(NumberRect(*live.object, text(live.amount)));
    const Rect wanted = NumberRect(object, text(amount), true);
    auto shift = SpreadNumber(wanted, showing, kNumberRings);
    if (!shift) {
        const auto merge = std::ranges::find_if(m_numbers, [&](const LiveNumber& live) {
            return live.sign == sign && Overlaps(NumberRect(*live.object, text(live.amount)), wanted);
        });
        if (merge != m_numbers.end()) {
            merge->amount += amount;
            merge->object->Require<DamageUI>().damageText->Require<WorldText>().text = text(merge->amount);
            GameObjectManager::DestroyPoolObject(number);
            return;
        }
        // A heal among hits has nothing to add up with: it looks further out.
        shift = SpreadNumber(wanted, showing, kNumberFarRings);
    }
    if (shift) {
        const float pixelsPerUnit = static_cast<float>(Device::ScreenSize().y) / (2 * worldCamera->orthographicSize);
        const Quat turn = worldCamera->Owner().Rotation();
        object.SetPosition(object.Position() + (turn * kRight * shift->x + turn * kUp * shift->y) / pixelsPerUnit);
    }
    // Spread numbers rise straight, so that they stay apart.
    words.ShowDamage(text(amount), 0, 0);
    m_numbers.push_back({&object, now, sign, amount});
    GameObjectManager::DestroyPoolObject(number, kNumberSeconds);
}

void GameView::ShowDamage(const Object& at, float damage, float above) {
    ShowNumber("GameScene/DamageUI", at, '-', damage, above);
}

void GameView::ShowAddLife(const Object& at, float life, float above) {
    ShowNumber("GameScene/AddLifeUI", at, '+', life, above);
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
