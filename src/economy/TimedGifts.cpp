/*
 * Pays out gifts tied to time or to a typed code. The treasure window moves the time counted by
 * GameEntry into a saved record, prices it for the player's level and clears the record when the
 * pay is collected. The meal window pays a fixed gift and marks the meal of the current hour as
 * taken. The code window looks for the typed code in three lists, and a pack is marked as used in
 * the "DUIHAN" record when it pays.
 */
#include "economy/TimedGifts.h"

#include "core/NumberHelper.h"
#include "core/persistence/RecordManager.h"
#include "core/resources/ResourceManager.h"
#include "data/profile/EquipData.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "economy/EconomyRules.h"
#include "economy/EconomyUi.h"
#include "engine/base/Random.h"
#include "engine/scene/Description.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "lobby/LevelSceneFX.h"
#include "services/ADType.h"
#include "services/DataPlayer.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kMealDiamonds = 25, kMealLife = 50;

// The toast names the contents by hand, so a change to gold or equip needs the same change in the
// text.
struct GiftPack {
    const char* toast;
    double gold;
    int equip; ///< 0: one drawn legendary weapon
};
constexpr std::array kPacks{GiftPack{"成功领取新手礼包:旋风斧（史诗）*1，金币10k", 10000, 7},
                            GiftPack{"成功领取进阶礼包:方天画戟（史诗）*1，金币50K", 50000, 11},
                            GiftPack{"成功领取回归礼包:随机一个传说武器，金币100K", 100000, 0}};
constexpr std::array kLegendaryWeapons{4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44};

// A resource that cannot be loaded gives an empty list, which no code matches.
std::vector<std::string> CodesOf(const std::string& resource) {
    const auto text = TextAsset::Load(resource);
    return text ? SplitCodes(text->text) : std::vector<std::string>{};
}

} // namespace

void AtlineWindow::Describe(Description<AtlineWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("text1", &AtlineWindow::text1);
    d.Field("text2", &AtlineWindow::text2);
    d.Field("img1", &AtlineWindow::img1);
    d.Field("img2", &AtlineWindow::img2);
    d.Optional("cap1", &AtlineWindow::cap1);
    d.Optional("cap2", &AtlineWindow::cap2);
    d.Handler("Gethave", &AtlineWindow::Gethave);
    d.Handler("Closethis", &AtlineWindow::Closethis);
}

void AtlineWindow::OnOpen() {
    int banked = RecordManager::GetCount("Atline", "havetime");
    // The running time is moved, not copied: without the reset to 0 the next opening would add the
    // same time again.
    if (GameEntry* entry = GameEntry::Instance()) {
        banked = profile::Sum(banked, entry->OnlineTime());
        entry->SetOnlineTime(0);
    }
    // Saved before any claim, so time not collected now still counts at the next opening.
    RecordManager::SaveRecord("Atline", "havetime", banked);
    const OnlineTreasure pay = OnlineTreasureFor(banked, UserData::Instance().GetLevel());
    gold = pay.gold;
    img1->SetFillAmount(static_cast<float>(pay.gold / pay.goldCap));
    img2->SetFillAmount(static_cast<float>(pay.diamonds) / static_cast<float>(pay.diamondCap));
    text1->SetText(NumberHelper::DoubleToStringScientific(gold));
    text2->SetText(std::to_string(pay.diamonds));
    if (cap1) cap1->SetText("上限" + NumberHelper::DoubleToStringScientific(pay.goldCap));
    if (cap2) cap2->SetText(fmt::format("上限{}", pay.diamondCap));
}

void AtlineWindow::Gethave() {
    CloseIfOpen(this);
    // The diamonds are read back from the label, so text2 must hold a bare whole number; gold has
    // its own field because text1 shows it in a formatted notation.
    const int diamonds = std::stoi(text2->GetText());
    if (diamonds > 0) LevelSceneFX::FlyDiamonds(diamonds, OutputWay::Atline);
    if (gold > 0) LevelSceneFX::FlyGold(gold, OutputWay::Atline);
    // The offer is spent: a second tap while the window goes pays nothing.
    gold = 0;
    text2->SetText("0");
    RecordManager::SaveRecord("Atline", "havetime", 0);
    DataPlayer::Get().Event("gt_treasure", "isGet", "true");
}

void AtlineWindow::Closethis() {
    CloseIfOpen(this);
}

// Both hours count whole, so 13:59 is still noon and 14:00 is no meal. The names returned are also
// the keys of the "eat" record.
const char* MealOfHour(int hour) {
    if (hour == 12 || hour == 13) return "eat1";
    if (hour == 18 || hour == 19) return "eat2";
    return nullptr;
}

void EatWindow::Describe(Description<EatWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Handler("UseGoldAddLife", &EatWindow::UseGoldAddLife);
    d.Handler("UseVideoAddLife", &EatWindow::UseVideoAddLife);
    d.Handler("ClosePanel", &EatWindow::ClosePanel);
}

void EatWindow::UseGoldAddLife() {
    const char* meal = MealOfHour(UserData::Instance().GetDateTime().hour);
    // A meal already taken, by a late advert or a window left open, is not paid again.
    if (meal && RecordManager::GetBoolRecord("eat", meal, false)) return ClosePanel();
    LevelSceneFX::FlyDiamonds(kMealDiamonds, OutputWay::AdEat);
    // The lobby may be absent; the gift is still paid and only the refresh of its display is left
    // out.
    LevelScene* lobby = LevelScene::Instance();
    if (lobby) lobby->RefreshUserDiamond();
    UserData::Instance().AddCurLife(kMealLife);
    if (lobby) lobby->RefreshUserLife();
    if (meal) {
        RecordManager::SaveRecord("eat", meal, true);
        // string_view compares the characters, where two plain char pointers would compare
        // addresses.
        DataPlayer::Get().Event("gt_supply", "isdouble", "false", "isGet", "true", "time",
                                meal == std::string_view("eat1") ? "At noon" : "at dusk");
    }
    ClosePanel();
}

void EatWindow::UseVideoAddLife() {
    ShowAdvertThenClose(*this, ADType::Addeat);
}

void EatWindow::ClosePanel() {
    CloseIfOpen(this);
}

int RedeemingPack(const std::string& code, const std::array<std::vector<std::string>, 3>& lists,
                  const std::array<bool, 3>& redeemed) {
    int pack = 0;
    // The loop does not stop at a match, so a later pack wins: a code in lists 2 and 3 redeems
    // pack 3 first and, once that is used, pack 2.
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (!redeemed[i] && std::ranges::find(lists[i], code) != lists[i].end()) pack = static_cast<int>(i) + 1;
    return pack;
}

void DuihuanWindow::Describe(Description<DuihuanWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("iputid", &DuihuanWindow::iputid);
    d.Handler("okget", &DuihuanWindow::okget);
    d.Handler("Closethis", &DuihuanWindow::Closethis);
}

// The first list is fixed here and the other two come from text resources; they must be filled
// before okget compares against them.
void DuihuanWindow::OnOpen() {
    havema1 = {"kez274", "tam519", "qdrom", "bufet"};
    havema2 = CodesOf("jinjie");
    havema3 = CodesOf("huigui");
    iputid->SetText("");
}

void DuihuanWindow::okget() {
    const std::array redeemed{RecordManager::GetIntRecord("DUIHAN", "DUIHAN1", 0) == 1,
                              RecordManager::GetIntRecord("DUIHAN", "DUIHAN2", 0) == 1,
                              RecordManager::GetIntRecord("DUIHAN", "DUIHAN3", 0) == 1};
    const int pack = RedeemingPack(iputid->GetText(), {havema1, havema2, havema3}, redeemed);
    if (pack == 0) {
        UIManager::OpenTip("礼包码错误或已被使用");
    } else {
        // Only the pack that pays is used up, even when the code is in another list too.
        RecordManager::SaveRecord("DUIHAN", fmt::format("DUIHAN{}", pack), 1);
        const GiftPack& gift = kPacks[static_cast<std::size_t>(pack - 1)];
        UIManager::OpenTip(gift.toast);
        LevelSceneFX::FlyGold(gift.gold, OutputWay::Default);
        if (LevelScene* lobby = LevelScene::Instance()) lobby->RefreshUserCoin();
        // An equip of 0 has getnum draw the weapon; the other packs give their fixed one.
        EquipData::Instance().AddEquip(gift.equip != 0 ? gift.equip : getnum(), 1, OutputWay::Default);
    }
    // Closes after a wrong code too, so another try means opening the window again.
    Closethis();
}

int DuihuanWindow::getnum() const {
    return kLegendaryWeapons[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kLegendaryWeapons.size())))];
}

void DuihuanWindow::Closethis() {
    CloseIfOpen(this);
}

} // namespace game
