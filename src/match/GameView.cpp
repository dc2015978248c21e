/*
 * Each GUI pass rebuilds the list of visible flags, folds and lays them out in one go, and then
 * tells the floating numbers which areas are taken. The steps of OnGui feed one another through
 * member vectors that are cleared and refilled on each pass, so their order matters. The banner
 * has no state of its own: tweens change its vertical scale, and KeepClear reads that scale to
 * decide whether the banner is in the way. The end of the match is recorded once, in two flags
 * that shut each other out.
 */
#include "match/GameView.h"

#include "battle/CharacterAttachments.h"
#include "battle/PlayerManager.h"
#include "battle/TeamManager.h"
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

#include <limits>

namespace game {

namespace {
constexpr float kNumberRise = 0.8f;
constexpr float kBannerSeconds = 3;
constexpr float kBannerTween = 0.2f;
/// How tall a team's units stand over its ring, in world units.
constexpr float kTeamHeight = 2.5f;
} // namespace

// Pieces read with Field include some that OnAlive uses without a null test, such as battleInfoObj
// and skillObjParent. Moving such an entry to Optional means adding a test wherever it is used, as
// is done for heroSkillBtn.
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
    // Folds the banner flat almost at once, through the same tweens that later open it, so the
    // first message grows from zero height.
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
    // A newer view may already have put itself into Instance from its own OnAlive; the test keeps
    // the old view from wiping that entry.
    if (Instance == this) Instance = nullptr;
    // The focus is not a member of this view and would outlive it, leaving the see-through area at
    // the last army position.
    SeeThrough::focus.reset();
}

void GameView::OnGui() {
    // No prop may hide the player's army.
    if (const PlayerManager* player = PlayerManager::Instance(); player && player->recruitTrigger)
        SeeThrough::focus = std::pair(player->Owner().Position(), player->recruitTrigger->GetSize());
    else
        SeeThrough::focus.reset();
    // m_shown and m_spots run in parallel: entry i of both belongs to the same flag. Whatever
    // reorders one must reorder the other, as the paired swaps below do.
    m_shown.clear();
    m_spots.clear();
    for (const Ref<FlageImage>& flag : flags)
        if (flag && flag->image && flag->image->Owner().IsActive()) {
            m_shown.push_back(flag.Get());
            m_spots.push_back(flag->Spot());
        }
    // Teams on the screen come first and keep their flags nearest to them; the pinned ones make room. Few flags: an
    // insertion keeps the order within each part without allocating.
    for (std::size_t i = 1; i < m_spots.size(); ++i)
        for (std::size_t j = i; j > 0 && m_spots[j].edge == FlagEdge::None && m_spots[j - 1].edge != FlagEdge::None;
             --j) {
            // With pinned flags A and B followed by C on the screen, C moves past B and then past
            // A, giving C, A, B.
            std::swap(m_spots[j], m_spots[j - 1]);
            std::swap(m_shown[j], m_shown[j - 1]);
        }
    // A marker's count changes its width, which the layout must know.
    FlagLayout::Fold(m_spots, m_folds);
    // Only flags for which ShowCount returns true are measured again. This must come before
    // TeamsOnScreen, which writes a team index into the spots; a spot replaced after that would
    // lose it.
    for (std::size_t i = 0; i < m_shown.size(); ++i)
        if (m_shown[i]->ShowCount(m_folds[i].foldCount)) m_spots[i] = m_shown[i]->Spot();
    KeepClear(m_controls);
    TeamsOnScreen();
    const auto& placements =
        m_layout.LayOut(m_spots, m_controls, m_teams, Rect::FromCorners(Vec2(0), Vec2(Device::ScreenSize())));
    for (std::size_t i = 0; i < m_shown.size(); ++i) m_shown[i]->Place(placements[i]);
    if (worldCamera) m_numbers.KeepOff(m_layout.Taken(), *worldCamera);
}

void GameView::TeamsOnScreen() {
    // Cleared before the camera test, so that without a camera the layout gets no teams instead of
    // those of an earlier frame.
    m_teams.clear();
    if (!worldCamera) return;
    const Vec2 screen(Device::ScreenSize());
    const Rect whole = Rect::FromCorners(Vec2(0), screen);
    for (const Ref<TeamManager>& team : GameData::Instance().allTeam) {
        if (!team || !team->recruitTrigger) continue;
        const Vec3 middle = team->Owner().Position();
        const float reach = team->recruitTrigger->GetSize();
        // The bounds start inverted, so the first projected point sets both of them.
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        // Four points mark the ends of the ring on the ground and the fifth the top of the units
        // above its middle. The box around their projections stands for the team.
        for (const Vec3 corner :
             {Vec3(reach, 0, 0), Vec3(-reach, 0, 0), Vec3(0, 0, reach), Vec3(0, 0, -reach), Vec3(0, kTeamHeight, 0)}) {
            const Vec2 at = Vec2(worldCamera->WorldToViewport(middle + corner)) * screen;
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        const Rect rect = Rect::FromCorners(low, high);
        if (rect.Intersect(whole).IsEmpty()) continue;
        // A pinned flag need not keep off its own team, whose units may show at the edge.
        for (std::size_t i = 0; i < m_shown.size(); ++i)
            if (m_shown[i] == team->canvasFlage.Get()) m_spots[i].team = static_cast<int>(m_teams.size());
        // The loop above stored the size of m_teams as the flag's team index, which is the slot
        // this rectangle now takes. Pushing before that loop would make each index one too high.
        m_teams.push_back(rect);
    }
}

std::vector<Rect> GameView::KeepClear() const {
    std::vector<Rect> rects;
    KeepClear(rects);
    return rects;
}

void GameView::KeepClear(std::vector<Rect>& rects) const {
    rects.clear();
    // Missing or inactive pieces, pieces without a Box and empty rectangles are dropped here, so
    // callers may pass a null pointer.
    const auto add = [&rects](const Object* piece) {
        if (!piece || !piece->IsActive() || !piece->Get<Box>()) return;
        const Rect rect = ScreenRectOf(*piece);
        if (!rect.IsEmpty()) rects.push_back(rect);
    };
    add(heroSkillBtn.Get());
    // The clock is looked up by object name on each call; renaming that object would let flags
    // cover it.
    add(Owner().FindDescendant("Clock"));
    // The stick's first child is the area kept clear, not the joystick's own object. Child(0)
    // needs the test for children before it.
    if (joystick && !joystick->Owner().Children().empty()) add(&joystick->Owner().Child(0));
    if (skillObjParent && skillObjParent->IsActive())
        for (const Object* button : skillObjParent->Children()) add(button);
    // The banner counts while it stands open.
    if (battleInfoObj && battleInfoObj->LocalScale().y > 0.5f) add(battleInfoObj.Get());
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

// Both tweens are queued at once, and the closing delay counts from this call: the banner opens
// until 0.2 s, starts to close at 3 s and is flat at 3.2 s.
void GameView::ShowBattleInfo(const std::string& text) {
    battleInfoText->SetText(text);
    TweenBanner(1, kBannerTween, 0);
    TweenBanner(0, kBannerTween, kBannerSeconds);
}

// The larger of the two heights wins: an `above` of 0 gives 0.8, one of 2.1 stays 2.1. The taken
// areas come from the latest flag layout.
void GameView::ShowNumber(const std::string& path, const Object& at, char sign, float amount, float above) {
    if (!worldCamera) return;
    m_numbers.Show(path, fxParent.Get(), at.Position() + Vec3(0, std::max(kNumberRise, above), 0), sign, amount,
                   *worldCamera, m_layout.Taken());
}

void GameView::ShowDamage(const Object& at, float damage, float above) {
    ShowNumber("GameScene/DamageUI", at, '-', damage, above);
}

void GameView::ShowAddLife(const Object& at, float life, float above) {
    ShowNumber("GameScene/AddLifeUI", at, '+', life, above);
}

// Viewport coordinates run from 0 to 1, so subtracting a half puts the origin at the centre. On a
// 720 x 1280 canvas, viewport (0.75, 0.5) becomes (180, 0). Both worldCamera and rectCanvas must
// be set.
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

// With `changetarget` false the loss is recorded in full and only the camera stays on its present
// target.
void GameView::GameLose(int rank, bool changetarget) {
    if (isGameWin || isLose) return;
    HideView();
    DataManage::Instance().isGameOver = true;
    isLose = true;
    DataManage::Instance().iRanking = LossPlace(rank);
    if (gameOverObj && changetarget && CameraMovement::instance) CameraMovement::instance->camTarget = gameOverObj;
}

} // namespace game
