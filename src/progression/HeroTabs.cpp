/*
 * Draws the hero choice in the lobby: the carousel, its tabs, the two-point scroller and the skill
 * icons with their tooltip. A page change in the carousel goes through AfterChange to the hero
 * page, whose instance is looked up at that moment and may be absent. Tabs and skill items keep no
 * progress of their own; they read unlocks, shards, stage and the battle hero from UserData when
 * called, so they have to be called again after such a change. A click on a skill item fills the
 * tooltip of the page that owns the item, picked by the flag given to InitHeroSkill.
 */
#include "progression/HeroTabs.h"

#include "data/SoldierMgr.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "progression/HeroPage.h"
#include "progression/HeroWindows.h"
#include "progression/ProgressionRules.h"

#include <cmath>

namespace game {
namespace {

constexpr Color kChosenTint{1, 1, 0.4f, 1};
constexpr Color kWhite{1, 1, 1, 1};

} // namespace

void HeroScrollView::Describe(Description<HeroScrollView>& d) {
    d.Field("scrollRect", &HeroScrollView::scrollRect);
    d.Field("m_dragNum", &HeroScrollView::m_dragNum);
    d.Field("stopMove", &HeroScrollView::stopMove);
}

// The item size is ignored, since pages are spaced evenly: five items make four steps of 0.25. At
// least two items are needed, as with one the divisor is zero.
void HeroScrollView::InitManager(int allItemNum, Vec2, int pageNum, bool isShowAnim) {
    m_pageCount = allItemNum;
    m_pageAreaSize = 1.0f / static_cast<float>(allItemNum - 1);
    ChangePage(pageNum, isShowAnim, true);
}

void HeroScrollView::AfterChange(bool init) {
    if (General* page = General::Instance()) page->SelectHero(m_nowPage, init);
}

void SelcetHeroItem::Describe(Description<SelcetHeroItem>& d) {
    d.Field("heroIcon", &SelcetHeroItem::heroIcon);
    d.Field("selectImage", &SelcetHeroItem::selectImage);
    d.Field("downImg", &SelcetHeroItem::downImg);
    d.Field("red", &SelcetHeroItem::red);
    d.Field("upstageRed", &SelcetHeroItem::upstageRed);
}

// Gives a new tab its first look. The portrait is drawn as unlocked whatever the profile says;
// UpHero, which reads the real state, has to follow.
void SelcetHeroItem::InitHero(CharacterProfession tabHero) {
    hero = tabHero;
    heroIcon->LoadPicture(HeroPortrait(hero, true));
    const bool chosen = UserData::Instance().GetSelectHero() == hero;
    heroIcon->Owner().SetLocalScale(chosen ? 0.7f : 0.55f);
    selectImage->Owner().SetActive(chosen);
    selectImage->color = chosen ? kChosenTint : kWhite;
}

void SelcetHeroItem::UpHero(CharacterProfession nowSelectHero) {
    const UserData& user = UserData::Instance();
    // Both dots go off first because each branch below sets just one: awakening for an unlocked
    // hero, enough shards for a locked one. A dot left from before the unlock would otherwise stay
    // lit.
    red->SetActive(false);
    upstageRed->SetActive(false);
    const bool unlocked = user.GetHeroUnlock(hero) == 1;
    heroIcon->LoadPicture(HeroPortrait(hero, unlocked));
    if (unlocked)
        upstageRed->SetActive(HeroCanAwaken(hero));
    else
        red->SetActive(user.GetHeroDebris(hero) >= UserData::maxDebris);
    const bool chosen = user.GetSelectHero() == hero;
    // Size and frame follow the hero being looked at, while the tint follows the hero chosen for
    // battle, so a tab can carry one mark without the other.
    if (hero == nowSelectHero) {
        Tweens::Scale(heroIcon->Owner(), 0.6f, 0.3f);
        selectImage->Owner().SetActive(true);
        selectImage->color = chosen ? kChosenTint : kWhite;
    } else {
        Tweens::Scale(heroIcon->Owner(), 0.5f, 0.3f);
        selectImage->Owner().SetActive(false);
        selectImage->color = kWhite;
    }
    downImg->color = chosen ? kChosenTint : kWhite;
}

void PageView::Describe(Description<PageView>& d) {
    d.Optional("hw", &PageView::hw);
    d.Field("smooting", &PageView::smooting);
}

void PageView::OnAlive() {
    rect = Owner().Get<ScrollView>();
}

void PageView::OnFrame() {
    // Easing rests during a drag, or it would pull against the finger.
    if (isDrag || !rect) return;
    const float position = rect->HorizontalPosition();
    // Covers a share of the remaining gap, so the motion slows near the target: with smooting 4
    // and a frame of 0.02 seconds it is 8 percent of the gap.
    rect->SetHorizontalPosition(position + (targethorizontal - position) * Time::Delta() * smooting);
}

void PageView::OnBeginDrag(const PointerEvent&) {
    isDrag = true;
}

void PageView::OnEndDrag(const PointerEvent&) {
    isDrag = false;
    if (!rect) return;
    const float position = rect->HorizontalPosition();
    std::size_t nearest = 0;
    // The strict comparison leaves a tie with the earlier point: of 0 and 1, position 0.6 snaps to
    // 1, but 0.5 stays with 0.
    for (std::size_t index = 1; index < page.size(); ++index)
        if (std::abs(page[index] - position) < std::abs(page[nearest] - position)) nearest = index;
    targethorizontal = page[nearest];
    if (hw) hw->Refresh(static_cast<CharacterProfession>(static_cast<int>(CharacterProfession::DW) + nearest));
}

void HeroSkillInfo::Describe(Description<HeroSkillInfo>& d) {
    d.Field("nameText", &HeroSkillInfo::nameText);
    d.Field("typeText", &HeroSkillInfo::typeText);
    d.Field("infoText", &HeroSkillInfo::infoText);
    d.Field("CDText", &HeroSkillInfo::CDText);
    d.Handler("OnClickNull", &HeroSkillInfo::OnClickNull);
}

void HeroSkillInfo::InitSkillInfo(int skillID) {
    const auto row = DataHeroSkill::Row(skillID);
    nameText->SetText(row[HeroSkillType::Name].Text());
    switch (row[HeroSkillType::TypeIndex].Int()) {
    case 2: typeText->SetText("被动技能"); break;
    case 1: typeText->SetText("主动技能"); break;
    case 0: typeText->SetText("Buff"); break;
    default: break;
    }
    infoText->SetText(row[HeroSkillType::DesTxt].Text());
    CDText->SetText("冷却时间：" + row[HeroSkillType::CDTime].Text() + "秒");
}

void HeroSkillItem::Describe(Description<HeroSkillItem>& d) {
    d.Field("unLcokObj", &HeroSkillItem::unLcokObj);
    d.Field("lockObj", &HeroSkillItem::lockObj);
    d.Field("unlockImage", &HeroSkillItem::unlockImage);
    d.Field("lockImage", &HeroSkillItem::lockImage);
    d.Field("lockLevelText", &HeroSkillItem::lockLevelText);
    d.Optional("upStageFX", &HeroSkillItem::upStageFX);
    d.Handler("OnClickItem", &HeroSkillItem::OnClickItem);
}

std::string HeroSkillItem::GetHeroNameStage(int stage) {
    return HeroGrade(stage).text;
}

void ShowHeroSkills(CharacterProfession hero, bool isHeroWindow, HeroSkillItem& first, HeroSkillItem& second,
                    HeroSkillItem& third) {
    // Skill rows are numbered in thousands by hero: a kind of value 6 gives x = 2 and the rows
    // 2002, 2000 and 2001. Values outside 5 to 9 fall back to x = 1.
    int x = static_cast<int>(hero) - 4;
    if (x < 1 || x > 5) x = 1;
    first.InitHeroSkill(x * 1000 + 2, hero, isHeroWindow);
    second.InitHeroSkill(x * 1000, hero, isHeroWindow);
    third.InitHeroSkill(x * 1000 + 1, hero, isHeroWindow);
}

void HeroSkillItem::InitHeroSkill(int id, CharacterProfession hero, bool heroWindow) {
    // The effect is bound as optional, hence the test. It is put out on each refill, so one shown
    // for an earlier hero does not linger.
    if (upStageFX) upStageFX->SetActive(false);
    skillID = id;
    isHeroWindow = heroWindow;
    const auto row = DataHeroSkill::Row(id);
    const int unlockStage = row[HeroSkillType::UnlockLevel].Int();
    // Reaching the unlock stage is enough: a skill with unlock stage 2 is locked at stage 1 and
    // bright at stage 2.
    const bool locked = UserData::Instance().GetHeroStage(hero) < unlockStage;
    lockObj->SetActive(locked);
    unLcokObj->SetActive(!locked);
    if (locked) lockLevelText->SetText(GetHeroNameStage(unlockStage));
    unlockImage->LoadPicture("Skill/SkillIcon/" + row[HeroSkillType::LightImg].Text());
    lockImage->LoadPicture("Skill/SkillIcon/" + row[HeroSkillType::GreyImg].Text());
}

void HeroSkillItem::OnClickItem() {
    HeroSkillInfo* info = nullptr;
    // The hero window and the hero page each have their own tooltip. If the owning page has no
    // instance, the click does nothing.
    if (isHeroWindow) {
        if (HeroWindow* window = HeroWindow::Instance()) info = window->heroSkillInfo.Get();
    } else if (General* page = General::Instance()) {
        info = page->heroSkillInfo.Get();
    }
    if (!info) return;
    info->Owner().SetActive(true);
    info->InitSkillInfo(skillID);
}

} // namespace game
