/*
 * Runs three windows about heroes: the star-up result, the unlock show and the hero chooser. The
 * star-up window sets the level before against the current one, so the new level must be in
 * UserData before the window is filled. In the chooser, Init builds the tabs and starts the
 * carousel, whose page changes run through SelectHero and Refresh to the portrait, numbers,
 * buttons, tabs and skills. The hero being looked at is held in nowSelcetHero, while the battle
 * hero lives in UserData and is written by ChooseBtnClick. Refresh and closing also redraw the
 * hero page, so both views show the same progress.
 */
#include "progression/HeroWindows.h"

#include "core/NumberHelper.h"
#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "data/SoldierMgr.h"
#include "data/profile/EquipData.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelSceneGuid.h"
#include "progression/HeroPage.h"
#include "progression/HeroTabs.h"
#include "progression/ProgressionRules.h"
#include "ui/UIManager.h"
#include "ui/widgets/EventPermeate.h"

#include <fmt/format.h>

namespace game {
namespace {

// Works for the level passed in rather than the current one, which lets the star-up window compute
// both of its sides with one formula.
float HeroPower(CharacterProfession hero, int level) {
    const UserData& user = UserData::Instance();
    return user.GetFightingNum(user.GetAttackByProfession(hero, level), user.GetAttackSpeedByProfession(hero, level),
                               user.GetLifeByProfession(hero, level), 0.02f, true);
}

} // namespace

void UpStarWindow::Describe(Description<UpStarWindow>& d) {
    DescribeSides(d);
    d.Field("starbg1_1", &UpStarWindow::starbg1_1);
    d.Field("starbg2_1", &UpStarWindow::starbg2_1);
    d.Field("starbg3_1", &UpStarWindow::starbg3_1);
    d.Field("star1_1", &UpStarWindow::star1_1);
    d.Field("star2_1", &UpStarWindow::star2_1);
    d.Field("star3_1", &UpStarWindow::star3_1);
    d.Field("starbg1_2", &UpStarWindow::starbg1_2);
    d.Field("starbg2_2", &UpStarWindow::starbg2_2);
    d.Field("starbg3_2", &UpStarWindow::starbg3_2);
    d.Field("star1_2", &UpStarWindow::star1_2);
    d.Field("star2_2", &UpStarWindow::star2_2);
    d.Field("star3_2", &UpStarWindow::star3_2);
}

void UpStarWindow::InitWindow(CharacterProfession profession) {
    ShowSides(profession);
}

// Draws one side's row of three. The tier picks the pictures of frames and stars alike, and the
// first display.shown stars light up: with shown at 2, indexes 0 and 1 are on and index 2 is off.
void UpStarWindow::ShowStars(int stars, const std::array<Ref<Image>, 3>& frames,
                             const std::array<Ref<Image>, 3>& shown) {
    const StarDisplay display = StarsOf(stars);
    for (std::size_t index = 0; index < 3; ++index) {
        frames[index]->SetPicture(GameEntry::GetStarBG(display.tier));
        shown[index]->SetPicture(GameEntry::GetStar(display.tier));
        shown[index]->Owner().SetActive(static_cast<int>(index) < display.shown);
    }
}

// The first side takes level - 1 and the second the level now stored: for a hero just raised from
// 10 to 11, power and stars of 10 stand against those of 11. Both sides share the current stage.
void UpStarWindow::InitHero(CharacterProfession hero) {
    const UserData& user = UserData::Instance();
    const int level = user.GetSoldierLevel(hero);
    const int stage = user.GetHeroStage(hero);
    ShowEffect(1, stage);
    ShowEffect(2, stage);
    ShowUnit(hero, HeroGrade(stage), GameEntry::GetBattleHeroBG(stage));
    fcText1->SetText(NumberHelper::ToStringScientific(HeroPower(hero, level - 1)));
    fcText2->SetText(NumberHelper::ToStringScientific(HeroPower(hero, level)));
    ShowStars(HeroStarAt(level - 1), {starbg1_1, starbg2_1, starbg3_1}, {star1_1, star2_1, star3_1});
    ShowStars(HeroStarAt(level), {starbg1_2, starbg2_2, starbg3_2}, {star1_2, star2_2, star3_2});
}

void UpStarWindow::InitSolider(CharacterProfession kind) {
    const UserData& user = UserData::Instance();
    const int level = user.GetSoldierLevel(kind);
    const int stage = user.GetSoldierStage(kind);
    // Soldier stages start at 1 but the effect grades at 0: stages 1, 2 and 3 give 0, 1 and 2, and
    // other values, 0 included, give 3.
    const int grade = stage >= 1 && stage <= 3 ? stage - 1 : 3;
    ShowEffect(1, grade);
    ShowEffect(2, grade);
    ShowUnit(kind, SoldierGrade(stage), GameEntry::GetBattleBG(stage));
    const auto row = FindStageRow(kind, stage);
    // Without a stage row both bonuses are 0, so the factors 1 + attack and 1 + life below leave
    // the unit's plain values unchanged.
    const float attack = row ? (*row)[ConfigStageType::Attack].Float() : 0;
    const float life = row ? (*row)[ConfigStageType::Life].Float() : 0;
    // The stage bonus is fixed for both calls and the unit's figures come from the level given, so
    // the two results differ by level alone. A bonus of 0.5 on a damage of 100 counts as 150.
    const auto power = [&](int at) {
        const UnitInfo info = SoldierMgr::Instance().GetSoldierInfoByID(static_cast<int>(kind), at);
        return user.GetFightingNum((1 + attack) * info.Damage, info.AttackSpeed, (1 + life) * info.Life, 0, false);
    };
    fcText1->SetText(NumberHelper::ToStringScientific(power(level - 1)));
    fcText2->SetText(NumberHelper::ToStringScientific(power(level)));
}

void UnLockHeroWindow::Describe(Description<UnLockHeroWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("heroIcon", &UnLockHeroWindow::heroIcon);
    d.Field("fxAnim", &UnLockHeroWindow::fxAnim);
    d.Handler("OnClikCloseAnim", &UnLockHeroWindow::OnClikCloseAnim);
}

void UnLockHeroWindow::InitHero(CharacterProfession hero) {
    // The closing animation ends at opacity 0 and scale 1.15, so both starting values are set here
    // before the window grows in.
    fxAnim->opacity = 1;
    fxAnim->Owner().SetLocalScale(0.2f);
    Tweens::Scale(fxAnim->Owner(), 1, 0.45f).SetEase(Ease::OutBack);
    heroIcon->LoadPicture(HeroPortrait(hero, true));
}

// Starts the fade and the growth together and returns at once; the routine does the actual
// closing.
void UnLockHeroWindow::OnClikCloseAnim() {
    Tweens::Fade(*fxAnim, 0, 0.35f);
    Tweens::Scale(fxAnim->Owner(), 1.15f, 0.35f);
    StartRoutine(CloseLater());
}

Routine UnLockHeroWindow::CloseLater() {
    // Slightly longer than the 0.35 seconds of the two tweens, so they can finish before the
    // window goes.
    co_await Seconds(0.4f);
    UIWindowBase::OnClickClose();
}

void HeroWindow::Describe(Description<HeroWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("nameTxt", &HeroWindow::nameTxt);
    d.Field("attackTxt", &HeroWindow::attackTxt);
    d.Field("lifeTxt", &HeroWindow::lifeTxt);
    d.Field("heroIcon", &HeroWindow::heroIcon);
    d.Field("chooseBtn", &HeroWindow::chooseBtn);
    d.Field("chooseTxt", &HeroWindow::chooseTxt);
    d.Field("debris", &HeroWindow::debris);
    d.Field("summonBtn", &HeroWindow::summonBtn);
    d.Field("debrisTxt", &HeroWindow::debrisTxt);
    d.Field("debrisName", &HeroWindow::debrisName);
    d.Field("debrisIcon", &HeroWindow::debrisIcon);
    d.Field("selectHeroItem", &HeroWindow::selectHeroItem);
    d.Field("SelectHeroParent", &HeroWindow::SelectHeroParent);
    d.Field("scorellView", &HeroWindow::scorellView);
    d.Field("mask", &HeroWindow::mask);
    d.Field("guideMask", &HeroWindow::guideMask);
    d.Field("guidMak2", &HeroWindow::guidMak2);
    d.Field("closeBntMak", &HeroWindow::closeBntMak);
    d.Field("eventPermeate", &HeroWindow::eventPermeate);
    d.Field("heroSkillInfo", &HeroWindow::heroSkillInfo);
    d.Field("heroSkillItem_10", &HeroWindow::heroSkillItem_10);
    d.Field("heroSkillItem_20", &HeroWindow::heroSkillItem_20);
    d.Field("heroSkillItem_30", &HeroWindow::heroSkillItem_30);
    d.Handler("ChooseBtnClick", &HeroWindow::ChooseBtnClick);
    d.Handler("SummonBtnClick", &HeroWindow::SummonBtnClick);
    d.Handler("OnClickGuidTip", &HeroWindow::OnClickGuidTip);
    d.Handler("OnCloseHeroWindow", &HeroWindow::OnCloseHeroWindow);
}

void HeroWindow::OnAlive() {
    s_instance = this;
    // The scroller reports to the window through this link; without it, a finished drag would
    // still snap but refresh no hero.
    if (PageView* pager = Owner().GetInChildren<PageView>(true)) pager->hw = this;
    // The first hero is unlocked whenever the window comes alive, so there is at least one hero to
    // choose.
    UserData::Instance().SetHeroUnlock(CharacterProfession::DW, 1);
}

// Attack and life are shown as the caller gives them; Refresh later replaces them with figures
// worked out for the hero on view.
void HeroWindow::Init(double attack, double life) {
    closeBntMak->SetActive(false);
    startTime = Time::Now();
    const UserData& user = UserData::Instance();
    heroIcon->LoadPicture(GetHeroUnlockIcon(user.GetSelectHero()));
    attackTxt->SetText(NumberHelper::DoubleToStringScientific(attack));
    lifeTxt->SetText(NumberHelper::DoubleToStringScientific(life));
    // Tabs of an earlier opening leave the scene and the list together, so UpHeros does not meet
    // the old ones among the new.
    SelectHeroParent->DestroyChildren();
    selectHeroList.clear();
    for (const CharacterProfession hero : kHeroKinds) {
        auto& tab = Instantiate(selectHeroItem, SelectHeroParent.Get()).Require<SelcetHeroItem>();
        tab.InitHero(hero);
        selectHeroList.emplace_back(&tab);
    }
    heroSkillInfo->Owner().SetActive(false);
    // The guide's masks are up only while this record is unset. In that case eventPermeate starts
    // on guidMak2, and OnClickGuidTip moves it on to closeBntMak.
    const bool guided = RecordManager::GetBoolRecord("Guid", "isGuidByLevelScen", false);
    mask->SetActive(!guided);
    guidMak2->SetActive(!guided);
    guideMask->SetActive(!guided);
    if (!guided) eventPermeate->target = guidMak2;
    // The carousel shows the hero of each page it lands on, here and on the hero page.
    scorellView->funChangePage = [this](int page) { SelectHero(page); };
    // Once the guide is done the carousel opens on the battle hero, counted from DW as page 0;
    // before that it opens on page 1, the second hero. The handler above is assigned first so that
    // it is in place for the opening page change.
    scorellView->InitManager(
        itemNum, Vec2(0),
        guided ? static_cast<int>(user.GetSelectHero()) - static_cast<int>(CharacterProfession::DW) : 1, false);
    UpHeros();
}

void HeroWindow::SelectHero(int nowPage) {
    // Pages 0 to 4 map to DW and the four kinds after it, and other numbers fall back to DW. The
    // field is set before Refresh because Refresh takes the buttons and shards from it, not from
    // its argument.
    nowSelcetHero = nowPage >= 0 && nowPage <= 4
                        ? static_cast<CharacterProfession>(static_cast<int>(CharacterProfession::DW) + nowPage)
                        : CharacterProfession::DW;
    Refresh(nowSelcetHero);
    UpHeros();
}

void HeroWindow::Refresh(CharacterProfession hero) {
    const UserData& user = UserData::Instance();
    heroIcon->LoadPicture(user.GetHeroUnlock(hero) == 1 ? GetHeroUnlockIcon(hero) : GetHeroIcon(hero));
    SetHeroName(hero);
    attackTxt->SetText(NumberHelper::ToStringScientific(GetAttack(hero)));
    lifeTxt->SetText(NumberHelper::ToStringScientific(GetLife(hero)));
    const CharacterProfession shown = nowSelcetHero;
    // One of three faces is shown: a label for the battle hero, a choose button for another
    // unlocked hero, or the shard panel for a locked one. Each branch switches all three parts,
    // since the previous hero may have left others on.
    if (user.GetHeroUnlock(shown) == 1) {
        debris->SetActive(false);
        const bool chosen = user.GetSelectHero() == shown;
        chooseTxt->SetActive(chosen);
        chooseBtn->SetActive(!chosen);
    } else {
        chooseTxt->SetActive(false);
        chooseBtn->SetActive(false);
        debris->SetActive(true);
        const int shards = user.GetHeroDebris(shown);
        // With ten shards needed, seven read as 7/10 and keep the summon button hidden; ten or
        // more show it.
        summonBtn->SetActive(shards >= UserData::maxDebris);
        debrisTxt->SetText(fmt::format("{}/{}", shards, UserData::maxDebris));
        debrisName->SetText(SoldierMgr::Instance().GetName(shown) + "武将碎片");
        SetDebrisIcon(shown);
        Console::Info(fmt::format("debrisNum:{}", shards));
    }
    UpHeros();
    if (General* page = General::Instance()) page->InitHero();
}

// Base attack at the hero's current level, raised by the equipment's share: 200 with a share of
// 0.25 gives 250. The share is asked for without naming a hero, as the equipment slots are common
// to them all.
float HeroWindow::GetAttack(CharacterProfession hero) const {
    const UserData& user = UserData::Instance();
    return user.GetAttackByProfession(hero, user.GetSoldierLevel(hero)) *
           (1 + EquipData::Instance().GetHeroEquipAddAttack());
}

float HeroWindow::GetLife(CharacterProfession hero) const {
    const UserData& user = UserData::Instance();
    return user.GetLifeByProfession(hero, user.GetSoldierLevel(hero)) *
           (1 + EquipData::Instance().GetHeroEquipAddLife());
}

// Also keeps the locked portrait's path in spriteIcon, which GetHeroUnlockIcon leaves alone.
std::string HeroWindow::GetHeroIcon(CharacterProfession hero) {
    spriteIcon = HeroPortrait(hero, false);
    return spriteIcon;
}

std::string HeroWindow::GetHeroUnlockIcon(CharacterProfession hero) {
    return HeroPortrait(hero, true);
}

void HeroWindow::SetHeroName(CharacterProfession hero) {
    nameTxt->SetText(SoldierMgr::Instance().GetName(hero));
}

void HeroWindow::SetDebrisIcon(CharacterProfession hero) {
    debrisIcon->SetPicture(GameEntry::GetDebrisIcon(hero));
}

// Works with an empty tab list too, as on closing; then just the skill icons are redrawn.
void HeroWindow::UpHeros() {
    for (const Ref<SelcetHeroItem>& tab : selectHeroList)
        if (tab) tab->UpHero(nowSelcetHero);
    SkillUpdate();
}

void HeroWindow::SkillUpdate() {
    ShowHeroSkills(nowSelcetHero, true, *heroSkillItem_10, *heroSkillItem_20, *heroSkillItem_30);
}

// Switches the buttons directly instead of going through Refresh. The hero page is redrawn with
// the new choice at the next Refresh or in OnCloseHeroWindow.
void HeroWindow::ChooseBtnClick() {
    chooseBtn->SetActive(false);
    debris->SetActive(false);
    chooseTxt->SetActive(true);
    UserData::Instance().SetSelectHero(nowSelcetHero);
}

void HeroWindow::SummonBtnClick() {
    UserData& user = UserData::Instance();
    // The same limit that shows the button, tested again before anything is spent: with ten
    // needed, nine return here and ten go on.
    if (user.GetHeroDebris(nowSelcetHero) <= UserData::maxDebris - 1) return;
    AudioPlayManager::PlaySFX2D("UuLockHero");
    user.SetHeroUnlock(nowSelcetHero, 1);
    // Unlocking does not choose the hero for battle, so the choose button appears and the player
    // decides.
    chooseBtn->SetActive(true);
    chooseTxt->SetActive(false);
    debris->SetActive(false);
    user.DelHeroDebris(nowSelcetHero, UserData::maxDebris, ConsumeWay::GeneralUnLock);
    if (auto* window = UIManager::OpenUIWindow<UnLockHeroWindow>()) window->InitHero(nowSelcetHero);
    // Comes last because it reads the unlock and the shard count written above, and it carries
    // both to the tabs and the hero page.
    Refresh(nowSelcetHero);
}

// Second step of the guide: the hint goes away and the close button's mask takes over as the
// target.
void HeroWindow::OnClickGuidTip() {
    guideMask->SetActive(false);
    closeBntMak->SetActive(true);
    eventPermeate->target = closeBntMak;
}

void HeroWindow::OnCloseHeroWindow() {
    SelectHeroParent->DestroyChildren();
    // The list must be empty before UpHeros runs, or it would walk the tabs just destroyed.
    selectHeroList.clear();
    UpHeros();
    if (General* page = General::Instance()) page->InitHero();
    UIManager::CloseUIWindow(*this);
    // While the guide is not yet recorded as done, it is told of the closing. This runs after the
    // window is closed, so it uses no member of the window.
    if (!RecordManager::GetBoolRecord("Guid", "isGuidByLevelScen", false))
        if (LevelSceneGuid* guide = LevelSceneGuid::Instance()) guide->OnClickBtn();
}

} // namespace game
