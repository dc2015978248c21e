// The windows that show a unit's progress and the equipment windows, filled from prepared records.

#include "app/GameFixture.h"
#include "core/persistence/RecordManager.h"
#include "data/EditTable.h"
#include "data/SoldierMgr.h"
#include "data/profile/EquipData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "playtest/Profiles.h"
#include "progression/Equipment.h"
#include "progression/HeroPage.h"
#include "progression/HeroWindows.h"
#include "progression/SoldierPage.h"
#include "progression/SoldierWindows.h"

namespace game {
namespace {

using enum CharacterProfession;

// Each test starts in the lobby with the middling profile and no window open. It then writes the
// records or table cells it needs and has the page or window fill itself again, since the shown
// texts, dots and buttons are worked out at that moment and not when a record changes.
class ProgressWindows : public GameFixture {
protected:
    void SetUp() override {
        PrepareProfile("middling");
        EnterLobby();
        // A lobby start can open popups of its own, as the unlock test below shows, and these
        // would otherwise lie among the windows under test.
        UIManager::CloseAllUI();
        kit::Run(0.1f);
    }
    /// The effect that shows on one side, "none" or "several" otherwise.
    static std::string Effect(const BeforeAfterWindow& window, int side) {
        // Both arrays follow the order of kNames, so one index means the same grade on either
        // side.
        const std::array before{window.fx_baise1, window.fx_lanse1, window.fx_zise1, window.fx_chengse1};
        const std::array after{window.fx_baise2, window.fx_lanse2, window.fx_zise2, window.fx_chengse2};
        constexpr std::array kNames{"white", "blue", "purple", "orange"};
        std::string shown = "none";
        // The first lit effect gives its name and any further one turns the result into "several":
        // with white and blue both lit it goes from "white" to "several". A test that expects one
        // grade therefore also fails when an old effect was left on.
        for (std::size_t index = 0; index < 4; ++index)
            if ((side == 1 ? before : after)[index]->IsActiveSelf())
                shown = shown == "none" ? kNames[index] : "several";
        return shown;
    }
    /// Only the listed items are held, the first worn in its slot.
    static void Hold(const std::vector<std::pair<int, int>>& items, bool wearFirst) {
        EquipData& equipment = EquipData::Instance();
        Inventory inventory;
        for (const auto& [id, num] : items) inventory.push_back({.id = id, .num = num});
        // The whole inventory is replaced before the slots are emptied, so nothing from the
        // profile stays worn. Wearing comes last, because the loop would otherwise clear the slot
        // again. The list must not be empty when the first item is to be worn.
        equipment.SetEquip(inventory);
        for (int slot = 1; slot <= 6; ++slot) equipment.SetPosEquip(slot, EquipData::kEmpty);
        if (wearFirst) equipment.WearEquip(items.front().first);
    }
};

TEST_F(ProgressWindows, BeforeAndAfterShowTheGradesOfTheirStages) {
    UserData& user = UserData::Instance();
    // The stage is the one already reached when the window opens. An awakening therefore shows the
    // grade below it on the left: an archer at stage 2 goes from white to blue. A breakthrough or
    // a star leaves the grade alone, so both sides match. Soldier stages begin at 1 and hero
    // stages at 0, which is why a hero at stage 1 shows the same step as a soldier at stage 2.
    const struct {
        const char* window;
        CharacterProfession unit;
        int stage, level;
        const char *before, *after, *gradeBefore, *gradeAfter, *nameBefore;
    } cases[] = {
        {"AwakenWindow", Archer, 2, 40, "white", "blue", "<color=#ffffff>普通</color>", "<color=#13bfff>优秀</color>",
         "<color=#ffffff>弓箭手</color>"},
        {"AwakenWindow", Knight, 4, 90, "purple", "orange", "<color=#ff35fd>史诗</color>",
         "<color=#ffae00>传说</color>", "<color=#ff35fd>骑兵</color>"},
        {"AwakenWindow", LB, 1, 40, "white", "blue", "<color=#ffffff>普通</color>", "<color=#13bfff>优秀</color>",
         "<color=#ffffff>吕小布</color>"},
        {"UpSoldierStageWindow", Warrior, 3, 51, "purple", "purple", "<color=#ff35fd>史诗</color>",
         "<color=#ff35fd>史诗</color>", "<color=#ff35fd>长矛兵</color>"},
        {"UpSoldierStageWindow", DC, 0, 21, "white", "white", "<color=#ffffff>普通</color>",
         "<color=#ffffff>普通</color>", "<color=#ffffff>貂小蝉</color>"},
        {"UpStarWindow", ZhaoYun, 3, 14, "orange", "orange", "<color=#ffae00>传说</color>",
         "<color=#ffae00>传说</color>", "<color=#ffae00>神级赵云</color>"},
    };
    for (const auto& c : cases) {
        const std::string what = fmt::format("{} {} {}", c.window, EnumName(c.unit), c.stage);
        user.SetSoldierLevel(c.unit, c.level);
        // Heroes and soldiers keep their stages in separate records, so the setter has to match
        // the kind.
        if (IsHeroKind(c.unit))
            user.SetHeroStage(c.unit, c.stage);
        else
            user.SetSoldierStage(c.unit, c.stage);
        // Read before the window is filled, because filling a breakthrough window is what raises
        // this daily count.
        const int breakthroughs = RecordManager::GetIntRecord("daytast", "tupodengji", 0);
        UIWindowBase& opened = *UIManager::OpenUIWindow(c.window);
        // The three windows share this base, through which the common texts and effects are
        // checked. The casts below find the actual class, since each has its own InitWindow.
        auto& window = dynamic_cast<BeforeAfterWindow&>(opened);
        if (auto* awaken = dynamic_cast<AwakenWindow*>(&window)) awaken->InitWindow(c.unit);
        if (auto* breakthrough = dynamic_cast<UpSoldierStageWindow*>(&window)) {
            breakthrough->InitWindow(c.unit);
            // Whole division gives the step: level 51 shows 5 on the left and 6 on the right,
            // level 21 shows 2 and 3.
            EXPECT_EQ(breakthrough->stageNum1->GetText(), fmt::format("{}阶", c.level / 10)) << what;
            EXPECT_EQ(breakthrough->stageNum2->GetText(), fmt::format("{}阶", c.level / 10 + 1)) << what;
            EXPECT_EQ(RecordManager::GetIntRecord("daytast", "tupodengji", 0), breakthroughs + 1) << what;
        }
        if (auto* star = dynamic_cast<UpStarWindow*>(&window)) {
            star->InitWindow(c.unit);
            // Level 13 is the second star level: one star before the step to 14, two after it.
            EXPECT_TRUE(star->star1_1->Owner().IsActiveSelf() && !star->star2_1->Owner().IsActiveSelf()) << what;
            EXPECT_TRUE(star->star2_2->Owner().IsActiveSelf() && !star->star3_2->Owner().IsActiveSelf()) << what;
        }
        EXPECT_EQ(Effect(window, 1), c.before) << what;
        EXPECT_EQ(Effect(window, 2), c.after) << what;
        EXPECT_EQ(window.nameStageText1->GetText(), c.gradeBefore) << what;
        EXPECT_EQ(window.nameStageText2->GetText(), c.gradeAfter) << what;
        EXPECT_EQ(window.nameText1->GetText(), c.nameBefore) << what;
        // Several cases use the same window, so it is closed and given a moment to go before the
        // next one opens it again.
        UIManager::CloseUIWindow(window, false);
        kit::Run(0.1f);
    }
}

TEST_F(ProgressWindows, AnAwakeningNamesTheGradeThatUnlocksTheSkillUntilItIsReached) {
    UserData::Instance().SetSoldierStage(Mage, 2);
    auto& window = dynamic_cast<AwakenWindow&>(*UIManager::OpenUIWindow("AwakenWindow"));
    // The shipped mage's skill comes with its second stage; then it is made to wait for the third.
    for (const auto& [unlockStage, note] :
         {std::pair{"2", "<color=#99FF13>（已解锁）</color>"}, {"3", "<color=#E70000>（史诗解锁）</color>"}}) {
        EditTable<DataConfigStage, ConfigStageType>("A14", {{ConfigStageType::UnLockSkillStage, unlockStage}});
        // This makes sure that the edited row A14 is the one the window reads for a mage at stage
        // 2. If it were another row, the second case would check nothing new.
        ASSERT_EQ(GetStageRow(Mage, 2)[ConfigStageType::UnLockSkillStage].Text(), unlockStage);
        // The window stays open and is filled again for each case, so the note must be replaced
        // and not added to.
        window.InitWindow(Mage);
        EXPECT_EQ(window.skillInfoTitle->GetText(), "迟缓火球") << unlockStage;
        EXPECT_EQ(window.skillInfoText->GetText(), std::string("有15%几率使目标减速50%，持续2秒") + note)
            << unlockStage;
    }
}

TEST_F(ProgressWindows, ASoldierRowShowsItsLockItsAwakeningAndTheSuggestedLevel) {
    UserData& user = UserData::Instance();
    // Rows are found by the numeric value of the kind, and at() throws if the page has no row for
    // it.
    const auto row = [](CharacterProfession kind) -> UpSoldierBox& {
        return *Soldier::Instance()->upSoldierBox.at(static_cast<std::size_t>(kind));
    };
    // The rivals' level minus this falls below 1.
    EditTable<DataGameData, GameDataType>("A", {{GameDataType::AddLevel, "10"}});
    PrepareLevel(1);
    for (int kind = 1; kind <= 4; ++kind) RecordManager::SaveRecord("Hero", fmt::format("UnLock_{}", kind), false);
    // There is money for any upgrade, so a missing dot or button comes from the lock and not from
    // the price.
    user.SetDiamond(100'000);
    user.SetCoin(1e12);
    UpSoldierBox& archer = row(Archer);
    archer.InitBox();
    row(Mage).InitBox();
    kit::Run(0.1f);
    EXPECT_EQ(archer.levelText->GetText(), "未解锁");
    EXPECT_EQ(archer.lockBtnText->GetText(), "青铜2解锁");
    EXPECT_TRUE(archer.lockBtn->IsActiveSelf());
    EXPECT_FALSE(archer.upLevelBtn->IsActiveSelf() || archer.upStageBtn->IsActiveSelf());
    EXPECT_FALSE(archer.upLevelBtnText->GetText().empty());
    // A locked archer keeps its dots, which the page ignores; a locked mage shows none.
    EXPECT_TRUE(archer.upStageRed->IsActiveSelf());
    EXPECT_FALSE(archer.GetRedTip());
    EXPECT_FALSE(row(Mage).upStageRed->IsActiveSelf() || row(Mage).upLevelRed->IsActiveSelf());
    // Filling the row at level 1 must not unlock the kind. The same call at level 2 below does,
    // and saves it, so InitBox writes a record as well as showing one.
    EXPECT_FALSE(RecordManager::GetBoolRecord("Hero", "UnLock_1", false));

    PrepareLevel(2);
    archer.InitBox();
    EXPECT_TRUE(RecordManager::GetBoolRecord("Hero", "UnLock_1", false));
    EXPECT_FALSE(archer.lockBtn->IsActiveSelf());
    // The suggested level would fall below 1 after taking off the 10 set above, and it is shown as
    // 1.
    EXPECT_EQ(archer.levelText->GetText(),
              fmt::format("{} <color=#00FF00>(建议等级:1)</color>", user.GetSoldierLevel(Archer)));

    UpSoldierBox& spearmen = row(Warrior);
    const struct {
        int stage, level;
        const char* tip;
    } cases[] = {{2, 59, "60级可觉醒"}, {2, 60, nullptr}, {4, 200, "最厉害了"}};
    for (const auto& c : cases) {
        user.SetSoldierStage(Warrior, c.stage);
        user.SetSoldierLevel(Warrior, c.level);
        spearmen.InitBox();
        EXPECT_EQ(spearmen.tipBtn->IsActiveSelf(), c.tip != nullptr) << c.level;
        EXPECT_EQ(spearmen.upStageBtn->IsActiveSelf(), c.tip == nullptr) << c.level;
        // Comparing a string with a null pointer is not allowed, so the text is checked only where
        // a tip is expected.
        if (c.tip) {
            EXPECT_EQ(spearmen.tipBtnText->GetText(), c.tip) << c.level;
        }
    }
}

TEST_F(ProgressWindows, ANewKindIsAnnouncedOnceAtALobbyStartOnItsUnlockLevel) {
    // Loads the lobby afresh and gives the name on the unlock popup, or "none" when there is no
    // popup. One second is left for it to appear.
    const auto lobbyStart = [this] {
        UIManager::CloseAllUI();
        Scenes::LoadNow("LevelScene");
        kit::Run(1);
        auto* window = dynamic_cast<UnLockSoldierWindow*>(UIManager::GetUI("UnLockSoldierWindow"));
        return window ? window->Name->GetText() : std::string("none");
    };
    // The mage shares the knight's unlock level here.
    using enum GameDataType;
    // The level is read before the table is edited, so the knight's own value is the one given to
    // the mage.
    const int level = DataGameData::Get(UnLockSoldier3).Int();
    EditTable<DataGameData, GameDataType>("A", {{UnLockSoldier4, std::to_string(level)}});
    PrepareLevel(level);
    // Both kinds are marked as not yet announced. Each start then announces one of them, knight
    // before mage, and the third start finds both marked as done.
    for (const int kind : {2, 3}) RecordManager::SaveRecord("Hero", fmt::format("OpenUnLockSoldier_{}", kind), false);
    EXPECT_EQ(lobbyStart(), "骑兵");
    EXPECT_EQ(lobbyStart(), "法师");
    EXPECT_EQ(lobbyStart(), "none");
    // A player who passed the level between two starts never sees the popup.
    PrepareLevel(level + 1);
    // The mage is marked as unannounced once more, so only the level, now one too high, can keep
    // the popup away.
    RecordManager::SaveRecord("Hero", "OpenUnLockSoldier_3", false);
    EXPECT_EQ(lobbyStart(), "none");
}

// The first slot takes items of type 1. Each case rewrites the attack of item 5, sets what is held
// and worn, and refreshes the page, since the dot is worked out in RefreshEquip.
TEST_F(ProgressWindows, ASlotsDotNeedsAStrictlyStrongerItemOfItsType) {
    using enum ConfigEquipType;
    General& page = *General::Instance();
    EquipBtn& slot = *page.EquipBtns.front();
    ASSERT_EQ(slot.equipType, "1");
    // In the first two cases items 2 and 5 have one copy each, so only the attack of item 5
    // decides: 0.12 leaves the dot off and 0.13 lights it. More copies of the worn item alone
    // light nothing, and neither does an item for another slot.
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> items;
        bool worn;
        const char* attackOfA5;
        bool dot;
    } cases[] = {
        {"an equal one", {{2, 1}, {5, 1}}, true, "0.12", false},
        {"a stronger one", {{2, 1}, {5, 1}}, true, "0.13", true},
        {"the worn one alone", {{2, 4}}, true, "0.08", false},
        // With no copy left an item still counts, at its stat for no copies: 0.08 * (1 - 0.1).
        {"no copy, empty slot", {{5, 0}}, false, "0.08", true},
        {"another slot's item", {{13, 2}}, false, "0.08", false},
    };
    for (const auto& c : cases) {
        // The cell is written for every case, so no case inherits the attack set by the one
        // before.
        EditTable<DataConfigEquip, ConfigEquipType>("A5", {{Attack, c.attackOfA5}});
        Hold(c.items, c.worn);
        page.RefreshEquip();
        EXPECT_EQ(slot.red->IsActiveSelf(), c.dot) << c.what;
        EXPECT_EQ(slot.equipID, c.worn ? c.items.front().first : EquipData::kEmpty) << c.what;
    }
}

TEST_F(ProgressWindows, TheDetailOffersAMergeOnlyBelowTheBestQualityAndWithEnoughCopies) {
    auto& window = dynamic_cast<EquipInfoWindow&>(*UIManager::OpenUIWindow("EquipInfoWindow"));
    // Item 3 needs three copies, so two give the disabled button and three the live one. The bar
    // is not capped at the need, hence 7/3. Item 4 offers no merge however many copies there are:
    // five fill its bar and six read "Max".
    const struct {
        int id, num;
        const char* bar;
        const char* button;
    } cases[] = {
        {3, 2, "2/3", "UnUPStageBtn"}, {3, 3, "3/3", "UPStageBtn"}, {4, 5, "5/5", "none"},
        {4, 6, "Max", "none"},         {1, 7, "7/3", "UPStageBtn"},
    };
    for (const auto& c : cases) {
        Hold({{c.id, c.num}}, false);
        window.InitEuiqpInfo(c.id, c.num, false, 1, false);
        const std::string button = window.UPStageBtn->IsActiveSelf()     ? "UPStageBtn"
                                   : window.UnUPStageBtn->IsActiveSelf() ? "UnUPStageBtn"
                                                                         : "none";
        EXPECT_EQ(window.progressText->GetText(), c.bar) << c.id << " " << c.num;
        EXPECT_EQ(button, c.button) << c.id << " " << c.num;
        EXPECT_FALSE(window.ChangeBtn->IsActiveSelf() || window.WearBtn->IsActiveSelf());
    }

    // A balance of exactly the price merges an unworn item into a next item already held; what is worn stays so.
    Hold({{2, 1}, {3, 3}, {4, 1}}, true);
    UserData::Instance().SetDiamond(150);
    window.InitEuiqpInfo(3, 3, false, 1, false);
    window.OnClickUpStage();
    EXPECT_EQ(UserData::Instance().GetDiamond(), 0);
    EXPECT_EQ(EquipData::Instance().GetEquipInfo(3).num, 0);
    EXPECT_EQ(EquipData::Instance().GetEquipInfo(4).num, 2);
    EXPECT_FALSE(EquipData::Instance().GetEquipInfo(4).IsWorn());
    EXPECT_EQ(EquipData::Instance().GetPosEquip(1), 2);
    // After the merge the window turns to the new item, so its bar shows that item's count and
    // need.
    EXPECT_EQ(window.equipID, 4);
    EXPECT_EQ(window.progressText->GetText(), "2/5");
}

TEST_F(ProgressWindows, TheBackpackListsShardsThenItemsByQualityAndSkipsEmptyEntries) {
    UserData& user = UserData::Instance();
    // Shards from the profile would add cells of their own, so all heroes are set to zero before
    // two are given some.
    for (const CharacterProfession hero : kHeroKinds) user.SetHeroDebris(hero, 0);
    user.SetHeroDebris(ZhouYu, 4);
    user.SetHeroDebris(LB, 12);
    // The items are held in mixed order, so the order of the cells must come from sorting. Item 5
    // has no copies and must not show up at all.
    Hold({{13, 2}, {5, 0}, {16, 6}, {3, 1}, {30, 3}}, false);
    auto& backpack = dynamic_cast<EquipWindow&>(*UIManager::OpenUIWindow("EquipWindow"));
    kit::Run(0.1f);
    std::vector<std::string> cells;
    // The children are read in the order in which they are shown. A free place has neither
    // component and adds no line, which is why it is counted separately below.
    for (const Object* cell : backpack.EquipPrefabParTra->Children()) {
        if (const auto* shards = cell->Get<DebrisItem>())
            cells.push_back("shards " + shards->debrisText->GetText());
        else if (const auto* item = cell->Get<GeneralEquipItem>())
            cells.push_back(fmt::format("{} {}{}", item->ID, item->progressText->GetText(),
                                        item->red->IsActiveSelf() ? " due" : ""));
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"shards 12", "shards 4", "16 Max", "3 1/3", "30 3/3 due", "13 2/3"}));
    // Free places fill the three rows in view.
    EXPECT_EQ(backpack.EquipPrefabParTra->Children().size(), 12u);
    EXPECT_FALSE(backpack.noEquipObj->IsActiveSelf());

    // An entry without copies counts as nothing: the list stays empty and the notice for an empty
    // backpack appears, though the inventory has one entry.
    Hold({{5, 0}}, false);
    backpack.InitEquip();
    EXPECT_TRUE(backpack.noEquipObj->IsActiveSelf());
    EXPECT_TRUE(backpack.euipList.empty());
}

TEST_F(ProgressWindows, TheHeroUnlockPopupClosesAMomentAfterItsButton) {
    auto& popup = dynamic_cast<UnLockHeroWindow&>(*UIManager::OpenUIWindow("UnLockHeroWindow"));
    popup.InitHero(DC);
    kit::Run(0.5f);
    // The button starts a closing animation instead of closing at once. The popup must still exist
    // after 0.3 seconds and be gone after 0.5, so code that follows it cannot expect it to vanish
    // in the same frame.
    popup.OnClikCloseAnim();
    kit::Run(0.3f);
    EXPECT_NE(UIManager::GetUI("UnLockHeroWindow"), nullptr);
    kit::Run(0.2f);
    EXPECT_EQ(UIManager::GetUI("UnLockHeroWindow"), nullptr);
}

} // namespace
} // namespace game
