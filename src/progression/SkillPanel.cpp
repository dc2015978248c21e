/*
 * Runs the skill page from buying a skill to putting it in a slot. The profile holds the truth: a
 * purchase or placement is written there first, then the page's Refresh rereads the slots, hides
 * the rows of equipped skills and counts the owned ones. While a slot is free, using a skill fills
 * it directly; otherwise the page enters a choosing mode, in which `selectKey` is the skill that a
 * tapped slot or a dropped icon receives. Rows, slots and the dragged icon reach the page through
 * its static instance, so they check it for null.
 */
#include "progression/SkillPanel.h"

#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "lobby/LevelScene.h"
#include "progression/ProgressionRules.h"
#include "ui/UIManager.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

/// The skill that the free-skill window gives.
constexpr int kFreeSkill = 3;
/// The owned count is always shown out of nine.
constexpr int kOfferedSkills = 9;
/// A dropped icon lands on a slot nearer than this, in world units.
constexpr float kDropReach = 1;

auto Row(int key) {
    return DataConfigSkillInfo::Row(key);
}

std::string IconOf(int key) {
    return "LevelScene/" + Row(key)[ConfigSkillInfoType::LightImg].Text();
}

// Called every frame for dots and locks, so it touches the object only when the state really
// changes.
void Show(Object& object, bool shown) {
    if (object.IsActiveSelf() != shown) object.SetActive(shown);
}

void RefreshPage() {
    if (Skill* page = Skill::Instance()) page->Refresh();
}

// Saves before refreshing, because the slots read their skill back from the profile.
void Place(int pos, int key) {
    UserData::Instance().SetSkillByPos(pos, key);
    RefreshPage();
}

} // namespace

void SkillItem::Describe(Description<SkillItem>& d) {
    d.Field("txt", &SkillItem::txt);
    d.Optional("desTxt", &SkillItem::desTxt);
    d.Field("img", &SkillItem::img);
    d.Field("diamondTxt", &SkillItem::diamondTxt);
    d.Field("BuyBtn", &SkillItem::BuyBtn);
    d.Field("UseBtn", &SkillItem::UseBtn);
    d.Field("unlockLevelBtn", &SkillItem::unlockLevelBtn);
    d.Field("unlockLevelText", &SkillItem::unlockLevelText);
    d.Field("buyTipRed", &SkillItem::buyTipRed);
    d.Handler("OnBuyBtnClick", &SkillItem::OnBuyBtnClick);
    d.Handler("OnUseBtnClick", &SkillItem::OnUseBtnClick);
    d.Handler("OnClickSkillInfo", &SkillItem::OnClickSkillInfo);
}

// Shows one of three states: owned offers use, too low a player level shows the unlock text, and
// the rest offers the purchase. It can be run again at any time on the same row, which is how
// UpSkillItem brings it up to date.
void SkillItem::Init(int key) {
    skillInfoKey = key;
    const auto row = Row(key);
    txt->SetText(row[ConfigSkillInfoType::Name].Text());
    if (desTxt) desTxt->SetText(row[ConfigSkillInfoType::DesTxt].Text());
    img->LoadPicture(IconOf(key));
    const UserData& user = UserData::Instance();
    const int unlockLevel = row[ConfigSkillInfoType::UnlockLevel].Int();
    if (user.GetSkillUnlock(key) != 0) {
        UseBtn->SetActive(true);
        BuyBtn->SetActive(false);
        unlockLevelBtn->SetActive(false);
    } else if (user.GetLevel() < unlockLevel) {
        unlockLevelBtn->SetActive(true);
        UseBtn->SetActive(false);
        BuyBtn->SetActive(false);
        unlockLevelText->SetText(UnlockText(unlockLevel));
    } else {
        // The price is kept only in this state, the only one with an active buy button; the dot
        // and the purchase both read it from here.
        needDiamond = row[ConfigSkillInfoType::UnlockCondition].Int();
        diamondTxt->SetText(std::to_string(needDiamond));
        BuyBtn->SetActive(true);
        UseBtn->SetActive(false);
        unlockLevelBtn->SetActive(false);
    }
}

void SkillItem::OnFrame() {
    Show(*buyTipRed, BuyBtn->IsActiveSelf() && UserData::Instance().GetDiamond() >= needDiamond);
}

void SkillItem::OnBuyBtnClick() {
    UserData& user = UserData::Instance();
    LevelScene* lobby = LevelScene::Instance();
    if (user.GetDiamond() < needDiamond) {
        if (lobby) lobby->ShowTopTip("钻石不足");
        return;
    }
    // Payment and unlock are both done before the page refreshes, since the refresh runs Init on
    // this row again and picks its buttons from the profile.
    user.DelDiamond(needDiamond, ConsumeWay::SkillItem);
    if (lobby) lobby->RefreshUserDiamond();
    user.SetSkillUnlock(skillInfoKey, 1);
    BuyBtn->SetActive(false);
    UseBtn->SetActive(true);
    RefreshPage();
}

void SkillItem::OnUseBtnClick() {
    Skill* page = Skill::Instance();
    if (!page) return;
    // The number of filled slots doubles as the index of the next free one: with one skill
    // equipped, the new one goes to slot 1, the second. This holds as long as slots are filled
    // from the first on without a gap. A count of 3 means no slot is free, so the player chooses
    // which to replace.
    if (page->nowSelectCount <= 2)
        Place(page->nowSelectCount, skillInfoKey);
    else
        page->SelectSkill(skillInfoKey);
}

void SkillItem::OnClickSkillInfo() {
    if (auto* window = UIManager::OpenUIWindow<SkillInfoWindow>()) window->InitData(&Owner(), skillInfoKey);
}

void TopSkillItem::Describe(Description<TopSkillItem>& d) {
    d.Field("titleText", &TopSkillItem::titleText);
    d.Field("iconImg", &TopSkillItem::iconImg);
    d.Field("selectObj", &TopSkillItem::selectObj);
    d.Handler("OnClickSkill", &TopSkillItem::OnClickSkill);
}

// `skillIndex` keeps the stored value, even the marker for an empty slot, while `key` is 0 for an
// empty one. The page counts filled slots and finds equipped skills by `key`.
void TopSkillItem::InitItem(int position) {
    key = 0;
    pos = position;
    skillIndex = UserData::Instance().GetSkillByPos(position);
    if (skillIndex == UserData::kNoSkill) {
        iconImg->Owner().SetActive(false);
        titleText->SetText("未设置");
        selectObj->SetActive(false);
        return;
    }
    iconImg->Owner().SetActive(true);
    key = skillIndex;
    iconImg->LoadPicture(IconOf(key));
    titleText->SetText(Row(key)[ConfigSkillInfoType::Name].Text());
    selectObj->SetActive(false);
    // Initialising a filled slot also ends its choosing mode, so a page refresh is enough to leave
    // that mode.
    isSelectMode = false;
}

void TopSkillItem::UpTopSkill() {
    if (UserData::Instance().GetSkillByPos(pos) != UserData::kNoSkill) InitItem(pos);
}

void TopSkillItem::SetSelcetMode(bool selectMode) {
    isSelectMode = selectMode;
    selectObj->SetActive(selectMode);
}

void TopSkillItem::OnClickSkill() {
    if (isSelectMode) {
        // In choosing mode a tap replaces this slot's skill with the page's selected one instead
        // of opening the description.
        if (Skill* page = Skill::Instance()) Place(pos, page->selectKey);
        return;
    }
    if (auto* window = UIManager::OpenUIWindow<SkillInfoWindow>()) window->InitData(&Owner(), key);
}

void SelectSkillItem::Describe(Description<SelectSkillItem>& d) {
    d.Field("skillIcon", &SelectSkillItem::skillIcon);
}

void SelectSkillItem::InitSkill(int key) {
    // A drop on a slot leaves the icon where it was released, so each new selection starts by
    // moving it home.
    Owner().Require<Box>().SetAnchoredPosition(kHome);
    skillIcon->LoadPicture(IconOf(key));
}

void SelectSkillItem::OnBeginDrag(const PointerEvent& event) {
    Box& box = Owner().Require<Box>();
    Box* parent = Owner().Parent() ? Owner().Parent()->Get<Box>() : nullptr;
    if (!parent) return;
    // Remembers how far the icon's anchor lies from the finger, so the icon doesn't jump to the
    // touch point. An icon at (0, -250) touched at (10, -240) gives (-10, -10); a finger then at
    // (60, 0) puts the icon at (50, -10).
    offset = box.AnchoredPosition() - parent->ScreenToLocal(event.position);
}

void SelectSkillItem::OnDrag(const PointerEvent& event) {
    Box* parent = Owner().Parent() ? Owner().Parent()->Get<Box>() : nullptr;
    if (parent) Owner().Require<Box>().SetAnchoredPosition(parent->ScreenToLocal(event.position) + offset);
}

void SelectSkillItem::OnEndDrag(const PointerEvent&) {
    offset = Vec2(0);
    Skill* page = Skill::Instance();
    if (!page) return;
    // Compares world positions in x and y only, leaving depth out. The first slot in list order
    // that is closer than the reach takes the skill, even if a later one is closer still.
    const Vec2 here(Owner().Position());
    for (const Ref<TopSkillItem>& slot : page->topSkillList) {
        if (glm::distance(here, Vec2(slot->Owner().Position())) < kDropReach) {
            Place(slot->pos, page->selectKey);
            return;
        }
    }
    // Reached only when no slot was near enough: nothing is saved, and choosing mode stays on for
    // another try.
    Owner().Require<Box>().SetAnchoredPosition(kHome);
}

void Skill::Describe(Description<Skill>& d) {
    d.Field("skillItemPrefab", &Skill::skillItemPrefab);
    d.Field("parentTra", &Skill::parentTra);
    d.Field("skillNum", &Skill::skillNum);
    d.Field("topSkillList", &Skill::topSkillList);
    d.Field("skillListObj", &Skill::skillListObj);
    d.Field("selectSkillObj", &Skill::selectSkillObj);
    d.Field("selectSkillItem", &Skill::selectSkillItem);
    d.Field("skillRed", &Skill::skillRed);
    d.Field("lockObj", &Skill::lockObj);
    d.Field("lockText", &Skill::lockText);
    d.Handler("UnSelect", &Skill::UnSelect);
}

// Builds the slots before the rows, because GetIsSelect compares a row's key with the keys the
// slots have loaded. Rows are appended to `skillList` without clearing it, so this is for a single
// run, from OnStart.
void Skill::Init() {
    skillListObj->SetActive(true);
    selectSkillObj->SetActive(false);
    for (int slot = 0; slot < std::ssize(topSkillList); ++slot)
        topSkillList[static_cast<std::size_t>(slot)]->InitItem(slot);
    for (const auto row : DataConfigSkillInfo::Rows()) {
        // Table rows with type index 0 get no row on the page and so don't count as owned either.
        if (row[ConfigSkillInfoType::TypeIndex].Int() == 0) continue;
        auto& item = Instantiate(skillItemPrefab, parentTra.Get()).Require<SkillItem>();
        item.Init(row.Number());
        skillList.emplace_back(&item);
        if (GetIsSelect(row.Number())) item.Owner().SetActive(false);
    }
    Refresh();
    lockText->SetText(UnlockText(DataGameData::Get(GameDataType::UnLockSkill).Int()));
}

bool Skill::GetIsSelect(int key) const {
    return std::ranges::any_of(topSkillList, [key](const Ref<TopSkillItem>& slot) { return slot->key == key; });
}

// Brings the whole page in line with the profile and returns it to the list view, which also ends
// choosing mode after a placement.
void Skill::Refresh() {
    nowSelectCount = 0;
    for (const Ref<TopSkillItem>& slot : topSkillList) {
        slot->UpTopSkill();
        if (slot->key != 0) ++nowSelectCount;
    }
    int owned = 0;
    for (const Ref<SkillItem>& item : skillList) {
        if (!item) continue;
        if (GetIsSelect(item->skillInfoKey)) {
            item->Owner().SetActive(false);
        } else {
            item->UpSkillItem();
            item->Owner().SetActive(true);
        }
        // Counted outside the branch above, so equipped skills, whose rows are hidden, are
        // included: four owned skills show as "4/9".
        if (UserData::Instance().GetSkillUnlock(item->skillInfoKey) != 0) ++owned;
    }
    skillNum->SetText(std::to_string(owned) + "/" + std::to_string(kOfferedSkills));
    skillListObj->SetActive(true);
    selectSkillObj->SetActive(false);
}

void Skill::SelectSkill(int key) {
    // The slots and the dragged icon read this key when the player picks a place, so it must be
    // set before they can be used.
    selectKey = key;
    skillListObj->SetActive(false);
    selectSkillObj->SetActive(true);
    selectSkillItem->InitSkill(key);
    for (const Ref<TopSkillItem>& slot : topSkillList) slot->SetSelcetMode(true);
}

void Skill::UnSelect() {
    selectKey = 0;
    skillListObj->SetActive(true);
    selectSkillObj->SetActive(false);
    Refresh();
}

void Skill::OnFrame() {
    // Until the unlock record is set, the lock covers the page and its dot stays dark, whatever
    // the rows would show.
    if (!RecordManager::GetBoolRecord("Skill", "UnLock", false)) {
        Show(*lockObj, true);
        Show(*skillRed, false);
        return;
    }
    Show(*lockObj, false);
    // A hidden row may still have its dot switched on from before it was equipped, so only active
    // rows count.
    isShowTip = std::ranges::any_of(
        skillList, [](const Ref<SkillItem>& item) { return item && item->Owner().IsActiveSelf() && item->GetTip(); });
    Show(*skillRed, isShowTip);
}

void SkillInfoWindow::Describe(Description<SkillInfoWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("icon", &SkillInfoWindow::icon);
    d.Field("skillName", &SkillInfoWindow::skillName);
    d.Field("cdTime", &SkillInfoWindow::cdTime);
    d.Field("des", &SkillInfoWindow::des);
}

void SkillInfoWindow::InitData(Object*, int key) {
    const auto row = Row(key);
    icon->LoadPicture(IconOf(key));
    skillName->SetText(row[ConfigSkillInfoType::Name].Text());
    cdTime->SetText("冷却时间：" + std::to_string(row[ConfigSkillInfoType::CDTime].Int()) + "秒");
    des->SetText(row[ConfigSkillInfoType::DesTxt].Text());
}

void GuidRewardSkillWindow::Describe(Description<GuidRewardSkillWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("skillNameText", &GuidRewardSkillWindow::skillNameText);
    d.Handler("OnClickOK", &GuidRewardSkillWindow::OnClickOK);
}

void GuidRewardSkillWindow::OnOpen() {
    skillNameText->SetText(Row(kFreeSkill)[ConfigSkillInfoType::Name].Text());
    // The skill is granted on opening, not on the OK button, which only closes the window. Opening
    // it again just sets the same flag.
    UserData::Instance().SetSkillUnlock(kFreeSkill, 1);
    RefreshPage();
}

void GuidRewardSkillWindow::OnClickOK() {
    UIManager::CloseUIWindow(*this);
}

} // namespace game
