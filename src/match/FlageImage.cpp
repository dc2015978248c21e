#include "match/FlageImage.h"

#include "core/NumberHelper.h"
#include "core/persistence/RecordManager.h"
#include "data/DebugSwitches.h"
#include "data/tables/Tables.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/gui/Gui.h"
#include "engine/render/Picture.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "match/CameraMovement.h"
#include "match/MatchHooks.h"
#include "match/MatchRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace game {

namespace {
constexpr float kAboveTeam = 150;
constexpr float kTalkSeconds = 2;
constexpr float kCaptionSeconds = 1;
constexpr float kBubbleInset = 8;
/// A band of the match's controls, in canvas units from the bottom edge, as the heads-up display lays them out.
struct ControlBand {
    float left, right;  // from the canvas centre; right may reach past the edge
    float top;          // from the bottom edge
    bool fromRightEdge; // left and right are measured inwards from the right edge
};
constexpr std::array kControls{ControlBand{-290, 290, 168, false}, ControlBand{180, 0, 334, true}};

/// Lifts a flag that would sit under the skill buttons or the hero's skill button above them.
Vec2 ClearOfControls(Vec2 at, float halfWidth, Vec2 canvas) {
    const float bottom = -canvas.y / 2;
    for (const ControlBand& band : kControls) {
        const float left = band.fromRightEdge ? canvas.x / 2 - band.left : band.left;
        const float right = band.fromRightEdge ? canvas.x / 2 - band.right : band.right;
        const float top = bottom + band.top;
        const bool under = at.x + halfWidth > left && at.x - halfWidth < right && at.y < top;
        if (under) at.y = top;
    }
    return at;
}
/// From one flag's foot to the next one's in a stack of flags pinned to a side: the plate and the pennant over it.
constexpr float kFlagPitch = 88;

/// Moves a flag pinned to a side off the flags pinned to the same place earlier in this frame, towards the middle of
/// the screen and never onto the controls. The teams place their flags in the same order each frame, so the stack
/// holds still.
Vec2 StackPinned(const void* flag, Vec2 at, float halfWidth, Vec2 canvas) {
    static int frame = -1;
    static std::vector<std::pair<const void*, Vec2>> placed;
    if (frame != Time::FrameCount()) {
        frame = Time::FrameCount();
        placed.clear();
    }
    std::erase_if(placed, [flag](const auto& other) { return other.first == flag; });
    float away = at.y < 0 ? 1.f : -1.f;
    for (size_t tries = 0; tries <= 2 * placed.size(); ++tries) {
        const auto clash = std::ranges::find_if(placed, [&](const auto& other) {
            return std::abs(other.second.x - at.x) < 1 && std::abs(other.second.y - at.y) < kFlagPitch;
        });
        if (clash == placed.end()) break;
        const float down = clash->second.y + away * kFlagPitch;
        at.y = ClearOfControls({at.x, down}, halfWidth, canvas).y;
        // A stack hanging down onto the controls goes on upwards from them.
        if (at.y != down) away = 1;
    }
    placed.emplace_back(flag, at);
    return at;
}
} // namespace

void FlageImage::Describe(Description<FlageImage>& d) {
    d.Field("rankText", &FlageImage::rankText);
    d.Optional("teamSkill", &FlageImage::teamSkill);
    d.Optional("nameText", &FlageImage::nameText);
    d.Optional("skillZiti", &FlageImage::skillZiti);
    d.Optional("skillzitiImage", &FlageImage::skillzitiImage);
    d.Optional("skillzitiText", &FlageImage::skillzitiText);
    d.Optional("talkObj", &FlageImage::talkObj);
    d.Optional("talkText", &FlageImage::talkText);
    d.Optional("teamColor", &FlageImage::teamColor);
}

void FlageImage::OnAlive() {
    image = &Owner().Require<Image>();
    if (skillZiti) skillZiti->SetActive(false);
    if (talkObj) talkObj->SetActive(false);
}

void FlageImage::SetName(const std::string& _name) {
    if (!nameText) return;
    // The player types this name: it is drawn as written, never read as markup.
    nameText->SetRich(false);
    nameText->SetText(_name);
    nameText->Owner().SetActive(DebugSwitches::HeadInfoShow);
}

std::string FlageImage::GetNname() const {
    return nameText ? nameText->GetText() : "";
}

void FlageImage::SetPos(Vec2 controllerPos, const Box& rectCanvas, float fc) {
    const Vec2 size = rectCanvas.Size();
    Object& flag = image->Owner();
    flag.SetLocalScale(1);
    Box& box = flag.Require<Box>();
    const Vec2 wanted = controllerPos + Vec2(0, kAboveTeam);
    Vec2 at = ClearOfControls(ClampToCanvas(wanted, size), box.Size().x / 2, size);
    if (at.x != wanted.x) at = StackPinned(this, at, box.Size().x / 2, size);
    box.SetAnchoredPosition(at);
    rankText->Owner().SetActive(DebugSwitches::ZHANLIShow);
    image->color = DebugSwitches::ZHANLIShow ? kWhite : kWhite.WithAlpha(0);
    rankText->SetText(NumberHelper::ToStringScientific(fc));
    KeepOnScreen(box, at.x, size.x);
}

void FlageImage::KeepOnScreen(Box& box, float x, float canvasWidth) {
    // A flag pinned to a side is wider than the inset that holds it: it grows inwards from its place instead, so that
    // the whole of it, pennant included, stays on the screen.
    const float half = canvasWidth / 2;
    const float width = box.Size().x;
    const float overhang = teamColor ? std::max(0.f, teamColor->Owner().Require<Box>().Size().x - width) / 2 : 0;
    float pivot = 0.5f;
    if (width > 0) {
        const float low = 1 - (half - overhang - x) / width;
        const float high = (x + half - overhang) / width;
        if (low <= high) pivot = std::clamp(0.5f, low, high);
    }
    box.SetPivot({pivot, box.Pivot().y});
    // Its bubble slides inwards too.
    if (!talkObj || !talkObj->IsActiveSelf()) return;
    Box& bubble = talkObj->Require<Box>();
    const float middle = x + (0.5f - pivot) * width;
    const float reach = bubble.Size().x / 2 + kBubbleInset;
    const float shift = reach < half ? std::clamp(0.f, -half + reach - middle, half - reach - middle) : 0;
    bubble.SetAnchoredPosition({shift, bubble.AnchoredPosition().y});
}

void FlageImage::SetSkill(CharacterSkill* skill) {
    if (!teamSkill) return;
    if (!skill) {
        teamSkill->SetActive(false);
        return;
    }
    if (!teamSkill->IsActiveSelf() && DebugSwitches::HeroSkillShow) teamSkill->SetActive(true);
    MatchHooks::initTeamSkillIcon(*teamSkill, *skill);
}

void FlageImage::ShowTalk(const std::string& talk) {
    if (!talkObj) return;
    if (DebugSwitches::LaJiHuaShow) talkObj->SetActive(true);
    if (talkText) talkText->SetText(talk);
    if (Owner().IsActive()) StartRoutine(HideLater(talkObj, kTalkSeconds));
}

void FlageImage::ShowSkillZiti(int skillID) {
    if (!skillZiti) return;
    const auto picture = Resources::Load<Picture>("GameScene/skillziti/" + std::to_string(skillID));
    if (!picture) return;
    if (DebugSwitches::LaJiHuaShow) skillZiti->SetActive(true);
    if (skillzitiImage) skillzitiImage->SetPicture(picture);
    if (skillzitiText)
        skillzitiText->SetText(DataHeroSkill::Row("A" + std::to_string(skillID))[HeroSkillType::Name].Text());
    StartRoutine(HideLater(skillZiti, kCaptionSeconds));
}

Routine FlageImage::HideLater(Ref<Object> target, float seconds) {
    co_await Seconds(seconds);
    if (target) target->SetActive(false);
}

void DamageUI::Describe(Description<DamageUI>& d) {
    d.Field("damageText", &DamageUI::damageText);
}

void DamageUI::ShowDamage(const std::string& damage) {
    // The drift is only seen, so it draws from a source of its own.
    static RandomStream drift(11);
    ShowDamage(damage, 0, drift.Range(0.f, 1.1f) - 0.5f);
}

void DamageUI::ShowDamage(const std::string& damage, float start, float drift) {
    Object& text = *damageText;
    WorldText& words = text.Require<WorldText>();
    Tweens::Kill(text);
    Tweens::Kill(words);
    text.SetLocalPosition({start, 0, 0});
    text.SetLocalScale(0);
    words.text = damage;
    const auto fade = [&words](float alpha, float seconds) -> Tween& {
        return Tweens::To(
            words, [&words] { return words.color.a; }, [&words](float a) { words.color.a = a; }, alpha, seconds);
    };
    fade(1, 0.01f);
    fade(0.5f, 0.8f).SetDelay(0.1f);
    Tweens::Scale(text, 1.4f, 0.2f);
    Tweens::Scale(text, 1, 0.2f).SetDelay(0.2f);
    Tweens::Scale(text, 0, 0.2f).SetDelay(0.6f);
    Tweens::LocalMove(text, Axis::Y, 1, 0.6f);
    Tweens::LocalMove(text, Axis::X, start + drift, 0.6f);
}

void LookAtCameraTextDamage::OnStart() {
    if (CameraMovement::instance) trCamera = &CameraMovement::instance->Owner();
}

void LookAtCameraTextDamage::OnLateFrame() {
    if (!CameraMovement::instance) return;
    const Vec3 rig = CameraMovement::instance->Owner().Position();
    const Vec3 self = Owner().Position();
    if (rig != self) Owner().SetRotation(LookRotation(glm::normalize(rig - self)));
}

void CameraFacingCtrl::OnLateFrame() {
    if (!CameraMovement::instance || !CameraMovement::instance->mainCamera) return;
    const Quat turn = CameraMovement::instance->mainCamera->Rotation();
    Owner().SetRotation(LookRotation(turn * kForward, turn * kUp));
}

void Building::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() == "Character") other.Owner().Destroy();
}

void FightingCapacityUI::Describe(Description<FightingCapacityUI>& d) {
    d.Field("fcImage", &FightingCapacityUI::fcImage);
    d.Field("nameText", &FightingCapacityUI::nameText);
    d.Field("fcText", &FightingCapacityUI::fcText);
    d.Field("fcImages", &FightingCapacityUI::fcImages);
}

void FightingCapacityUI::SetFC(const std::string& name, const std::string& fc, int teamID, float progrees) {
    nameText->SetText(name);
    fcText->SetText(fc);
    fcImage->LoadPicture(fcImages.at(static_cast<std::size_t>(teamID - 1)));
    fcImage->SetFillAmount(progrees);
}

void PlayerColorObj::Describe(Description<PlayerColorObj>& d) {
    d.Field("icon", &PlayerColorObj::icon);
    d.Field("isSelectObJ", &PlayerColorObj::isSelectObJ);
    d.Handler("OnClickSelect", &PlayerColorObj::OnClickSelect);
}

void PlayerColorObj::InitColorObj(int index) {
    icon->LoadPicture("UI/PlayerNameWindow/changename_img_" + std::to_string(index));
    isSelectObJ->SetActive(index == RecordManager::GetIntRecord("UserName", "SelectColor", 1));
}

} // namespace game
