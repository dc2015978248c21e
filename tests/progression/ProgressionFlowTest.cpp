// Raising units in the lobby, from a prepared profile, through the pages' own handlers.

#include "app/Launch.h"
#include "battle/TeamManager.h"
#include "core/CountDownTimerManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/SoldierMgr.h"
#include "data/profile/EquipData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "economy/RewardWindows.h"
#include "engine/base/Console.h"
#include "engine/gui/Box.h"
#include "engine/gui/Toggle.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "kit/Kit.h"
#include "kit/Money.h"
#include "lobby/LevelScene.h"
#include "lobby/MainScene.h"
#include "match/GameView.h"
#include "playtest/Profiles.h"
#include "progression/Equipment.h"
#include "progression/HeroPage.h"
#include "progression/HeroTabs.h"
#include "progression/HeroWindows.h"
#include "progression/ProgressionRules.h"
#include "progression/SkillPanel.h"
#include "progression/SoldierPage.h"
#include "progression/SoldierWindows.h"
#include "services/ADManager.h"
#include "ui/UIManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace game {
namespace {

using enum CharacterProfession;
// One frame at sixty per second, used where a test waits for a scene or sends single pointer
// events.
constexpr float kFrame = 1.f / 60;

// The constructor only sets the clock and installs the game. Each test enters the lobby itself,
// because the profile and level have to be chosen before the game starts. From there the tests
// call the pages' handlers directly and read the result from the records, the balance and the
// widgets.
class Progression : public testing::Test {
protected:
    Progression() {
        // A simulated clock makes the gate countdowns independent of the machine's time and lets a
        // test skip ahead in them.
        Clock::Simulate({2026, 12, 18, 10, 0, 0});
        InstallGame();
    }
    ~Progression() override { World::Clear(); }

    // Writes the profile, and a level if one above zero is given, before the game starts, then
    // goes from the main scene to the lobby as a player would. GoogleTest's fatal assertions need
    // a function that returns void, so this cannot be done in the constructor.
    void EnterLobby(std::string_view profile, int level = 0) {
        PrepareProfile(profile);
        if (level > 0) PrepareLevel(level);
        StartGame();
        kit::Run(0.2f);
        MainScene::Instance()->togobtn->SetOn(true);
        // The lobby loads over several frames. The loop ends as soon as it is there and gives up
        // after ten simulated seconds, so that a failed load ends in the assertion below and not
        // in an endless wait.
        for (float t = 0; t < 10 && !LevelScene::Instance(); t += kFrame) World::RunFrame(kFrame);
        ASSERT_TRUE(LevelScene::Instance());
        kit::Run(1);
        // The tests count windows and look them up by name, so any popup the lobby opened by
        // itself is closed first.
        UIManager::CloseAllUI();
        kit::Run(0.1f);
    }
    static UpSoldierBox& Row(CharacterProfession kind) {
        return *Soldier::Instance()->upSoldierBox.at(static_cast<std::size_t>(kind));
    }
    /// The kind's row, shown again with the kind at `level`.
    static UpSoldierBox& RowAt(CharacterProfession kind, int level) {
        // The level is written before the row is filled, because the row shows the record as it
        // was at its last InitBox.
        UserData::Instance().SetSoldierLevel(kind, level);
        UpSoldierBox& row = Row(kind);
        row.InitBox();
        return row;
    }
    /// Every record file as it stands on disk.
    static std::map<std::string, std::string> Records() {
        // A map keyed by file name makes two snapshots comparable with ==, whatever order the
        // folder lists its files in.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Folders::Data() + "/Record")) {
            std::ifstream file(entry.path());
            std::stringstream text;
            // Copying an empty file this way only sets the fail bit of the text stream, and the
            // result is still an empty string.
            text << file.rdbuf();
            files[entry.path().filename().string()] = text.str();
        }
        return files;
    }
};

// Each case tries one purchase that cannot be paid for and compares the record files from before
// and after, so a price taken halfway, a raised level or a counted daily task would all show as a
// difference.
TEST_F(Progression, TooLittleGoldDiamondsOrShardsChangesNoRecord) {
    EnterLobby("middling");
    UserData& user = UserData::Instance();
    General& heroes = *General::Instance();
    user.SetCoin(10);
    user.SetDiamond(5);
    // Nine is one short of the ten shards that unlock a hero.
    for (const CharacterProfession hero : kHeroKinds) user.SetHeroDebris(hero, 9);
    heroes.InitHero();
    kit::Run(0.1f);
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Case> cases{
        {"soldier level", [] { Row(Archer).OnClickUpLevel(); }},
        {"soldier awakening",
         [] {
             // A price of 250 is put on the button, far above the five diamonds held, so that the
             // refusal does not depend on what the row last showed.
             Row(Archer).upStageBtnTex->SetText("250");
             Row(Archer).OcClickUpStage();
         }},
        {"hero level", [&] { heroes.OnClickUpHero(); }},
        {"hero star",
         [&] {
             heroes.UpStarDiamondText->SetText("60");
             heroes.OnClickUpstar();
         }},
        {"hero awakening", [&] { heroes.OnClickUpStage(); }},
        {"hero unlock",
         [&] {
             heroes.nowSelcetHero = ZhouYu;
             heroes.OnClickSummon();
         }},
        {"merge",
         [] {
             auto& window = *UIManager::OpenUIWindow<EquipInfoWindow>();
             // The window is told of three copies, enough for a merge, so the diamonds are what is
             // lacking.
             window.InitEuiqpInfo(2, 3, false, 1, false);
             window.OnClickUpStage();
             UIManager::CloseUIWindow(window, false);
         }},
        {"skill",
         [] {
             SkillItem& item = *Skill::Instance()->skillList.front();
             item.Init(1);
             item.OnBuyBtnClick();
         }},
    };
    for (const Case& c : cases) {
        // The snapshot is taken anew for each case, so a purchase that wrongly went through is
        // reported once and does not fail the cases after it.
        const auto before = Records();
        c.act();
        // A short run lets anything the handler put off to a later frame happen before the files
        // are compared.
        kit::Run(0.1f);
        EXPECT_EQ(Records(), before) << c.what;
    }
}

// Each purchase on the unit pages costs its price, under its own way, and takes exactly that from the balance.
TEST_F(Progression, EachPurchaseCostsItsPrice) {
    EnterLobby("middling");
    UserData& user = UserData::Instance();
    General& heroes = *General::Instance();
    // A level-up from level L costs ((L x 0.1 + 0.9) x base) x L of the kind's table base, in single precision.
    const auto levelPrice = [](float base, int level) {
        const auto l = static_cast<float>(level);
        return static_cast<double>(((l * 0.1f + 0.9f) * base) * l);
    };
    const float archerBase = DataSoldiersConfig::Row(static_cast<int>(Archer))[SoldiersConfigType::Gold].Float();
    const float dwBase = DataHeroConfig::Row(static_cast<int>(DW))[HeroConfigType::Gold].Float();
    // A star-up is offered at the level of an UpStar row and costs its diamonds.
    const auto starRow = DataUpStar::Row("A1");
    const int starLevel = starRow[UpStarType::UnLockLevel].Int();
    // The level and the chosen hero are set before InitHero, which fills the page, and with it the
    // price and buttons, from both.
    const auto showHero = [&](CharacterProfession hero, int level) {
        user.SetSoldierLevel(hero, level);
        heroes.nowSelcetHero = hero;
        heroes.InitHero();
    };
    // Each case checks a purchase in two independent ways: spent reads the money log under one
    // ConsumeWay, and balance reads the player's own count. prepare brings the unit or window into
    // a state where the purchase is on offer, and act is the single handler call that is measured.
    struct Case {
        const char* what;
        std::function<void()> prepare, act;
        std::function<double(const kit::MoneyLog&)> spent;
        std::function<double()> balance;
        double price;
    };
    const auto gold = [&] { return user.GetCoin(); };
    const auto diamonds = [&] { return static_cast<double>(user.GetDiamond()); };
    // Gives back a function that reads one hero's shards. The hero is captured by value because
    // the parameter is gone by the time the function is called.
    const auto shards = [&](CharacterProfession hero) {
        return std::function<double()>([&user, hero] { return user.GetHeroDebris(hero); });
    };
    // The prices are worked out once, while this list is built, and so before any prepare has run.
    // A case whose price depends on the player's state, such as the soldier awakening with its
    // current stage, relies on the earlier cases leaving that state alone.
    const std::vector<Case> cases{
        {"soldier level 12", [] { RowAt(Archer, 12); }, [] { Row(Archer).OnClickUpLevel(); },
         [](const kit::MoneyLog& m) { return m.Spent(ConsumeWay::SoliderUp, kit::Money::Gold); }, gold,
         levelPrice(archerBase, 12)},
        {"hero level 12", [&] { showHero(DW, 12); }, [&] { heroes.OnClickUpHero(); },
         [](const kit::MoneyLog& m) { return m.Spent(ConsumeWay::GeneralUp, kit::Money::Gold); }, gold,
         levelPrice(dwBase, 12)},
        {"hero star", [&] { showHero(DW, starLevel); }, [&] { heroes.OnClickUpstar(); },
         [](const kit::MoneyLog& m) { return m.Spent(ConsumeWay::GeneralSatr, kit::Money::Diamonds); }, diamonds,
         starRow[UpStarType::Diamond].Float()},
        // Awakening from stage 0 takes the shards of the hero's first stage row; it opens at level 40.
        {"hero awakening",
         [&] {
             // Shards and stage are set before showHero, which refreshes the page, so the page
             // offers the awakening from stage 0.
             user.SetHeroDebris(DW, 100);
             user.SetHeroStage(DW, 0);
             showHero(DW, 40);
         },
         [&] { heroes.OnClickUpStage(); }, [](const kit::MoneyLog& m) { return m.Taken(ConsumeWay::GeneralAwake); },
         shards(DW), DataHeroStage::Row("A_5_1")[HeroStageType::Debris].Float()},
        // A hero is unlocked with ten shards.
        {"hero unlock",
         [&] {
             // The hero is locked again and given 25 shards, more than the ten needed, so that
             // taking all of them would be noticed: 15 must remain.
             user.SetHeroUnlock(ZhouYu, 0);
             user.SetHeroDebris(ZhouYu, 25);
             heroes.nowSelcetHero = ZhouYu;
             heroes.InitHero();
         },
         [&] { heroes.OnClickSummon(); }, [](const kit::MoneyLog& m) { return m.Taken(ConsumeWay::GeneralUnLock); },
         shards(ZhouYu), 10},
        // A soldier kind awakens from its stage for the diamonds of its stage row.
        {"soldier awakening", [] { RowAt(Archer, 30); }, [] { Row(Archer).OcClickUpStage(); },
         [](const kit::MoneyLog& m) { return m.Spent(ConsumeWay::SoliderWake, kit::Money::Diamonds); }, diamonds,
         FindStageRow(Archer, UserData::Instance().GetSoldierStage(Archer)).value()[ConfigStageType::Debris].Float()},
        // A team skill costs the diamonds of its table row: 疾跑, the first on sale.
        {"team skill",
         [] {
             UserData::Instance().SetSkillUnlock(1, 0);
             Skill::Instance()->skillList.front()->Init(1);
         },
         [] { Skill::Instance()->skillList.front()->OnBuyBtnClick(); },
         [](const kit::MoneyLog& m) { return m.Spent(ConsumeWay::SkillItem, kit::Money::Diamonds); }, diamonds,
         DataConfigSkillInfo::Row(1)[ConfigSkillInfoType::UnlockCondition].Float()},
        // Three copies of an item merge into the next quality for the diamonds of its row.
        {"merge",
         [] {
             // Three copies are added to whatever the profile holds, so the merge is always
             // possible. The handler is then called on this same open window, found again by its
             // name.
             EquipData::Instance().AddEquip(2, 3, OutputWay::Default);
             UIManager::OpenUIWindow<EquipInfoWindow>()->InitEuiqpInfo(2, 3, false, 1, false);
         },
         [] { dynamic_cast<EquipInfoWindow&>(*UIManager::GetUI("EquipInfoWindow")).OnClickUpStage(); },
         [](const kit::MoneyLog& m) { return m.Spent(ConsumeWay::EquipUpStage, kit::Money::Diamonds); }, diamonds,
         DataConfigEquip::Row(2)[ConfigEquipType::LevelUpDiamond].Float()},
        // 50 stamina for 300 diamonds.
        {"stamina",
         [] {
             // Starting at 20 makes the result of the purchase plain: 20 + 50 = 70, which is
             // checked after the act.
             UserData::Instance().SetCurLife(20);
             UIManager::OpenUIWindow<AddLifeWindow>();
         },
         [] { dynamic_cast<AddLifeWindow&>(*UIManager::GetUI("AddLifeWindow")).UseGoldAddLife(); },
         [](const kit::MoneyLog& m) { return m.Spent(ConsumeWay::AddLife, kit::Money::Diamonds); }, diamonds, 300},
    };
    for (const Case& c : cases) {
        // Every case starts with full balances, so none depends on what the earlier ones spent.
        user.SetCoin(1e9);
        user.SetDiamond(100000);
        c.prepare();
        kit::Run(0.1f);
        // The log is created after prepare and right before the act, so that setting up the
        // balances, shards and items is not mistaken for the purchase.
        const kit::MoneyLog money;
        const double before = c.balance();
        c.act();
        // The log holds whole amounts while the balance falls by the exact price: a price of 252.5
        // would be logged as 252 and still take 252.5. That is why only this line rounds down.
        EXPECT_DOUBLE_EQ(c.spent(money), std::floor(c.price)) << c.what;
        EXPECT_NEAR(before - c.balance(), c.price, 1e-6) << c.what;
        // what is a plain character pointer, so one side is made a string to compare the text and
        // not the addresses.
        if (c.what == std::string("stamina")) {
            EXPECT_EQ(user.GetCurLife(), 70);
        }
        // Some purchases open a window to show their result, which must not lie over the page in
        // the next case.
        UIManager::CloseAllUI();
        kit::Run(0.1f);
    }
}

// Level 10 is a gate: the level-up button gives way to a locked one, and level 11 comes from a
// countdown instead of gold.
TEST_F(Progression, ALevelUpOntoAGateStartsTheCountdownOnTheNextStep) {
    EnterLobby("middling");
    UserData& user = UserData::Instance();
    UpSoldierBox& row = RowAt(Knight, 9);
    row.OnClickUpLevel();
    EXPECT_EQ(user.GetSoldierLevel(Knight), 10);
    EXPECT_FALSE(row.upLevelBtn->IsActiveSelf());
    EXPECT_TRUE(row.lockLevelBtn->IsActiveSelf());
    // The handler itself starts no timer. It appears once the world has run on, so code that looks
    // for it right after the level-up finds none.
    EXPECT_FALSE(CountDownTimerManager::Instance().GetCountDownTimer("Soldier_Knight_1"));
    kit::Run(0.1f);
    ASSERT_TRUE(CountDownTimerManager::Instance().GetCountDownTimer("Soldier_Knight_1"));
    // One second more than the table's waiting time puts the clock clearly past the end. The level
    // is then granted within the next frames without a click.
    Clock::Advance(DataGameData::Get(GameDataType::SoldierLevelTime_10).Int() + 1);
    kit::Run(0.1f);
    EXPECT_EQ(user.GetSoldierLevel(Knight), 11);
    EXPECT_TRUE(row.upLevelBtn->IsActiveSelf());
}

TEST_F(Progression, TheGateAdvertWaitsForTheServersTimeAndListensAgainWhenTheServiceIsFree) {
    EnterLobby("middling");
    UserData& user = UserData::Instance();
    // Level 20 is a gate, so the row offers the advert that skips the countdown.
    UpSoldierBox& row = RowAt(Warrior, 20);
    // Before the time service has answered, no breakthrough is counted and no level granted.
    GameData::Instance().initGameTime = false;
    row.OnClickUpLevelAD();
    kit::Run(0.1f);
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "tupodengji", 0), 0);
    EXPECT_EQ(user.GetSoldierLevel(Warrior), 20);
    EXPECT_EQ(UIManager::GetUI("UpSoldierStageWindow"), nullptr);

    GameData::Instance().initGameTime = true;
    // Nor before the gate's countdown has started.
    RowAt(Warrior, 40);
    row.OnClickUpLevelAD();
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "tupodengji", 0), 0);
    // Back at the first gate, the short run below gives its countdown time to start, which the
    // advert needs.
    RowAt(Warrior, 20);
    kit::Run(0.1f);
    // An advert that the service refuses leaves the button able to ask again once the service is free.
    ADManager::Get().isClickAdBtn = true;
    row.OnClickUpLevelAD();
    // The click has set the row's own flag, and it stays set while the service is busy. The row
    // clears it in a later frame once the service is free; without that the button would remain
    // dead after one refusal.
    EXPECT_TRUE(row.dianji);
    ADManager::Get().isClickAdBtn = false;
    kit::Run(0.1f);
    EXPECT_FALSE(row.dianji);
    row.OnClickUpLevelAD();
    kit::Run(0.1f);
    EXPECT_EQ(user.GetSoldierLevel(Warrior), 21);
    // Three clicks came to nothing and one worked, so exactly one breakthrough is counted.
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "tupodengji", 0), 1);
}

// Level 50 is an ordinary gate with a countdown. At the level of an UpStar row the star button
// replaces both the countdown and the level-up button, and paying for the star also raises the
// level by one.
TEST_F(Progression, AStarLevelTakesThePlaceOfTheLevelUp) {
    EnterLobby("middling");
    UserData& user = UserData::Instance();
    General& heroes = *General::Instance();
    const int starLevel = DataUpStar::Row(10)[UpStarType::UnLockLevel].Int();
    user.SetSoldierLevel(DW, 50);
    heroes.nowSelcetHero = DW;
    heroes.InitHero();
    EXPECT_TRUE(heroes.unLevelTimeBtn->IsActiveSelf());
    user.SetSoldierLevel(DW, starLevel);
    heroes.InitHero();
    kit::Run(0.1f);
    EXPECT_TRUE(heroes.UpStarBtn->IsActiveSelf());
    EXPECT_FALSE(heroes.unLevelTimeBtn->IsActiveSelf());
    EXPECT_FALSE(heroes.upLevelBtn->IsActiveSelf());
    // The balance is read just before the click, so the check does not rely on what the profile
    // holds.
    const int diamonds = user.GetDiamond();
    heroes.OnClickUpstar();
    EXPECT_EQ(user.GetSoldierLevel(DW), starLevel + 1);
    EXPECT_EQ(user.GetDiamond(), diamonds - DataUpStar::Row(10)[UpStarType::Diamond].Int());
    EXPECT_NE(UIManager::GetUI("UpStarWindow"), nullptr);
}

TEST_F(Progression, AHeroAwakensWithShardsAndKeepsItsNewSkill) {
    EnterLobby("middling", 50);
    UserData& user = UserData::Instance();
    General& heroes = *General::Instance();
    heroes.nowSelcetHero = DW;
    user.SetHeroDebris(DW, 100);
    // The hero stands at stage 1 here, and the level must be high enough to leave it. The
    // assertion stops the test if the prepared profile no longer gives that.
    ASSERT_GE(user.GetSoldierLevel(DW), HeroAwakenLevel(1));
    EXPECT_TRUE(heroes.heroStageBtn->IsActiveSelf());
    heroes.OnClickUpStage();
    EXPECT_EQ(user.GetHeroStage(DW), 2);
    // The expected cost uses the stage before the awakening, 1, as the record already says 2 by
    // now.
    EXPECT_EQ(user.GetHeroDebris(DW), 100 - HeroAwakenShards(DW, 1));
    auto* window = UIManager::GetUI<AwakenWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->nameStageText1->GetText(), "<color=#13bfff>优秀</color>");
    EXPECT_EQ(window->nameStageText2->GetText(), "<color=#ff35fd>史诗</color>");
    // The window shows the same fighting figure on both sides, as only the grade differs.
    EXPECT_EQ(window->fcText1->GetText(), window->fcText2->GetText());
    // The new stage opens this skill on the page at once, without the test filling the page again.
    EXPECT_FALSE(heroes.heroSkillItem_30->lockObj->IsActiveSelf());
}

// The counterpart to merging an unworn item, where the slots stay as they were: here the worn item
// is the one merged, so its slot has to pass to the next item.
TEST_F(Progression, MergingAWornItemWearsTheNextInItsSlot) {
    EnterLobby("middling");
    EquipData& equipment = EquipData::Instance();
    const int worn = equipment.GetPosEquip(1);
    ASSERT_NE(worn, EquipData::kEmpty);
    const auto row = DataConfigEquip::Row(worn);
    const int next = row[ConfigEquipType::NextID].Int();
    const int need = row[ConfigEquipType::LevelUpEquip].Int();
    // The needed copies come on top of those already held, so some of the worn item are left after
    // the merge. It must still come off, which shows that wearing follows the merge and not the
    // remaining count.
    equipment.AddEquip(worn, need, OutputWay::Default);
    // Counted after the addition, since this number is both given to the window and used for the
    // expected remainder.
    const int copies = equipment.GetEquipInfo(worn).num;
    auto& window = *UIManager::OpenUIWindow<EquipInfoWindow>();
    window.InitEuiqpInfo(worn, copies, false, 1, false);
    ASSERT_TRUE(window.UPStageBtn->IsActiveSelf());
    window.OnClickUpStage();
    EXPECT_EQ(equipment.GetEquipInfo(worn).num, copies - need);
    EXPECT_FALSE(equipment.GetEquipInfo(worn).IsWorn());
    EXPECT_TRUE(equipment.GetEquipInfo(next).IsWorn());
    EXPECT_EQ(equipment.GetPosEquip(1), next);
    EXPECT_EQ(window.equipID, next);
    EXPECT_TRUE(window.upStageFX->IsActiveSelf());
}

TEST_F(Progression, TheWearListHoldsTheSlotsItemsWithCopiesAndMarksTheWornOne) {
    EnterLobby("middling");
    EquipData& equipment = EquipData::Instance();
    const int worn = equipment.GetPosEquip(2);
    auto& list = *UIManager::OpenUIWindow<EquipWearWindow>();
    list.InitEquip(0, "2");
    kit::Run(0.1f);
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(list.euipList.empty());
    for (const Ref<EquipWearInfoItem>& item : list.euipList) {
        EXPECT_EQ(DataConfigEquip::Row(item->equipID)[ConfigEquipType::Type].Int(), 2);
        // The two buttons exclude each other: the worn item gets the confirming one and every
        // other item the one for changing.
        EXPECT_EQ(item->okBtn->IsActiveSelf(), item->equipID == worn);
        EXPECT_EQ(item->changeBtn->IsActiveSelf(), item->equipID != worn);
    }
    EXPECT_FALSE(list.noEquipObj->IsActiveSelf());
}

// The profile has two skills in place. A third goes straight into the free place at index 2. With
// no place left, using a fourth opens the placing view, and tapping a place there replaces the
// skill in it.
TEST_F(Progression, TeamSkillsFillTheSlotsInOrderThenAskWhereToGo) {
    EnterLobby("middling");
    Skill& page = *Skill::Instance();
    UserData& user = UserData::Instance();
    user.SetDiamond(10'000);
    EXPECT_EQ(page.nowSelectCount, 2);
    EXPECT_EQ(page.skillNum->GetText(), "2/9");
    // The skill is looked up by its key, so the test does not depend on the order of the list.
    SkillItem* sprint = nullptr;
    for (const Ref<SkillItem>& item : page.skillList)
        if (item->skillInfoKey == 1) sprint = item.Get();
    ASSERT_TRUE(sprint);
    sprint->OnBuyBtnClick();
    sprint->OnUseBtnClick();
    // Places count from zero, so the third skill sits at 2.
    EXPECT_EQ(user.GetSkillByPos(2), 1);
    // A skill in use leaves the list of skills to choose from.
    EXPECT_FALSE(sprint->Owner().IsActiveSelf());
    SkillItem* arrows = nullptr;
    for (const Ref<SkillItem>& item : page.skillList)
        if (item->skillInfoKey == 4) arrows = item.Get();
    ASSERT_TRUE(arrows);
    arrows->OnBuyBtnClick();
    arrows->OnUseBtnClick();
    EXPECT_TRUE(page.selectSkillObj->IsActiveSelf());
    // The icon to drag rests at its home, wholly inside the placing view, and goes back there from a drop that misses.
    Box& icon = page.selectSkillItem->Owner().Require<Box>();
    const Rect view = page.selectSkillObj->Require<Box>().ScreenRect(), rest = icon.ScreenRect();
    EXPECT_EQ(icon.AnchoredPosition(), Vec2(0, -250));
    // The icon must lie inside the view on all four sides, as part of it would otherwise be out of
    // sight or out of reach for the finger.
    EXPECT_TRUE(rest.x >= view.x && rest.Max().x <= view.Max().x && rest.y >= view.y && rest.Max().y <= view.Max().y);
    icon.SetAnchoredPosition({200, 0});
    // An empty event stands for a drop that hits no place, after the icon was moved away by hand.
    page.selectSkillItem->OnEndDrag({});
    EXPECT_EQ(icon.AnchoredPosition(), Vec2(0, -250));
    page.topSkillList[1]->OnClickSkill();
    // The tapped place now holds skill 4 in exchange for the one it had.
    EXPECT_EQ(user.GetSkillByPos(1), 4);
    EXPECT_FALSE(page.selectSkillObj->IsActiveSelf());
    // This text counts the skills owned, not those in place: two more were bought, so 2 becomes 4,
    // though the last one only replaced another.
    EXPECT_EQ(page.skillNum->GetText(), "4/9");
}

} // namespace
} // namespace game

namespace game {
namespace {

// Each handler is called twice with no frame between, as a quick double tap might do. Three
// windows must be open at the end, not six.
TEST_F(Progression, ASecondTapOnAWindowAlreadyOnTopDoesNothingMore) {
    EnterLobby("middling");
    General& heroes = *General::Instance();
    EquipBtn& slot = *heroes.EquipBtns.front();
    // The slot must hold an item, as the test is about the window that shows one.
    ASSERT_NE(slot.equipID, EquipData::kEmpty);
    slot.OnClickEquip();
    slot.OnClickEquip();
    Skill::Instance()->skillList.front()->OnClickSkillInfo();
    Skill::Instance()->skillList.front()->OnClickSkillInfo();
    heroes.OnClickEquip();
    heroes.OnClickEquip();
    kit::Run(0.5f);
    EXPECT_EQ(UIManager::GetNormalUICount(), 3);
}

} // namespace
} // namespace game

namespace game {
namespace {

// Follows the choices made in the lobby into a match: the hero confirmed on the hero page must
// lead the player's team, and each skill in place must have its button.
TEST_F(Progression, TheChosenHeroAndTheEquippedSkillsGoIntoTheMatch) {
    EnterLobby("middling");
    General& heroes = *General::Instance();
    heroes.SelectHero(1, true);
    // Selecting only shows the hero on the page; this confirms the choice for the match.
    heroes.OnClickSelectHero();
    UserData::Instance().SetDiamond(1000);
    SkillItem* sprint = nullptr;
    for (const Ref<SkillItem>& item : Skill::Instance()->skillList)
        if (item->skillInfoKey == 1) sprint = item.Get();
    ASSERT_TRUE(sprint);
    sprint->OnBuyBtnClick();
    sprint->OnUseBtnClick();

    Scenes::LoadNow("GameScene");
    kit::Run(1);
    // front() on an empty list is undefined, so the test stops here if the match has no team.
    ASSERT_FALSE(GameData::Instance().allTeam.empty());
    const Ref<Character>& hero = GameData::Instance().allTeam.front()->heroCharacter;
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->profession, LB);
    int buttons = 0;
    // An active button adds one and an inactive one nothing. The two skills of the profile and the
    // one bought here make three.
    for (const Object* button : GameView::Instance->skillObjParent->Children()) buttons += button->IsActiveSelf();
    EXPECT_EQ(buttons, 3);
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(Progression, ChangingALifeItemChangesTheHerosLifeInTheMatch) {
    EnterLobby("middling");
    // Loads a match and reads the most life the hero can have, or 0 if there is no hero. It leaves
    // the match loaded, so the lobby has to be loaded again before its windows are used.
    const auto heroLife = [] {
        Scenes::LoadNow("GameScene");
        kit::Run(0.5f);
        const Ref<Character>& hero = GameData::Instance().allTeam.front()->heroCharacter;
        return hero ? hero->GetMaxLife() : 0.f;
    };
    const float before = heroLife();
    Scenes::LoadNow("LevelScene");
    kit::Run(0.5f);
    const int worn = EquipData::Instance().GetPosEquip(2);
    auto& list = *UIManager::OpenUIWindow<EquipWearWindow>();
    list.InitEquip(0, "2");
    // An item with an offset of zero might leave the life as it was and prove nothing, so one is
    // chosen that is clearly stronger or weaker than the worn one.
    const auto other = std::ranges::find_if(list.euipList, [worn](const Ref<EquipWearInfoItem>& item) {
        return item->equipID != worn && item->fightingNumOffset != 0;
    });
    ASSERT_NE(other, list.euipList.end());
    // Read before the change, because the offset compares the item with the worn one, and that is
    // about to be this very item.
    const bool stronger = (*other)->fightingNumOffset > 0;
    (*other)->OnClickChangeEquip();
    EXPECT_EQ(EquipData::Instance().GetPosEquip(2), (*other)->equipID);
    const float after = heroLife();
    // Rules out the 0 that heroLife gives for a missing hero.
    EXPECT_GT(before, 0);
    EXPECT_EQ(after > before, stronger);
    // Needed beside the line above: with a weaker item, an unchanged life would satisfy that one
    // too.
    EXPECT_NE(after, before);
}

TEST_F(Progression, TheShownHerosPlateIsLitAndTheChoosersGuideLetsOnlyItsTargetThrough) {
    EnterLobby("middling");
    General& page = *General::Instance();
    page.SelectHero(2, false);
    ASSERT_EQ(page.heroImageList.size(), 5u);
    // Exactly one plate, the one at index 2, uses the lit picture at index 1 of selectImage; the
    // other four use the one at index 0.
    for (std::size_t index = 0; index < 5; ++index)
        EXPECT_EQ(page.heroImageList[index]->GetPicture()->Path(), page.selectImage[index == 2 ? 1 : 0]) << index;

    // Sends a real press and release through the input, in separate frames. Calling a handler
    // would go past the mask, and the mask is what this test is about.
    const auto tap = [](const Object& object) {
        const Vec2 point = object.Require<Box>().ScreenRect().Center();
        for (const auto kind : {PointerInput::Kind::Down, PointerInput::Kind::Up}) {
            Input::Push(PointerInput{kind, point});
            kit::Run(kFrame);
        }
        kit::Run(0.2f);
    };
    // Marks the guide as not yet done, so opening the chooser starts it.
    RecordManager::SaveRecord("Guid", "isGuidByLevelScen", false);
    auto& chooser = *UIManager::OpenUIWindow<HeroWindow>();
    chooser.Init(1, 1);
    kit::Run(0.5f);
    // The guide starts the chooser's carousel on the second hero; every page it turns to reaches the hero page too.
    EXPECT_EQ(chooser.nowSelcetHero, LB);
    chooser.scorellView->ChangePage(3, false, false);
    EXPECT_EQ(chooser.nowSelcetHero, ZhaoYun);
    EXPECT_EQ(page.nowSelcetHero, ZhaoYun);
    ASSERT_TRUE(chooser.guideMask->IsActiveSelf());
    // The first tap on the mask moves the guide on to the step that shows its close button.
    tap(*chooser.guideMask);
    ASSERT_TRUE(chooser.closeBntMak->IsActiveSelf());
    // Only the ringed close button answers through the mask; the hero tabs beneath it do not.
    const CharacterProfession shown = chooser.nowSelcetHero;
    // Both taps land on widgets covered by the mask. The hero must stay the same and the window
    // open; only the guide's own button, tapped last, closes it.
    tap(*chooser.chooseBtn);
    tap(*chooser.SelectHeroParent->Children().front());
    EXPECT_EQ(chooser.nowSelcetHero, shown);
    EXPECT_NE(UIManager::GetUI("HeroWindow"), nullptr);
    tap(*chooser.closeBntMak);
    EXPECT_EQ(UIManager::GetUI("HeroWindow"), nullptr);
}

} // namespace
} // namespace game
