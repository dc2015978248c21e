/*
 * Puts a team's flag on the match canvas, measures it for the shared layout and applies the
 * answer, and also drives pop-up damage numbers, camera-facing objects and small panels. A frame
 * runs SetPos, then Spot, then Place: SetPos undoes the last frame's shifts and scales, Spot
 * measures the result in screen pixels, and Place adds the layout's shifts on top. ShowTalk and
 * ShowSkillZiti switch a bubble or caption on between frames, and routines hide them later. The
 * caption's routine and the layout meet in m_captionPlaced, which Place writes and HideCaption
 * reads.
 */
#include "match/FlageImage.h"

#include "core/NumberHelper.h"
#include "core/persistence/RecordManager.h"
#include "data/DebugSwitches.h"
#include "data/tables/Tables.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Gui.h"
#include "engine/render/Picture.h"
#include "engine/render/View.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "match/CameraMovement.h"
#include "match/GameView.h"
#include "match/MatchHooks.h"
#include "match/MatchRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace game {

namespace {
// Close over the hero's head, so that a flag never stands in a neighbour's ring.
constexpr float kAboveTeam = 96;
constexpr float kTalkSeconds = 2;
constexpr float kCaptionSeconds = 1;
/// How long a caption may wait for its turn before it would come too late to tell of its cast.
constexpr float kCaptionWait = 1.5f;
/// The edge's marker of folded flags wears no team's colour.
constexpr Color kMarkerColor{0.3f, 0.24f, 0.2f, 1};

// An empty rectangle still stretches the result to its position, so Spot tests for emptiness
// before joining a part that may be scaled to nothing.
Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

bool Showing(const Ref<Object>& part) {
    return part && part->IsActiveSelf();
}
} // namespace

Rect ScreenRectOf(const Object& object) {
    return Bounds(LocalToScreen(object), object.Require<Box>().LocalRect());
}

// The parts registered as Optional are tested for null before use, while rankText is used
// unchecked; making it optional would need tests in SetPos, ShowCount and PowerIcon.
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

// The home positions must be read before the first Place moves the parts, because SetPos returns
// the caption and bubble to them.
void FlageImage::OnAlive() {
    image = &Owner().Require<Image>();
    if (skillZiti) {
        skillZiti->SetActive(false);
        m_captionHome = skillZiti->Require<Box>().AnchoredPosition();
    }
    if (talkObj) {
        talkObj->SetActive(false);
        m_bubbleHome = talkObj->Require<Box>().AnchoredPosition();
    }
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
    // The last frame's layout may have folded the flag or moved its caption and bubble: each frame starts afresh.
    for (Object* part :
         {teamColor ? &teamColor->Owner() : nullptr, teamSkill.Get(), skillZiti.Get(), talkObj.Get(), PowerIcon()})
        if (part) part->SetLocalScale(1);
    if (skillZiti) skillZiti->Require<Box>().SetAnchoredPosition(m_captionHome);
    if (talkObj) talkObj->Require<Box>().SetAnchoredPosition(m_bubbleHome);
    Box& box = flag.Require<Box>();
    const Vec2 wanted = controllerPos + Vec2(0, kAboveTeam);
    const Vec2 at = ClampToCanvas(wanted, size);
    // Clamping tells which edge holds the flag: a place pushed to the right was beyond the left
    // edge. The sideways tests come first, so a flag beyond a corner counts as Left or Right, not
    // as Bottom or Top.
    m_edge = at.x > wanted.x   ? FlagEdge::Left
             : at.x < wanted.x ? FlagEdge::Right
             : at.y > wanted.y ? FlagEdge::Bottom
             : at.y < wanted.y ? FlagEdge::Top
                               : FlagEdge::None;
    box.SetAnchoredPosition(at);
    rankText->Owner().SetActive(DebugSwitches::ZHANLIShow);
    // Only the picture turns transparent; the flag's object stays active, so its other parts can
    // still show.
    image->color = DebugSwitches::ZHANLIShow ? kWhite : kWhite.WithAlpha(0);
    m_power = fc;
    // While the flag is a marker, its text is the count. The power is kept in m_power, and
    // ShowCount writes it back when the count returns to 0.
    if (m_count == 0) rankText->SetText(NumberHelper::ToStringScientific(fc));
    KeepOnScreen(box, at.x, size.x);
}

FlagSpot FlageImage::Spot() const {
    // The flag's placement on the screen is found once; its parts stand within it.
    const Object& flag = image->Owner();
    const Mat4 toScreen = LocalToScreen(flag);
    // Only the part's own matrix is applied to its parent's, so a part must be a direct child of
    // the object whose matrix is passed in; a level in between would be left out.
    const auto rectOf = [](const Object& part, const Mat4& parentToScreen) {
        return Bounds(parentToScreen * part.LocalMatrix(), part.Require<Box>().LocalRect());
    };
    const Rect whole = Bounds(toScreen, flag.Require<Box>().LocalRect());
    // Both forms start as the flag's own box. Only `plate` then grows by the colour and skill
    // parts, so `compactPlate` stays the box alone.
    FlagSpot spot{whole, whole, m_edge};
    // A part folded away to nothing adds nothing.
    for (const Object* part : {teamColor ? &teamColor->Owner() : nullptr, teamSkill.Get()})
        if (part && part->IsActiveSelf())
            if (const Rect rect = rectOf(*part, toScreen); !rect.IsEmpty()) spot.plate = Union(spot.plate, rect);
    if (Showing(skillZiti)) {
        spot.caption = rectOf(*skillZiti, toScreen);
        spot.captionKey = m_captionSkill;
        // Any time already counted by HideCaption marks the caption as started, which lets it keep
        // its turn in the layout.
        spot.captionStarted = m_captionShown > 0;
    }
    // The bubble's tail hangs below it and counts as much as the bubble.
    if (Showing(talkObj)) {
        const Mat4 bubbleToScreen = toScreen * talkObj->LocalMatrix();
        Rect bubble = Bounds(bubbleToScreen, talkObj->Require<Box>().LocalRect());
        for (const Object* part : talkObj->Children())
            if (part->IsActiveSelf() && part->Get<Box>()) bubble = Union(bubble, rectOf(*part, bubbleToScreen));
        spot.bubble = bubble;
    }
    return spot;
}

// Shifts are added to the current positions, so this must run at most once after each SetPos; a
// second call would move the flag twice.
void FlageImage::Place(const FlagPlacement& placement) {
    Object& flag = image->Owner();
    // The layout works in screen pixels and anchored positions in the parent's units. At a scale
    // of 2, a shift of 8 pixels becomes 4 units. A scale of 0 would divide by zero, so the flag
    // then stays where SetPos put it.
    const float pixels = LargestScale(LocalToScreen(*flag.Parent()));
    if (pixels <= 0) return;
    Box& box = flag.Require<Box>();
    box.SetAnchoredPosition(box.AnchoredPosition() + placement.plateShift / pixels);
    // The compact form keeps the power on a plate in the team's colour.
    for (Object* part : {teamColor ? &teamColor->Owner() : nullptr, teamSkill.Get()})
        if (part) part->SetLocalScale(placement.compact ? 0.f : 1.f);
    if (placement.compact != m_compact) {
        m_compact = placement.compact;
        // The flag's own picture is remembered before the first swap, so that it can return when
        // the edge empties.
        if (!m_plate) m_plate = image->GetPicture();
        image->SetPicture(m_compact ? Resources::Load<Picture>("GameScene/plate") : m_plate);
    }
    // SetPos resets the colour to white each frame, so the tint is applied again here even when
    // the form has not changed.
    if (m_compact && teamColor && DebugSwitches::ZHANLIShow) image->color = teamColor->color;
    // Folded into its edge's marker, the flag is not drawn; the marker shows how many teams stand beyond that edge.
    if (placement.folded) flag.SetLocalScale(0);
    ShowCount(placement.foldCount);
    if (placement.foldCount > 0) {
        if (DebugSwitches::ZHANLIShow) image->color = kMarkerColor;
        if (Object* icon = PowerIcon()) icon->SetLocalScale(0);
    }
    // `captionShown` starts out true even for a flag without a caption, hence the second test.
    m_captionPlaced = placement.captionShown && Showing(skillZiti);
    // A part without room is scaled to 0 rather than deactivated: it still counts as Showing, so
    // Spot offers it to the layout again next frame. The plate's shift is not added here, since
    // the parts move with the flag.
    const auto move = [pixels](const Ref<Object>& part, Vec2 shift, bool shown) {
        if (!Showing(part)) return;
        Box& box = part->Require<Box>();
        box.SetAnchoredPosition(box.AnchoredPosition() + shift / pixels);
        part->SetLocalScale(shown ? 1.f : 0.f);
    };
    move(skillZiti, placement.captionShift, placement.captionShown);
    move(talkObj, placement.bubbleShift, placement.bubbleShown);
}

// With five flags on one edge and a limit of three, the third gets a count of 5 - 2 = 3 and reads
// "+3", itself included. An unchanged count leaves the text alone.
bool FlageImage::ShowCount(int count) {
    if (count == m_count) return false;
    m_count = count;
    rankText->SetText(count > 0 ? "+" + std::to_string(count) : NumberHelper::ToStringScientific(m_power));
    return true;
}

void FlageImage::KeepOnScreen(Box& box, float x, float canvasWidth) {
    // A flag pinned to a side is wider than the inset that holds it: it grows inwards from its place instead, so that
    // the whole of it, pennant included, stays on the screen.
    const float half = canvasWidth / 2;
    const float width = box.Size().x;
    // The colour part's extra width is taken as split evenly between both sides of the plate.
    const float overhang = teamColor ? std::max(0.f, teamColor->Owner().Require<Box>().Size().x - width) / 2 : 0;
    float pivot = 0.5f;
    if (width > 0) {
        // `low` keeps the right side on the canvas and `high` the left. On a canvas 1000 wide,
        // with x = -450, width 200 and overhang 10, `high` is (-450 + 500 - 10) / 200 = 0.2, so
        // the plate starts at -490 and the overhang at -500. If the flag is wider than the canvas,
        // `low` exceeds `high` and the pivot stays centred.
        const float low = 1 - (half - overhang - x) / width;
        const float high = (x + half - overhang) / width;
        if (low <= high) pivot = std::clamp(0.5f, low, high);
    }
    box.SetPivot({pivot, box.Pivot().y});
}

void FlageImage::SetSkill(CharacterSkill* skill) {
    if (!teamSkill) return;
    if (!skill) {
        teamSkill->SetActive(false);
        return;
    }
    if (!teamSkill->IsActiveSelf() && DebugSwitches::HeroSkillShow) teamSkill->SetActive(true);
    // The icon is filled in even while the switch keeps it hidden.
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
    // Without a picture for this skill, a caption already showing runs on undisturbed, as nothing
    // has been changed yet.
    if (!picture) return;
    if (DebugSwitches::LaJiHuaShow) skillZiti->SetActive(true);
    if (skillzitiImage) skillzitiImage->SetPicture(picture);
    if (skillzitiText)
        skillzitiText->SetText(DataHeroSkill::Row("A" + std::to_string(skillID))[HeroSkillType::Name].Text());
    m_captionSkill = skillID;
    m_captionShown = 0;
    m_captionPlaced = false;
    // The new call number makes an earlier routine stop, so it cannot hide this caption. The
    // counters are reset first because the routine reads them.
    StartRoutine(HideCaption(++m_captionCalls));
}

Routine FlageImage::HideCaption(int call) {
    // The caption shows for its second once the frame's layout has given it a turn, and gives up if none comes soon.
    const float asked = Time::Now();
    // Only frames in which the caption was placed count towards its second, and the whole lasts
    // about 2.5 seconds at most. A turn at 1.2 seconds gives the full second, until 2.2; a turn at
    // 2 seconds leaves only half of one.
    while (m_captionShown < kCaptionSeconds && Time::Now() - asked < kCaptionSeconds + kCaptionWait) {
        co_await NextFrame();
        // A newer call owns the caption now, so this routine leaves without hiding it.
        if (call != m_captionCalls) co_return;
        // Without a match display to lay it out, the caption simply shows.
        if (m_captionPlaced || !GameView::Instance) m_captionShown += Time::Delta();
    }
    if (call == m_captionCalls && skillZiti) skillZiti->SetActive(false);
}

// The icon is found by position, as the first child under the power text; putting another child
// before it would make SetPos and Place scale that one instead.
Object* FlageImage::PowerIcon() const {
    Object& power = rankText->Owner();
    return power.Children().empty() ? nullptr : &power.Child(0);
}

Routine FlageImage::HideLater(Ref<Object> target, float seconds) {
    co_await Seconds(seconds);
    // The object may have gone during the wait, so the reference is tested only now.
    if (target) target->SetActive(false);
}

void DamageUI::Describe(Description<DamageUI>& d) {
    d.Field("damageText", &DamageUI::damageText);
}

void DamageUI::ShowDamage(const std::string& damage) {
    // The drift is only seen, so it draws from a source of its own.
    static RandomStream drift(11);
    // The sideways drift falls between -0.5 and 0.6.
    ShowDamage(damage, 0, drift.Range(0.f, 1.1f) - 0.5f);
}

void DamageUI::ShowDamage(const std::string& damage, float start, float drift) {
    Object& text = *damageText;
    WorldText& words = text.Require<WorldText>();
    // Scale and movement run on the object and the fade on its text, so both are cleared;
    // leftovers from an earlier number would fight the new ones.
    Tweens::Kill(text);
    Tweens::Kill(words);
    text.SetLocalPosition({start, 0, 0});
    text.SetLocalScale(0);
    words.text = damage;
    const auto fade = [&words](float alpha, float seconds) -> Tween& {
        return Tweens::To(
            words, [&words] { return words.color.a; }, [&words](float a) { words.color.a = a; }, alpha, seconds);
    };
    // The first fade restores the opacity that an earlier run left at half. The number grows to
    // 1.4 by 0.2 seconds, settles at 1 by 0.4, rises until 0.6 and shrinks to nothing by 0.8,
    // before the second fade ends at 0.9.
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
    // Normalizing a zero vector gives no usable direction, so the rotation stays as it was when
    // both positions coincide.
    if (rig != self) Owner().SetRotation(LookRotation(glm::normalize(rig - self)));
}

// Takes over the camera's own forward and up instead of aiming at its position, so objects with
// this component stay parallel to one another wherever they stand, and tilt with the camera.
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
    // Team numbers start at 1, so team 1 takes entry 0. A teamID of 0 turns into a huge index,
    // which `at` rejects.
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
    // The mark reflects the record at the time of this call; a later change of the record shows
    // only once the mark is set again.
    isSelectObJ->SetActive(index == RecordManager::GetIntRecord("UserName", "SelectColor", 1));
}

} // namespace game
