/*
 * Drives soldier screens: a stat sheet, a draw of five cards with one second pick, a level-up
 * preview, and dragging soldiers across the field. In the draw, BuySoldierWindow deals the cards
 * and each card animates its own turn, then reports back through the window's instance. The window
 * remembers the first card turned in oldCard, and that alone decides whether a second pick is
 * offered. SoldiersSelect is separate and works frame by frame from the pointer, holding the
 * grabbed soldier between frames.
 */
#include "progression/DormantSoldierWindows.h"

#include "battle/BattleLayers.h"
#include "core/NumberHelper.h"
#include "core/audio/AudioPlayManager.h"
#include "data/SoldierMgr.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "engine/base/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "ui/UIManager.h"
#include "ui/UITools.h"
#include "ui/widgets/ButtonAnimation.h"

#include <fmt/format.h>

namespace game {
namespace {

/// The five cards' places under their parent, in the order they are dealt.
constexpr std::array<Vec2, 5> kCardPlaces{{{-220, 0}, {0, 0}, {220, 0}, {-110, -270}, {110, -270}}};
constexpr float kRayLength = 1000;
/// Thin enough to pass as a line of sight.
constexpr float kRayRadius = 0.01f;

// Turns "a|b" into two entries. Callers pick pictures by position, so the order in the text
// matters.
void ReadPictures(std::vector<std::string>& pictures, std::string_view text) {
    pictures = Split(text, '|');
}

// The scale is set to zero first, so the button pops up from nothing even if it was at full size
// before.
void Grow(Object& button) {
    button.SetActive(true);
    button.SetLocalScale(0);
    Tweens::Scale(button, 1, 0.3f);
}

// A card without a ButtonAnimation is passed over.
void SetCardState(BuySoldierCard& card, BtnState state) {
    if (auto* button = card.Owner().Get<ButtonAnimation>()) button->ChangeStates(state);
}

} // namespace

void SoldierInfoWindow::Describe(Description<SoldierInfoWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("Name", &SoldierInfoWindow::Name);
    d.Field("level", &SoldierInfoWindow::level);
    d.Field("attack", &SoldierInfoWindow::attack);
    d.Field("life", &SoldierInfoWindow::life);
    d.Field("fightingNum", &SoldierInfoWindow::fightingNum);
    d.Field("icon", &SoldierInfoWindow::icon);
    d.Property(
        "soldierSprite", +[](SoldierInfoWindow& w, std::string_view text) { ReadPictures(w.soldierSprite, text); });
}

// The index serves both as the position in soldierSprite and as the CharacterProfession value, so
// the pictures must be listed in the order of that enum. An index past the list throws at the
// first line, before any text changes.
void SoldierInfoWindow::InitData(int index) {
    icon->LoadPicture(soldierSprite.at(static_cast<std::size_t>(index)));
    Name->SetText(SoldierMgr::Instance().GetName(index));
    const UserData& user = UserData::Instance();
    const int soldierLevel = user.GetSoldierLevel(static_cast<CharacterProfession>(index));
    const auto info = SoldierMgr::Instance().GetSoldierInfoByID(index, soldierLevel);
    level->SetText(std::to_string(soldierLevel));
    attack->SetText(fmt::format("{}", info.Damage));
    life->SetText(fmt::format("{}", info.Life));
    fightingNum->SetText(
        NumberHelper::ToStringScientific(user.GetFightingNum(info.Damage, info.AttackSpeed, info.Life, 0, false)));
}

void BuySoldierCard::Describe(Description<BuySoldierCard>& d) {
    d.Field("gameInfo", &BuySoldierCard::gameInfo);
    d.Field("gameGrey", &BuySoldierCard::gameGrey);
    d.Field("bgImg", &BuySoldierCard::bgImg);
    d.Property(
        "bgSprite", +[](BuySoldierCard& c, std::string_view text) { ReadPictures(c.bgSprite, text); });
    d.Field("soldierImg", &BuySoldierCard::soldierImg);
    d.Field("soldierGrayImg", &BuySoldierCard::soldierGrayImg);
    d.Field("soldierNameText", &BuySoldierCard::soldierNameText);
    d.Field("soldierGrayNameText", &BuySoldierCard::soldierGrayNameText);
    d.Field("soldierLevelText", &BuySoldierCard::soldierLevelText);
    d.Field("soldierGrayLevelText", &BuySoldierCard::soldierGrayLevelText);
    d.Handler("OnClickOpenCard", &BuySoldierCard::OnClickOpenCard);
}

// Lays the card face down: picture 0 is the back and picture 1, set in InitCard, the front, so
// bgSprite needs at least two entries. It also undoes an earlier CardGrey.
void BuySoldierCard::OnEnable() {
    gameGrey->SetActive(false);
    bgImg->LoadPicture(bgSprite.at(0));
    gameInfo->SetActive(false);
}

void BuySoldierCard::OnClickOpenCard() {
    isOpen = true;
    StartRoutine(Turn());
}

// The tweens are all queued at once and spaced by their delays: grow until 0.17 s, turn edge-on
// until 0.34 s, turn back until 0.51 s, and shrink from 0.476 s to 0.576 s, overlapping the end of
// the turn. The wait of 0.576 s is that last end, so changing a duration means changing the later
// delays and the wait too.
Routine BuySoldierCard::Turn() {
    Object& self = Owner();
    Tweens::Scale(self, 1.2f, 0.17f);
    Tweens::LocalRotate(self, {10, 90, 8}, 0.17f).SetDelay(0.17f);
    // Started as its own routine so that it runs beside the tweens; 0.34 s is the moment the card
    // stands at 90 degrees, where the change of picture does not show.
    StartRoutine(InitCard(0.34f));
    Tweens::LocalRotate(self, {0, 0, 0}, 0.17f).SetDelay(0.34f);
    Tweens::Scale(self, 1, 0.1f).SetDelay(0.476f);
    co_await Seconds(0.576f);
    OpenEnd();
    co_await Seconds(0.05f);
    CreartFanpai();
}

Routine BuySoldierCard::InitCard(float time) {
    co_await Seconds(time);
    bgImg->LoadPicture(bgSprite.at(1));
    gameInfo->SetActive(true);
    AudioPlayManager::PlaySFX2D("ui_card_fly");
}

void BuySoldierCard::CreartFanpai() {
    AudioPlayManager::PlaySFX2D("ui_card_end");
    // The effect hangs under the card and removes itself after 2 seconds; if it can't be created,
    // the turn still completes.
    if (Object* effect = UITools::CreateUiItem("FX/Chest/vfx_ui_baoxiang_fanpai", &Owner())) {
        effect->SetLocalScale(1);
        effect->SetLocalPosition(Vec3(0));
        effect->Destroy(2);
    }
}

void BuySoldierCard::CardGrey() {
    gameInfo->SetActive(false);
    gameGrey->SetActive(true);
}

void BuySoldierCard::OpenEnd() {
    // Without an open window the turned card is simply not reported.
    if (BuySoldierWindow* window = BuySoldierWindow::Instance()) window->OpenEnd(*this);
}

void BuySoldierWindow::Describe(Description<BuySoldierWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("buySoldierCardObj", &BuySoldierWindow::buySoldierCardObj);
    d.Field("soldierCardParent", &BuySoldierWindow::soldierCardParent);
    d.Field("videoBtn", &BuySoldierWindow::videoBtn);
    d.Field("rewardBtn", &BuySoldierWindow::rewardBtn);
    d.Field("titleText", &BuySoldierWindow::titleText);
    d.Handler("OnClickReward", &BuySoldierWindow::OnClickReward);
    d.Handler("OnClickVideo", &BuySoldierWindow::OnClickVideo);
}

void BuySoldierWindow::OnOpen() {
    titleText->SetText("选择一张卡片");
    rewardBtn->SetActive(false);
    videoBtn->SetActive(false);
    // Both picks must be forgotten here: an oldCard left from the last opening would make the
    // first turn count as the second, and the video button would not appear.
    oldCard = nullptr;
    nowCard = nullptr;
    // Cards of the previous opening are destroyed before the lists are cleared, since the lists
    // are how the window finds them. The check skips cards already gone.
    for (const Ref<Object>& dealt : cardList)
        if (dealt) dealt->Destroy();
    cardList.clear();
    card.clear();
    for (const Vec2 place : kCardPlaces) {
        Object& dealt = Instantiate(buySoldierCardObj, soldierCardParent.Get());
        dealt.SetLocalPosition(Vec3(place, 0));
        cardList.emplace_back(&dealt);
        card.emplace_back(&dealt.Require<BuySoldierCard>());
    }
}

// Called by a card once its turn is over. The first card becomes oldCard and brings up both
// buttons; a second card finds oldCard set and brings up only the reward button, so there is one
// extra pick at most. Every card is then disabled, so nothing more can be turned until
// VideoCallback enables some.
void BuySoldierWindow::OpenEnd(BuySoldierCard& turned) {
    if (!oldCard) {
        oldCard = &turned;
        Grow(*videoBtn);
    }
    nowCard = &turned;
    Grow(*rewardBtn);
    for (const Ref<BuySoldierCard>& each : card)
        if (each) SetCardState(*each, BtnState::Disabled);
}

void BuySoldierWindow::OnClickReward() {
    UIManager::CloseUIWindow(*this);
}

void BuySoldierWindow::OnClickVideo() {
    VideoCallback();
}

// Opens the second pick: the first card goes grey and stays disabled, the other four become
// clickable again. Both buttons hide until the next card reports to OpenEnd.
void BuySoldierWindow::VideoCallback() {
    titleText->SetText("重选一张卡片");
    if (oldCard) oldCard->CardGrey();
    videoBtn->SetActive(false);
    rewardBtn->SetActive(false);
    for (const Ref<BuySoldierCard>& each : card)
        if (each && each != oldCard) SetCardState(*each, BtnState::Nomal);
}

void FreeUpSoldierWindow::Describe(Description<FreeUpSoldierWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Property(
        "iconSpreite", +[](FreeUpSoldierWindow& w, std::string_view text) { ReadPictures(w.iconSpreite, text); });
    d.Field("icon1", &FreeUpSoldierWindow::icon1);
    d.Field("icon2", &FreeUpSoldierWindow::icon2);
    d.Field("text1", &FreeUpSoldierWindow::text1);
    d.Field("text2", &FreeUpSoldierWindow::text2);
    d.Handler("OnClickFreeSoldier", &FreeUpSoldierWindow::OnClickFreeSoldier);
}

void FreeUpSoldierWindow::InitSoldier(int nowLevel, CharacterProfession profession) {
    text1->SetText(fmt::format("{}级", nowLevel));
    // The preview is two levels up: level 3 shows 3 beside 5, with the same picture on both sides.
    text2->SetText(fmt::format("{}级", profile::Sum(nowLevel, 2)));
    const std::string& picture = iconSpreite.at(static_cast<std::size_t>(profession));
    icon1->LoadPicture(picture);
    icon2->LoadPicture(picture);
}

// Finds the world point under the pointer at the target's distance from the camera, measured along
// the view axis and not in a straight line, as ViewportToWorld takes its depth. Dividing by the
// screen size gives viewport units: (540, 960) on a 1080 by 1920 screen becomes (0.5, 0.5). The
// main camera must exist; OnFrame checks that first.
Vec3 SoldiersSelect::MyScreenPointToWorldPoint(Vec2 screenPoint, const Object& target) {
    const Camera& camera = *Camera::Main();
    const Object& eye = camera.Owner();
    const float depth = glm::dot(target.Position() - eye.Position(), eye.Forward());
    const Vec2 screen(Device::ScreenSize());
    return camera.ViewportToWorld({screenPoint.x / screen.x, screenPoint.y / screen.y, depth});
}

// One press is one drag: the soldier is chosen on the first frame handled, followed while the
// pointer is held, and dropped on release.
void SoldiersSelect::OnFrame() {
    if (!Input::IsPointerHeld()) {
        isClick = false;
        curTf = nullptr;
        return;
    }
    // An open window pauses the drag without ending it; curTf and offset are kept, and the soldier
    // follows again if the press outlasts the window.
    if (UIManager::GetNormalUICount() != 0) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 pointer = Input::PointerPosition();
    if (!isClick) {
        const Vec2 screen(Device::ScreenSize());
        const Vec3 origin = camera->ViewportToWorld({pointer.x / screen.x, pointer.y / screen.y, 0});
        const auto hit = Physics::SphereCast(origin, kRayRadius, camera->Owner().Forward(), kRayLength,
                                             LayerBit(BattleLayers::kCharacter));
        curTf = hit ? &hit->collider->Owner() : nullptr;
        if (curTf) {
            startPos = MyScreenPointToWorldPoint(pointer, *curTf);
            // Keeps the grabbed spot under the pointer. If the press lands 0.3 to the right of the
            // soldier's position, that 0.3 is taken off each later point, so the soldier does not
            // jump to centre itself.
            offset = startPos - curTf->Position();
        }
        // Set on a miss as well, so a press that began on empty ground can't pick up a soldier by
        // sliding over one.
        isClick = true;
    }
    if (!curTf) return;
    endPos = MyScreenPointToWorldPoint(pointer, *curTf) - offset;
    // Movement is kept to the ground plane; without this the height of the pointer's world point
    // would lift or sink the soldier.
    endPos.y = 0;
    curTf->SetPosition(endPos);
}

void RegisterDormantSoldierWindows() {
    RegisterComponent<SoldierInfoWindow>("SoldierInfoWindow");
    RegisterComponent<BuySoldierCard>("BuySoldierCard");
    RegisterComponent<BuySoldierWindow>("BuySoldierWindow");
    RegisterComponent<FreeUpSoldierWindow>("FreeUpSoldierWindow");
    RegisterComponent<SoldiersSelect>("SoldiersSelect");
}

} // namespace game
