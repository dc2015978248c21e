/*
 * Settles a finished match and plays its result. `InitGameEnd` works out the star change, draws
 * the rank emblem as it stood before, saves the new total with the gold still owed, and then lets
 * the emblem's animations drive the rest. Stars are lit or put out one by one; where they cross
 * into another tier, `StarOver` and `LevelShown` swap the emblem and carry on with the remainder.
 * The buttons don't wait for this. `m_handedOff` lets the gold leave through one way out: a claim,
 * the video reward or quitting.
 */
#include "match/GameEndWindow.h"

#include "battle/PlayerManager.h"
#include "core/ApplicationManager.h"
#include "core/NumberHelper.h"
#include "core/Timer.h"
#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "economy/DayTaskManager.h"
#include "engine/base/Console.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "lobby/GameEntry.h"
#include "lobby/LobbyHooks.h"
#include "services/ADManager.h"
#include "services/AndroidManager.h"
#include "ui/UITools.h"

#include <fmt/format.h>

namespace game {
namespace {

// Places count from 0, so 11 is twelfth place; anything beyond shares its score and its label.
constexpr int kLastPlace = 11;
constexpr int kTrainingGraduateLevel = 15;
constexpr const char* kStarStep = "GameEndStar";

} // namespace

// `change` keeps the table's value, while `applied` is what the total really moves by. From 5
// stars, a change of -3 leaves 2 and applies -3; from 2 stars it stops at 1 and applies -1. One
// star below `kMaxStars`, a change of 3 applies 1.
StarChange ComputeStarChange(int total, int place, int level, GameType type) {
    StarChange result;
    result.change = DataConfigLevel::Row(level)[ConfigLevelType::SortScores].Piece(std::min(place, kLastPlace)).Int();
    if (type == GameType::None && level >= kTrainingGraduateLevel) result.change = 0;
    int change = result.change;
    if (total + change > GameEndWindow::kMaxStars) change = GameEndWindow::kMaxStars - total;
    result.newTotal = change < 0 ? std::max(total + change, 1) : total + change;
    // A loss can take no more stars than there are above the floor of 1.
    result.applied = result.newTotal - total;
    if (change > 0) result.applied = change;
    return result;
}

void GameEndWindow::Describe(Description<GameEndWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("skeletonGraphic", &GameEndWindow::skeletonGraphic);
    d.Field("skeletonGraphicLevel", &GameEndWindow::skeletonGraphicLevel);
    d.Field("randkText", &GameEndWindow::randkText);
    d.Field("goldText", &GameEndWindow::goldText);
    d.Field("failTip", &GameEndWindow::failTip);
    d.Field("CloseBtn", &GameEndWindow::CloseBtn);
    d.Field("VideoBtn", &GameEndWindow::VideoBtn);
    d.Field("PowerBtn", &GameEndWindow::PowerBtn);
    d.Field("OKBtn", &GameEndWindow::OKBtn);
    d.Field("duanweiFX", &GameEndWindow::duanweiFX);
    d.Handler("OnClickOkBtn", &GameEndWindow::OnClickOkBtn);
    d.Handler("OnClickVideoBtn", &GameEndWindow::OnClickVideoBtn);
    d.Handler("OnClickPower", &GameEndWindow::OnClickPower);
}

void GameEndWindow::OnOpen() {
    s_instance = this;
}

void GameEndWindow::InitGameEnd(int place) {
    rank = place;
    m_handedOff = false;
    // The last result may have been left before its animation ended.
    for (TierEmblem* emblem : {skeletonGraphic.Get(), skeletonGraphicLevel.Get()}) {
        emblem->complete.Clear();
        emblem->event.Clear();
    }
    // A routine still waiting from the last result would otherwise light stars or add its
    // callbacks on top of this one.
    StopAllRoutines();
    AudioPlayManager::StopMusic2D(1, 0.5f);
    AudioPlayManager::PlaySFX2D("GameWin", true, 1);
    addGold = PlayerManager::Instance() ? PlayerManager::Instance()->GetGold() : 0;
    const int p = std::min(rank, kLastPlace);
    randkText->SetText(fmt::format("第{}名", p + 1));
    goldText->SetText(NumberHelper::DoubleToStringScientific(addGold));
    // Hidden until `ShowButtons`, so nothing can be claimed before the result is saved.
    for (Object* button : {CloseBtn.Get(), VideoBtn.Get(), PowerBtn.Get(), OKBtn.Get()}) button->SetActive(false);
    failTip->SetActive(rank != 0);

    UserData& user = UserData::Instance();
    // Kept as the total from before the match; the event sent later reports it beside the new one.
    m_total = user.GetScore();
    const StarChange stars = ComputeStarChange(m_total, p, user.GetLevel(), GameData::Instance().gameType);
    nowStar = user.GetNowStar();
    startNum = user.GetStartNum();
    // Must come before `SaveResult`: it draws from the stored profile, which should still hold the
    // old result here.
    ShowTier();
    addStar = stars.applied;
    isStarEnd = false;
    SaveResult(stars.newTotal);
    // With no star to move, for instance at the floor or the cap, no callback is set and the
    // buttons come at once.
    if (addStar == 0) return ShowButtons();
    const bool gain = addStar > 0;
    // Runs when the emblem's start animation ends, and clears itself first so that the end of a
    // later animation doesn't move the stars again.
    skeletonGraphic->complete.Add(this, [this, gain, stars] {
        skeletonGraphic->complete.Clear();
        if (gain)
            StartAdd(addStar);
        else
            StartDel(addStar);
        // The buttons show while the stars are still moving; the result is saved, so leaving early
        // loses nothing.
        ShowButtons();
        AndroidManager::Get().LevelEvent(std::to_string(stars.newTotal), std::to_string(m_total));
    });
}

void GameEndWindow::SaveResult(int stars) {
    // The whole result lands at once, its gold owed until the claim: a game ended at any point then has either no
    // match or all of it, and the next start pays what is owed.
    const RecordManager::Batch together;
    DayTaskManager::Count("duizhan");
    if (rank == 0) DayTaskManager::Count("diyiming");
    UserData::Instance().SetScore(stars);
    // The plain amount, without the video's doubling: this is what quitting pays out.
    UserData::Instance().SetOwedMatchGold(addGold);
}

void GameEndWindow::ShowTier() {
    const UserData& user = UserData::Instance();
    skeletonGraphic->SetSkin(fmt::format("0{}", user.GetStage()));
    skeletonGraphic->SetAnimation(1, "start", false);
    // The animation's name is the tier's star places, then the lit ones: two of three stars play
    // "3-2".
    skeletonGraphic->SetAnimation(2, fmt::format("{}-{}", startNum, nowStar), false);
    // The tier's effect is made anew each time, so the old one has to go or both would stand on
    // the emblem.
    if (duanweiFX) duanweiFX->Destroy();
    duanweiFX = UITools::CreateUiItem(fmt::format("FX/UI/vfx_ui_duanwei_FX/vfx_ui_duanwei_0{}", user.GetStage()),
                                      &skeletonGraphic->Owner());
    if (duanweiFX) {
        duanweiFX->SetLocalPosition(Vec3(0));
        duanweiFX->SetAsFirstSibling();
    }
    skeletonGraphicLevel->SetAnimation(1, "start", false);
    skeletonGraphicLevel->SetSkin(std::to_string(user.GetRealLevel()));
}

void GameEndWindow::ShowButtons() {
    CloseBtn->SetActive(true);
    OKBtn->SetActive(false);
    VideoBtn->SetActive(false);
    PowerBtn->SetActive(false);
    // The tutorial's 确定 does what the claim does; it stands small and plain, so that the gold claim is what a
    // newcomer presses.
    if (ApplicationManager::SceneName == ApplicationManager::TutorialScene) return OKBtn->SetActive(true);
    VideoBtn->SetActive(true);
    // Only the sideways place changes; the height stays as the layout set it. The winner gets the
    // video button alone in the middle, others get it on the right with the power button on the
    // left.
    const float height = VideoBtn->Offset().y;
    if (rank == 0) {
        VideoBtn->SetOffset({0, height, 0});
        return;
    }
    VideoBtn->SetOffset({160, height, 0});
    PowerBtn->SetActive(true);
    PowerBtn->SetOffset({-160, height, 0});
}

// Lights stars half a second apart until the tier is full, then passes on the rest. With 2 of 3
// lit and 3 to add, star 3 lights, star 4 doesn't fit, and `StarOver` gets 2 after 1.1 s.
void GameEndWindow::StartAdd(int count) {
    isStarEnd = true;
    skeletonGraphic->SetAnimation(1, "stand", true);
    skeletonGraphicLevel->SetAnimation(1, "stand", true);
    float x = 0;
    for (int i = 0; i < count; ++i) {
        const int star = nowStar + i + 1;
        if (star > startNum) {
            Console::Info(fmt::format("进阶 {}", count - i));
            StartRoutine(StarOver(count - i, i == 0 ? 0.5f : x + 0.6f, true));
            return;
        }
        StartRoutine(ShowAddStar(star, static_cast<float>(i) * 0.5f));
        x += 0.5f;
    }
}

// The mirror of `StartAdd`, with a negative count. With 1 star lit and -3 to apply, that star goes
// out, and `StarOver` gets -2 to take from the tier below.
void GameEndWindow::StartDel(int change) {
    isStarEnd = true;
    skeletonGraphic->SetAnimation(1, "stand", true);
    skeletonGraphicLevel->SetAnimation(1, "stand", true);
    const int count = -change;
    int left = count;
    float x = 0;
    for (int i = 0; i < count; ++i) {
        const int star = nowStar - 1 - i;
        if (star < 0) {
            Console::Info(fmt::format("进阶 {}", left));
            StartRoutine(StarOver(-left, i == 0 ? 0.5f : x + 0.6f, false));
            return;
        }
        StartRoutine(ShowDelStar(star, static_cast<float>(i) * 0.5f));
        x += 0.5f;
        // Losing exactly the lit stars also drops a tier: an empty tier is shown as the one below
        // with all its stars. The remainder of 0 then ends the chain there.
        if (left == 1 && nowStar == count) StartRoutine(StarOver(0, x + 0.6f, false));
        --left;
    }
}

void GameEndWindow::PlaceOnStar(Object& effect, int star) {
    effect.SetLocalPosition(skeletonGraphic->BonePosition(fmt::format("xingxing{}", star)));
}

Routine GameEndWindow::ShowAddStar(int star, float delay) {
    // The extra 0.3 s and the 0.4 s below settle the last star before `StarOver` begins, so
    // `startNum` still belongs to this tier.
    co_await Seconds(delay + 0.3f);
    if (Object* effect = UITools::CreateUiItem("FX/UI/fx_ui_duanwei_daxing", &skeletonGraphic->Owner())) {
        PlaceOnStar(*effect, star);
        effect->Destroy(0.8f);
    }
    AudioPlayManager::PlaySFX2D("target_reach");
    co_await Seconds(0.4f);
    skeletonGraphic->SetAnimation(2, fmt::format("{}-{}", startNum, star), false);
}

Routine GameEndWindow::ShowDelStar(int star, float delay) {
    co_await Seconds(delay + 0.3f);
    if (Object* effect = UITools::CreateUiItem("FX/UI/vfx_ui_xingxing_over", &skeletonGraphic->Owner())) {
        // `star` is how many stay lit, so the one going out is the next: dropping from 3 to 2 puts
        // the effect on star 3.
        PlaceOnStar(*effect, star + 1);
        effect->Destroy(0.8f);
    }
    AudioPlayManager::PlaySFX2D("target_reach");
    co_await Seconds(0.1f);
    skeletonGraphic->SetAnimation(2, fmt::format("{}-{}", startNum, star), false);
}

Routine GameEndWindow::StarOver(int remainder, float delay, bool gain) {
    co_await Seconds(delay);
    // Holds the signed remainder for `LevelShown`, which goes on with it once the new tier has
    // appeared.
    endStar = remainder;
    skeletonGraphic->SetAnimation(1, "over", false);
    skeletonGraphicLevel->SetAnimation(1, "over", false);
    skeletonGraphic->complete.Add(this, [this, gain] {
        skeletonGraphic->complete.Clear();
        LevelShown(gain);
    });
    // The first event of the animation, whatever its name, sets off the flash; clearing keeps
    // further events from repeating it.
    skeletonGraphic->event.Add(this, [this](const std::string&) {
        skeletonGraphic->event.Clear();
        if (Object* flash = UITools::CreateUiItem("FX/UI/fx_ui_duanweijiesuan", &skeletonGraphic->Owner())) {
            flash->SetLocalPosition(Vec3(1));
            flash->Destroy(1.5f);
        }
    });
}

void GameEndWindow::LevelShown(bool gain) {
    const UserData& user = UserData::Instance();
    nowStar = 0;
    skeletonGraphic->SetSkin(fmt::format("0{}", user.GetStage()));
    skeletonGraphic->SetAnimation(1, "start", false);
    // A promotion begins with no star lit, a drop with all of them.
    skeletonGraphic->SetAnimation(2, fmt::format("{}-{}", startNum, gain ? 0 : startNum), false);
    skeletonGraphicLevel->SetAnimation(1, "start", false);
    skeletonGraphicLevel->SetSkin(std::to_string(user.GetRealLevel()));
    if (duanweiFX) duanweiFX->Destroy();
    duanweiFX = UITools::CreateUiItem(fmt::format("FX/UI/vfx_ui_duanwei_FX/vfx_ui_duanwei_0{}", user.GetStage()),
                                      &skeletonGraphic->Owner());
    if (duanweiFX) duanweiFX->SetAsFirstSibling();
    if (Object* light = UITools::CreateUiItem("FX/UI/fx_ui_duanweijiesuan_light", &skeletonGraphic->Owner())) {
        light->SetLocalPosition(Vec3(1));
        light->Destroy(1.5f);
    }
    skeletonGraphic->complete.Add(this, [this, gain] {
        skeletonGraphic->complete.Clear();
        // Read before going on, because `StartAdd` checks against it for the next tier and a drop
        // starts from it as a full row.
        startNum = UserData::Instance().GetStartNum();
        if (gain) return StartAdd(endStar);
        nowStar = startNum;
        if (endStar != 0) StartDel(endStar);
    });
}

void GameEndWindow::HandOff(double gold) {
    // Set first, so that a second press, a late reward or `OnQuit` finds the gold already gone.
    m_handedOff = true;
    DataManage::Instance().HandOffGold(gold);
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

void GameEndWindow::OnQuit() {
    // Pays when the player quits with the result open and unclaimed; a window that isn't active
    // has nothing to settle.
    if (m_handedOff || !Owner().IsActive()) return;
    m_handedOff = true;
    UserData::Instance().PayOwedMatchGold();
}

void GameEndWindow::FightLog(EFightstate state) {
    const UserData& user = UserData::Instance();
    // The place counts from 1 here, and the score already includes this match.
    AliyunLog::Instance().Fightlog(state, user.GetLevel(), rank + 1, user.GetScore());
}

void GameEndWindow::OnClickOkBtn() {
    if (m_handedOff) return;
    HandOff(addGold);
    FightLog(EFightstate::overnone);
}

void GameEndWindow::OnClickVideoBtn() {
    // Nothing is handed off yet: the gold waits for `VideoCallBack`, so the other buttons still
    // work if no reward comes.
    if (!m_handedOff) ADManager::Get().ShowRewardVideoAD(ADType::ADWin);
}

void GameEndWindow::OnClickPower() {
    if (m_handedOff) return;
    // Set before `HandOff`, which asks for the change of scene.
    DataManage::Instance().AddSoldier = true;
    HandOff(addGold);
}

void GameEndWindow::VideoCallBack() {
    // A reward that arrives after the player left by another way would pay twice.
    if (m_handedOff || !Owner().IsActive()) return;
    HandOff(2 * addGold);
    FightLog(EFightstate::overvideo);
}

} // namespace game
