/*
 * Fills the slot buttons, the wear list, the item detail and the backpack grid from EquipData and
 * the equipment table, and turns clicks into wear, take-off and merge calls. An empty slot opens
 * the wear list, a filled one the detail, and a backpack cell opens the detail in its merge view.
 * The views keep the id, count and capacity they were filled with, so a change shows only once
 * they are filled again. Clicks that change equipment therefore go on to refresh the hero page,
 * and a merge also refills its own window and the backpack grid.
 */
#include "progression/Equipment.h"

#include "core/NumberHelper.h"
#include "core/NumberText.h"
#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Strings.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelSceneGuid.h"
#include "progression/HeroPage.h"
#include "progression/ProgressionRules.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr const char* kBarPictures[] = {"UI/Common/bar_sky", "UI/Common/bar_jade"};

DataConfigEquip::RowType Item(int id) {
    return DataConfigEquip::Row(id);
}

std::string IconOf(int id) {
    return "Equip/" + Item(id)[ConfigEquipType::IconID].Text();
}

std::string FrameOf(int id) {
    return "LevelScene/equip_quality_" + Item(id)[ConfigEquipType::Quality].Text();
}

// InitEquiBtn asks this for the worn item, so a worn item has to be in the backpack list too; a
// missing id throws instead of counting as zero.
int NumOf(const Inventory& backpack, int id) {
    const auto found = std::ranges::find(backpack, id, &EquipEntry::id);
    if (found == backpack.end()) throw std::out_of_range("No equipment " + std::to_string(id) + " is held");
    return found->num;
}

// CopiesOf turns the quality, the copies needed and the copies held into the fill, the text and
// the `full` flag that picks the picture.
void ShowBar(Image& bar, Text& text, int quality, int needed, int num) {
    const CopiesBar copies = CopiesOf(quality, needed, num);
    bar.SetFillAmount(copies.fill);
    bar.LoadPicture(kBarPictures[copies.full ? 1 : 0]);
    text.SetText(copies.text);
}

// Does nothing when the hero page does not exist. An empty `change` redraws the page without a
// message, as after a merge.
void RefreshHeroPage(std::optional<float> change) {
    General* page = General::Instance();
    if (!page) return;
    page->RefreshEquip();
    if (change) page->ShowFightingUporDown(*change);
}

bool GuideDone() {
    return RecordManager::GetBoolRecord("Guid", "isGuidByLevelScen", false);
}

} // namespace

void EquipBtn::Describe(Description<EquipBtn>& d) {
    d.Field("bg", &EquipBtn::bg);
    d.Field("nomal", &EquipBtn::nomal);
    d.Field("icon", &EquipBtn::icon);
    d.Field("levelText", &EquipBtn::levelText);
    d.Field("red", &EquipBtn::red);
    d.Field("equipType", &EquipBtn::equipType);
    d.Handler("OnClickEquip", &EquipBtn::OnClickEquip);
}

// `posEquip` is the id of the worn item or kEmpty, not the slot's number. Both branches set `type`
// and `FightingNum` for the search below.
void EquipBtn::InitEquiBtn(int posEquip) {
    equipID = posEquip;
    EquipDic = EquipData::Instance().GetBackpackEquip();
    std::string type;
    if (posEquip != EquipData::kEmpty) {
        type = Item(posEquip)[ConfigEquipType::Type].Text();
        icon->LoadPicture(IconOf(posEquip));
        icon->Owner().SetActive(true);
        nomal->Owner().SetActive(false);
        bg->LoadPicture(FrameOf(posEquip));
        levelText->SetText("");
        levelText->Owner().SetActive(true);
        FightingNum = EquipData::Instance().GetFCByID(posEquip, NumOf(EquipDic, posEquip));
    } else {
        type = equipType;
        // The empty slot shows its placeholder over whatever the icon held before.
        icon->Owner().SetActive(true);
        nomal->Owner().SetActive(true);
        bg->LoadPicture("LevelScene/hero_panle_equip");
        levelText->Owner().SetActive(false);
        FightingNum = 0;
    }
    // The test is strict because the worn item is in the list too: with 120 worn, an item of 150
    // lights the dot and the worn item's own 120 does not. An empty slot compares against 0, so a
    // fitting item with a capacity above 0 is enough.
    red->SetActive(false);
    for (const EquipEntry& entry : EquipDic) {
        if (Item(entry.id)[ConfigEquipType::Type].Text() != type) continue;
        if (EquipData::Instance().GetFCByID(entry.id, entry.num) > FightingNum) {
            red->SetActive(true);
            break;
        }
    }
}

// A filled slot opens the detail with `openType` 2, the view that offers a change and not a merge,
// and hands its own dot on to that window.
void EquipBtn::OnClickEquip() {
    AudioPlayManager::PlaySFX2D("button");
    if (equipID == EquipData::kEmpty) {
        if (auto* window = UIManager::OpenUIWindow<EquipWearWindow>()) window->InitEquip(0, equipType);
        return;
    }
    if (auto* window = UIManager::OpenUIWindow<EquipInfoWindow>())
        window->InitEuiqpInfo(equipID, EquipData::Instance().GetEquipInfo(equipID).num, false, 2, red->IsActiveSelf());
}

void EquipWearInfoItem::Describe(Description<EquipWearInfoItem>& d) {
    d.Field("nameText", &EquipWearInfoItem::nameText);
    d.Field("iconBg", &EquipWearInfoItem::iconBg);
    d.Field("icon", &EquipWearInfoItem::icon);
    d.Field("fightingCapacityText", &EquipWearInfoItem::fightingCapacityText);
    d.Field("okBtn", &EquipWearInfoItem::okBtn);
    d.Field("wearBtn", &EquipWearInfoItem::wearBtn);
    d.Field("changeBtn", &EquipWearInfoItem::changeBtn);
    d.Handler("OnClickWearEquip", &EquipWearInfoItem::OnClickWearEquip);
    d.Handler("OnClickChangeEquip", &EquipWearInfoItem::OnClickChangeEquip);
}

// Shows one button of three. The worn test comes first because a worn item's slot is not empty and
// would otherwise get the change button. `FightingNum` has to be set before ShowUporDown, which
// reads it.
void EquipWearInfoItem::InitEquip(int id, int num) {
    equipID = id;
    const auto row = Item(id);
    nameText->SetText(row[ConfigEquipType::Item].Text());
    icon->LoadPicture(IconOf(id));
    iconBg->LoadPicture(FrameOf(id));
    okBtn->SetActive(false);
    wearBtn->SetActive(false);
    changeBtn->SetActive(false);
    const EquipData& equipment = EquipData::Instance();
    if (equipment.GetEquipInfo(id).IsWorn())
        okBtn->SetActive(true);
    else if (equipment.GetPosEquip(row[ConfigEquipType::Type].Int()) == EquipData::kEmpty)
        wearBtn->SetActive(true);
    else
        changeBtn->SetActive(true);
    FightingNum = equipment.GetFCByID(id, num);
    fightingCapacityText->SetText(NumberHelper::ToStringScientific(FightingNum));
    ShowUporDown();
}

// Draws nothing; it stores what putting the item on would change. An item of 150 gives 30 over a
// worn one of 120, one of 90 gives -30, and an empty slot gives the full capacity.
void EquipWearInfoItem::ShowUporDown() {
    const EquipData& equipment = EquipData::Instance();
    const int worn = equipment.GetPosEquip(Item(equipID)[ConfigEquipType::Type].Int());
    fightingNumOffset = worn == EquipData::kEmpty ? FightingNum : FightingNum - equipment.GetEquipAttackFCByID(worn);
}

// Serves the change button too, so WearEquip may run while the slot still holds another item. The
// offset dates from the filling of the row; worked out after WearEquip, it would compare the item
// with itself.
void EquipWearInfoItem::OnClickWearEquip() {
    AudioPlayManager::PlaySFX2D("Equip");
    EquipData::Instance().WearEquip(equipID);
    RefreshHeroPage(fightingNumOffset);
    UIManager::CloseUIWindow<EquipWearWindow>();
}

void EquipWearWindow::Describe(Description<EquipWearWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("equipPrefab", &EquipWearWindow::equipPrefab);
    d.Field("equipPrefabParTra", &EquipWearWindow::equipPrefabParTra);
    d.Field("noEquipObj", &EquipWearWindow::noEquipObj);
}

// The note for an empty list is shown first and hidden at the first match. `Type` is compared as
// text because the slot passes its number as text; entries with a count below 1 are left out.
void EquipWearWindow::InitEquip(int, const std::string& type) {
    noEquipObj->SetActive(true);
    euipList.clear();
    equipPrefabParTra->DestroyChildren();
    EquipDic = EquipData::Instance().GetBackpackEquip();
    for (const EquipEntry& entry : EquipDic) {
        if (Item(entry.id)[ConfigEquipType::Type].Text() != type || entry.num < 1) continue;
        noEquipObj->SetActive(false);
        Object& row = Instantiate(equipPrefab, equipPrefabParTra.Get());
        auto& item = row.Require<EquipWearInfoItem>();
        item.InitEquip(entry.id, entry.num);
        row.SetActive(true);
        euipList.emplace_back(&item);
    }
}

void EquipInfoWindow::Describe(Description<EquipInfoWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("nameText", &EquipInfoWindow::nameText);
    d.Field("levelText", &EquipInfoWindow::levelText);
    d.Field("fightingCapacityText", &EquipInfoWindow::fightingCapacityText);
    d.Field("infoText", &EquipInfoWindow::infoText);
    d.Field("qualityImage", &EquipInfoWindow::qualityImage);
    d.Field("iconImage", &EquipInfoWindow::iconImage);
    d.Field("progressImage", &EquipInfoWindow::progressImage);
    d.Field("progressText", &EquipInfoWindow::progressText);
    d.Field("WearBtn", &EquipInfoWindow::WearBtn);
    d.Field("TakeOffBtn", &EquipInfoWindow::TakeOffBtn);
    d.Field("ChangeBtn", &EquipInfoWindow::ChangeBtn);
    d.Field("UPStageBtn", &EquipInfoWindow::UPStageBtn);
    d.Field("UnUPStageBtn", &EquipInfoWindow::UnUPStageBtn);
    d.Field("upStageText", &EquipInfoWindow::upStageText);
    d.Field("unUpStageText", &EquipInfoWindow::unUpStageText);
    d.Field("Up", &EquipInfoWindow::Up);
    d.Field("Down", &EquipInfoWindow::Down);
    d.Field("upText", &EquipInfoWindow::upText);
    d.Field("downText", &EquipInfoWindow::downText);
    d.Field("guidMak", &EquipInfoWindow::guidMak);
    d.Field("guidBntMak", &EquipInfoWindow::guidBntMak);
    d.Field("upStageFX", &EquipInfoWindow::upStageFX);
    d.Field("wearState", &EquipInfoWindow::wearState);
    d.Field("red", &EquipInfoWindow::red);
    d.Handler("OnClickUpStage", &EquipInfoWindow::OnClickUpStage);
    d.Handler("OnClickChange", &EquipInfoWindow::OnClickChange);
    d.Handler("OnClickWear", &EquipInfoWindow::OnClickWear);
    d.Handler("OnClickTakeOff", &EquipInfoWindow::OnClickTakeOff);
}

// May run on a window that is already filled: after a merge OnClickUpStage calls it again with the
// next item's id. So the effect, the arrows and the buttons are reset before any is switched on.
void EquipInfoWindow::InitEuiqpInfo(int id, int num, bool showFX, int openType, bool showRed) {
    // Going through off makes a second merge in the same window switch the effect on anew, even
    // when the last merge left it active.
    upStageFX->SetActive(false);
    upStageFX->SetActive(showFX);
    guidMak->SetActive(!GuideDone());
    if (GuideDone())
        guidBntMak->HideMask();
    else
        guidBntMak->ShowMask();
    // ShowUporDown switches these on but not off, so without this an arrow of the previous item
    // would stay.
    Up->SetActive(false);
    Down->SetActive(false);
    equipID = id;
    const auto row = Item(id);
    iconImage->LoadPicture(IconOf(id));
    qualityImage->LoadPicture(FrameOf(id));
    nameText->SetText(row[ConfigEquipType::Item].Text());
    const int quality = row[ConfigEquipType::Quality].Int();
    const int needed = row[ConfigEquipType::LevelUpEquip].Int();
    ShowBar(*progressImage, *progressText, quality, needed, num);
    levelText->SetText("");

    const EquipData& equipment = EquipData::Instance();
    const float a = equipment.GetEquipAddAttack(id, num);
    const float l = equipment.GetEquipAddLife(id, num);
    const float r = equipment.GetEquipAddRecovery(id, num);
    const float power = equipment.GetFCByID(id, num);
    // The slot decides which bonus is shown: attack for 1 and 5, life for 2 to 4, recovery for 6.
    // Bonuses are shares, so 0.25 becomes 25 in place of the `#`. Any other type leaves `shown`
    // empty, and the capacity, text and arrows are not filled.
    std::optional<float> shown;
    switch (row[ConfigEquipType::Type].Int()) {
    case 1:
    case 5: shown = a * 100; break;
    case 2:
    case 3:
    case 4: shown = l * 100; break;
    case 6: shown = r * 100; break;
    default: break;
    }
    if (shown) {
        FightingNum = power;
        fightingCapacityText->SetText(NumberHelper::ToStringScientific(power));
        infoText->SetText(ReplaceAll(row[ConfigEquipType::Info].Text(), "#", FloatText(*shown)));
        ShowUporDown();
    }
    for (const auto& button : {WearBtn, TakeOffBtn, ChangeBtn, UPStageBtn, UnUPStageBtn}) button->SetActive(false);
    if (openType == 1) {
        // Qualities above 2 get neither merge button. Where a merge takes 3 copies, holding 3
        // shows the active button and holding 2 the other one, both with the price from the table.
        if (quality <= 2 && num >= needed) {
            upStageText->SetText(row[ConfigEquipType::LevelUpDiamond].Text());
            UPStageBtn->SetActive(true);
        } else if (quality <= 2) {
            unUpStageText->SetText(row[ConfigEquipType::LevelUpDiamond].Text());
            UnUPStageBtn->SetActive(true);
        }
    } else {
        ChangeBtn->SetActive(true);
        red->SetActive(showRed);
    }
    wearState->SetActive(equipment.GetEquipInfo(id).IsWorn());
}

// Expects both arrows to be hidden already. An item of 150 against a worn 120 shows Up with 30;
// one of 90 shows Down with 30, the arrow standing for the sign; equal numbers show neither. For
// unequal numbers the signed difference is kept for OnClickWear's message.
void EquipInfoWindow::ShowUporDown() {
    const EquipData& equipment = EquipData::Instance();
    const int worn = equipment.GetPosEquip(Item(equipID)[ConfigEquipType::Type].Int());
    if (worn == EquipData::kEmpty) {
        Up->SetActive(true);
        upText->SetText(NumberHelper::ToStringScientific(FightingNum));
        fightingNumOffset = FightingNum;
        return;
    }
    const float change = FightingNum - equipment.GetEquipAttackFCByID(worn);
    fightingNumOffset = change;
    if (change > 0) {
        Up->SetActive(true);
        upText->SetText(NumberHelper::ToStringScientific(change));
    } else if (change < 0) {
        Down->SetActive(true);
        downText->SetText(NumberHelper::ToStringScientific(-change));
    } else {
        fightingNumOffset = FightingNum;
    }
}

// The count of copies is not tested here: the merge button is shown only when the window was
// filled with enough of them. Diamonds are checked before anything changes, so a refusal leaves
// the profile as it was.
void EquipInfoWindow::OnClickUpStage() {
    const auto row = Item(equipID);
    const int next = row[ConfigEquipType::NextID].Int();
    const int need = row[ConfigEquipType::LevelUpEquip].Int();
    // The label has to stay bare digits: std::stoi throws when no number leads the text and stops
    // at a separator, so "1,200" would be read as 1.
    const int price = std::stoi(upStageText->GetText());
    UserData& user = UserData::Instance();
    if (user.GetDiamond() < price) return UIManager::OpenTip("钻石不足");
    AudioPlayManager::PlaySFX2D("OpenBox");
    user.DelDiamond(price, ConsumeWay::EquipUpStage);
    EquipData& equipment = EquipData::Instance();
    if (!equipment.GetEquipInfo(equipID).IsWorn()) {
        equipment.UpStage(equipID, need, next);
    } else {
        // A worn item leaves its slot before the merge and the next one is put on after it, so the
        // slot does not go on naming the id that was merged.
        equipment.TakeOffEquip(equipID);
        equipment.UpStage(equipID, need, next);
        equipment.WearEquip(next);
    }
    RefreshHeroPage(std::nullopt);
    InitEuiqpInfo(next, equipment.GetEquipInfo(next).num, true, 1, false);
    // The cells still hold ids and counts from before the merge, so the grid is rebuilt if the
    // backpack has been opened.
    if (EquipWindow* backpack = EquipWindow::Instance()) backpack->InitEquip();
}

// The type is copied out first, so no member of this window is read after it closes.
void EquipInfoWindow::OnClickChange() {
    AudioPlayManager::PlaySFX2D("Equip");
    const std::string type = Item(equipID)[ConfigEquipType::Type].Text();
    UIManager::CloseUIWindow(*this);
    if (auto* window = UIManager::OpenUIWindow<EquipWearWindow>()) window->InitEquip(0, type);
}

// The message uses the offset kept from the filling of the window, before WearEquip changes what
// the slot holds. While the lobby guide still runs, wearing an item also moves it on.
void EquipInfoWindow::OnClickWear() {
    AudioPlayManager::PlaySFX2D("Equip");
    EquipData::Instance().WearEquip(equipID);
    RefreshHeroPage(fightingNumOffset);
    UIManager::CloseUIWindow(*this);
    if (!GuideDone())
        if (LevelSceneGuid* guide = LevelSceneGuid::Instance()) guide->OnClickBtn();
}

// Taking an item off loses its whole capacity, so 120 is passed as -120 and the page words it as a
// loss.
void EquipInfoWindow::OnClickTakeOff() {
    AudioPlayManager::PlaySFX2D("EquipTakOff");
    EquipData::Instance().TakeOffEquip(equipID);
    RefreshHeroPage(-FightingNum);
    UIManager::CloseUIWindow(*this);
}

void GeneralEquipItem::Describe(Description<GeneralEquipItem>& d) {
    d.Field("bg", &GeneralEquipItem::bg);
    d.Field("icon", &GeneralEquipItem::icon);
    d.Field("level", &GeneralEquipItem::level);
    d.Field("progressImage", &GeneralEquipItem::progressImage);
    d.Field("progressText", &GeneralEquipItem::progressText);
    d.Field("wearState", &GeneralEquipItem::wearState);
    d.Field("red", &GeneralEquipItem::red);
    d.Handler("OnClickSkillInfo", &GeneralEquipItem::OnClickSkillInfo);
}

void GeneralEquipItem::Init(int id, int num) {
    ID = id;
    Num = num;
    icon->LoadPicture(IconOf(id));
    bg->LoadPicture(FrameOf(id));
    UseQualityToGetLevel(id, num);
    wearState->SetActive(EquipData::Instance().GetEquipInfo(id).IsWorn());
}

// The dot follows `due` while the bar's picture follows `full`, two separate results of CopiesOf
// for the same three numbers. The level text is blanked.
void GeneralEquipItem::UseQualityToGetLevel(int id, int num) {
    const auto row = Item(id);
    red->SetActive(false);
    const CopiesBar copies =
        CopiesOf(row[ConfigEquipType::Quality].Int(), row[ConfigEquipType::LevelUpEquip].Int(), num);
    ShowBar(*progressImage, *progressText, row[ConfigEquipType::Quality].Int(),
            row[ConfigEquipType::LevelUpEquip].Int(), num);
    red->SetActive(copies.due);
    level->SetText("");
}

void GeneralEquipItem::OnClickSkillInfo() {
    AudioPlayManager::PlaySFX2D("button");
    if (auto* window = UIManager::OpenUIWindow<EquipInfoWindow>()) window->InitEuiqpInfo(ID, Num, false, 1, false);
}

void DebrisItem::Describe(Description<DebrisItem>& d) {
    d.Field("iconImg", &DebrisItem::iconImg);
    d.Field("debrisText", &DebrisItem::debrisText);
}

void DebrisItem::InitDebris(CharacterProfession hero) {
    debrisText->SetText(std::to_string(UserData::Instance().GetHeroDebris(hero)));
    iconImg->SetPicture(GameEntry::GetDebrisIcon(hero));
}

void EquipWindow::Describe(Description<EquipWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("EquipPrefab", &EquipWindow::EquipPrefab);
    d.Field("DebrisPrefab", &EquipWindow::DebrisPrefab);
    d.Field("EquipPrefabParTra", &EquipWindow::EquipPrefabParTra);
    d.Field("noEquipObj", &EquipWindow::noEquipObj);
}

// The grid is built anew at each opening, since the equipment may have changed while the window
// was closed.
void EquipWindow::OnOpen() {
    s_instance = this;
    InitEquip();
}

// Lays out shards, then items, then free places. The note depends on items alone: with shards but
// no item, the shards appear beside the note and no free places are added.
void EquipWindow::InitEquip() {
    noEquipObj->SetActive(true);
    euipList.clear();
    EquipPrefabParTra->DestroyChildren();
    EquipDic = EquipData::Instance().GetBackpackEquip();
    // Children that are being destroyed still count until the frame ends, so the cells are counted here.
    int cells = 0;
    for (const CharacterProfession hero : kHeroKinds) {
        if (UserData::Instance().GetHeroDebris(hero) <= 0) continue;
        ++cells;
        Instantiate(DebrisPrefab, EquipPrefabParTra.Get()).Require<DebrisItem>().InitDebris(hero);
    }
    for (const EquipEntry& entry : EquipDic) {
        if (entry.num <= 0) continue;
        noEquipObj->SetActive(false);
        ++cells;
        Object& cell = Instantiate(EquipPrefab, EquipPrefabParTra.Get());
        auto& item = cell.Require<GeneralEquipItem>();
        item.Init(entry.id, entry.num);
        cell.SetActive(true);
        euipList.emplace_back(&item);
    }
    // Free places fill the rows in view and the last row begun; an empty bag shows its note instead.
    if (noEquipObj->IsActiveSelf()) return;
    // The loop runs until the view is full and the last row complete: 5 cells get 7 free places to
    // reach 12, 13 cells get 3 to reach 16, and 12 cells get none.
    constexpr int kCellsInView = 12, kCellsPerRow = 4;
    for (; cells < kCellsInView || cells % kCellsPerRow != 0; ++cells)
        Instantiate("UI/EquipWindow/EmptyCell", EquipPrefabParTra.Get());
}

void EquipmentWindow::Describe(Description<EquipmentWindow>& d) {
    d.Extends<UIWindowBase>();
}

} // namespace game
