// The advert payouts and the windows they open, in the showroom scene.

#include "app/Launch.h"
#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/profile/EquipData.h"
#include "data/profile/UserData.h"
#include "economy/EconomyRules.h"
#include "economy/RewardManager.h"
#include "economy/RewardWindows.h"
#include "economy/TreasureChestWindow.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "kit/Money.h"
#include "services/ADManager.h"
#include "services/AliyunLog.h"
#include "ui/UIManager.h"

#include "economy/ShowroomFixture.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class Payouts : public ShowroomFixture {
public:
    // Calls the payout handler stored under the type's integer value directly, so a test gets the
    // payout without playing an advert.
    static void PayAdvert(ADType type) { AdvertPayouts::handlers[static_cast<int>(type)](); }
    // The key is built for today, so the count covers one day; an item with no record reads as 0.
    static int UsesToday(const std::string& item) { return RecordManager::GetIntRecord("Chest", TodayKey(item), 0); }
    static bool IsOpen(const std::string& window) { return UIManager::GetUI(window) != nullptr; }
};

TEST_F(Payouts, OnlyTheAdvertEndsThePendingShopItem) {
    GameData& data = GameData::Instance();
    // The pending item's name links a shop button to the advert that pays later. A chest reward
    // given without an advert must neither count a use nor clear the name.
    data.ADChestName = "EarnDiamond_Debris";
    RewardManager::Get().Chest1Reward();
    EXPECT_EQ(UsesToday("EarnDiamond_Debris"), 0);
    EXPECT_EQ(data.ADChestName, "EarnDiamond_Debris");

    // Summed over heroes 5 to 9, so the check holds whichever of them the two shards go to.
    const auto shards = [] {
        int total = 0;
        for (int hero = 5; hero <= 9; ++hero)
            total += UserData::Instance().GetHeroDebris(static_cast<CharacterProfession>(hero));
        return total;
    };
    const int before = shards();
    PayAdvert(ADType::ADDebris);
    EXPECT_EQ(UsesToday("EarnDiamond_Debris"), 1);
    EXPECT_EQ(shards(), before + 2);
    EXPECT_TRUE(data.ADChestName.empty());

    // The lobby's mystery-chest button leaves no name, but its advert is that chest's.
    PayAdvert(ADType::ADChest3);
    EXPECT_EQ(UsesToday("EarnDiamond_Chest3"), 1);
    kit::Run(0.2f);
}

TEST_F(Payouts, TheDiamondAdvertDrawsFiftyToNinetyNine) {
    int lowest = 100, highest = 0;
    // Fixed seeds make the 400 draws the same on each run, so the check for both ends cannot fail
    // by chance.
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        Random::Seed(seed);
        const int before = UserData::Instance().GetDiamond();
        // Made anew before each payout, so it holds this draw alone; the amount reported under
        // ShopAdGem must equal what the balance gained.
        const kit::MoneyLog money;
        RewardManager::Get().ADDiamond();
        const int paid = UserData::Instance().GetDiamond() - before;
        ASSERT_EQ(money.Paid(OutputWay::ShopAdGem, kit::Money::Diamonds), paid) << "seed " << seed;
        lowest = std::min(lowest, paid);
        highest = std::max(highest, paid);
    }
    // 400 draws of 50 values reach both ends.
    EXPECT_EQ(lowest, 50);
    EXPECT_EQ(highest, 99);
}

TEST_F(Payouts, SigninPaysOnceADayAndTheAdvertTwice) {
    GameData& data = GameData::Instance();
    data.m_Signintype = 1;
    data.m_SigninNum = 30;
    const int before = UserData::Instance().GetDiamond();
    PayAdvert(ADType::ADSigninDay);
    // The sign-in reward is 30 diamonds here, and the advert doubles it to 60.
    EXPECT_EQ(UserData::Instance().GetDiamond(), before + 60);
    // A late advert or a second tap on the same day.
    RewardManager::Get().ADSigninDay(1);
    PayAdvert(ADType::ADSigninDay);
    EXPECT_EQ(UserData::Instance().GetDiamond(), before + 60);
    // Three payout calls were made, yet the day count rises by one, because the later two find
    // today already signed.
    EXPECT_EQ(RecordManager::GetIntRecord("SigninDdy", "Day", 0), 1);
    EXPECT_TRUE(UserData::Instance().GetTodySignin());
}

TEST_F(Payouts, BoughtStaminaCostsThreeHundredDiamondsForFiftyAndLogsFiftyLessTheStaminaHeld) {
    UserData& user = UserData::Instance();
    struct Case {
        int stamina, diamonds;
        int staminaAfter, diamondsAfter;
        std::string logged; ///< the action log's amount; empty where nothing is bought
    };
    // The third case shows the cap: 80 + 50 stops at 100, while the full 300 diamonds are taken
    // and the log says 50 - 80 = -30. The last case is one diamond short, so nothing changes and
    // nothing is logged.
    for (const Case& c : {Case{0, 300, 50, 0, "strnum:50|"}, Case{30, 1000, 80, 700, "strnum:20|"},
                          Case{80, 300, 100, 0, "strnum:-30|"}, Case{10, 299, 10, 299, ""}}) {
        user.SetCurLife(c.stamina);
        user.SetDiamond(c.diamonds);
        // Cleared after the balances are set and before the purchase, so a line left by an earlier
        // case cannot pass for this one's.
        AliyunLog::Instance().lastLine.clear();
        Open<AddLifeWindow>().UseGoldAddLife();
        EXPECT_EQ(user.GetCurLife(), c.staminaAfter) << c.stamina;
        EXPECT_EQ(user.GetDiamond(), c.diamondsAfter) << c.stamina;
        if (c.logged.empty())
            EXPECT_EQ(AliyunLog::Instance().lastLine, "");
        else
            EXPECT_THAT(AliyunLog::Instance().lastLine,
                        testing::StartsWith("logtype:strengthlog|strstate:gem|strtype:add|" + c.logged));
        UIManager::CloseAllUI();
        kit::Run(0.1f);
    }
}

TEST_F(Payouts, ARewardOnTopOfAClosingRewardIsShownAndPaid) {
    const int before = UserData::Instance().GetDiamond();
    RewardWindow::Open().InitReward(1, 0, 30, OutputWay::Default);
    kit::Run(0.1f);
    RewardWindow* first = UIManager::GetUI<RewardWindow>();
    ASSERT_NE(first, nullptr);
    first->OnClickReward();
    // No time runs between the click and this call, so the first reward is still closing. Open
    // hands back the same window, and the end of that closing must not take the second reward away
    // with it.
    RewardWindow& second = RewardWindow::Open();
    EXPECT_EQ(&second, first);
    second.InitReward(1, 0, 20, OutputWay::Default);
    kit::Run(1);
    // Both rewards, 30 + 20, are paid before the second one is clicked; the click below only has
    // to close the window.
    EXPECT_EQ(UserData::Instance().GetDiamond(), before + 50);
    EXPECT_TRUE(IsOpen("RewardWindow"));
    second.OnClickReward();
    kit::Run(1);
    EXPECT_FALSE(IsOpen("RewardWindow"));
}

TEST_F(Payouts, EachChestKindThrowsItsOwnCardsAndTheGuidesChestAlwaysTheSame) {
    UserData& user = UserData::Instance();
    const double perMinute = user.GetOfflineMinutesCoin();
    // With a rate of zero the gold checks below would pass even if no gold were paid.
    ASSERT_GT(perMinute, 0);
    const auto shards = [&user](int hero) { return user.GetHeroDebris(static_cast<CharacterProfession>(hero)); };
    const auto allShards = [&shards] {
        int total = 0;
        for (int hero = 5; hero <= 9; ++hero) total += shards(hero);
        return total;
    };
    // Adds up the entries' counts, so a second piece of an item already held still raises the
    // total.
    const auto items = [] {
        int total = 0;
        for (const EquipEntry& entry : EquipData::Instance().GetBackpackEquip()) total += entry.num;
        return total;
    };
    struct Case {
        ChestTyep kind;
        // Saved as the guide's record: false stands for a chest opened while the guide is still
        // running.
        bool guided;
        std::array<int, 3> cards; ///< 1 equipment, 2 gold, 3 shards
        int goldMinutes;
    };
    for (const Case& c : {Case{ChestTyep::Chest1, true, {1, 1, 2}, 15}, Case{ChestTyep::Chest2, true, {1, 1, 2}, 30},
                          Case{ChestTyep::Chest3, true, {1, 2, 3}, 45}, Case{ChestTyep::Chest1, false, {1, 1, 3}, 0}}) {
        const std::string name = EnumName(c.kind) + (c.guided ? "" : " during the guide");
        RecordManager::SaveRecord("Guid", "isGuidByLevelScen", c.guided);
        const double gold = user.GetCoin();
        // Everything is counted before the chest opens, because opening it already pays.
        const int shardsBefore = allShards(), luBu = shards(6), itemsBefore = items(),
                  axes = EquipData::Instance().GetEquipInfo(2).num;
        UIManager::OpenTreasureChest(c.kind);
        // All three cards are saved as the chest opens, before any is shown.
        kit::Run(0.1f);
        RecordManager::CleanCache();
        EXPECT_DOUBLE_EQ(user.GetCoin() - gold, perMinute * c.goldMinutes) << name;
        EXPECT_EQ(items() - itemsBefore, static_cast<int>(std::ranges::count(c.cards, 1))) << name;
        kit::Run(5);
        TreasureChestWindow* window = TreasureChestWindow::Instance();
        ASSERT_NE(window, nullptr);
        // The cards are looked at only after the throwing has ended; five seconds must be enough
        // for that.
        ASSERT_TRUE(window->playEnd) << name;
        for (std::size_t i = 0; i < 3; ++i) {
            const Ref<Object>& card = i == 0 ? window->card1 : i == 1 ? window->card2 : window->card3;
            ASSERT_TRUE(card) << name;
            const auto& face = card->Require<TreasuretChesCard>();
            // Just one of the three faces may show on a card, the one for its expected kind.
            EXPECT_EQ(face.equip->IsActiveSelf(), c.cards[i] == 1) << name << " card " << i + 1;
            EXPECT_EQ(face.gold->IsActiveSelf(), c.cards[i] == 2) << name << " card " << i + 1;
            EXPECT_EQ(face.hero->IsActiveSelf(), c.cards[i] == 3) << name << " card " << i + 1;
        }
        const int equipmentCards = static_cast<int>(std::ranges::count(c.cards, 1));
        // The same amounts as right after the opening: showing the cards must not pay them a
        // second time.
        EXPECT_DOUBLE_EQ(user.GetCoin() - gold, perMinute * c.goldMinutes) << name;
        EXPECT_EQ(items() - itemsBefore, equipmentCards) << name;
        EXPECT_EQ(allShards() - shardsBefore, std::ranges::count(c.cards, 3) * 2) << name;
        if (!c.guided) {
            // The guide's chest is fixed: both equipment cards are item 2, and the shard card
            // gives two shards of hero 6.
            EXPECT_EQ(EquipData::Instance().GetEquipInfo(2).num - axes, 2);
            EXPECT_EQ(shards(6) - luBu, 2);
        }
        // Chest3 offers its replay for diamonds, the other kinds offer theirs for an advert.
        EXPECT_TRUE(window->videoBtn->IsActiveSelf() == (c.kind != ChestTyep::Chest3)) << name;
        EXPECT_TRUE(window->buyBtn->IsActiveSelf() == (c.kind == ChestTyep::Chest3)) << name;
        window->OnClickCloseChest();
        kit::Run(1.5f);
        EXPECT_FALSE(IsOpen("TreasureChestWindow")) << name;
    }
}

TEST_F(Payouts, AMysteryReplayTakesTwoHundredDiamondsAndNoFewer) {
    // One diamond short of the price, then exactly the price, which leaves 0.
    for (const auto& [diamonds, replayed] : {std::pair{199, false}, {200, true}}) {
        UIManager::CloseAllUI();
        kit::Run(0.5f);
        UserData::Instance().SetDiamond(diamonds);
        UIManager::OpenTreasureChest(ChestTyep::Chest3);
        kit::Run(5);
        // Read after the chest has opened, since that opening is counted too; only the replay can
        // then add one more.
        const int opened = RecordManager::GetIntRecord("daytast", "kaixiangzi", 0);
        TreasureChestWindow::Instance()->OnClickBuyChest();
        kit::Run(1);
        EXPECT_EQ(UserData::Instance().GetDiamond(), replayed ? 0 : diamonds) << diamonds;
        EXPECT_EQ(RecordManager::GetIntRecord("daytast", "kaixiangzi", 0), opened + (replayed ? 1 : 0)) << diamonds;
    }
}

TEST_F(Payouts, AChestThatIsEndingTakesNoReplay) {
    UserData::Instance().SetDiamond(500);
    UIManager::OpenTreasureChest(ChestTyep::Chest3);
    kit::Run(5);
    TreasureChestWindow* window = TreasureChestWindow::Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->playEnd);
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "kaixiangzi", 0), 1);
    window->OnClickCloseChest();
    // The first close click has begun the ending, so this purchase must be ignored: the 500
    // diamonds stay. A further close click changes nothing either.
    window->OnClickBuyChest();
    window->OnClickCloseChest();
    kit::Run(1.5f);
    EXPECT_EQ(UserData::Instance().GetDiamond(), 500);
    EXPECT_FALSE(IsOpen("TreasureChestWindow"));

    // A replay bought at the end opens the chest again and counts another opening.
    UIManager::OpenTreasureChest(ChestTyep::Chest3);
    kit::Run(5);
    const int axes = EquipData::Instance().GetEquipInfo(2).num;
    window->OnClickBuyChest();
    // The replay's cards (the guide's: two axes) are saved with its price.
    RecordManager::CleanCache();
    EXPECT_EQ(EquipData::Instance().GetEquipInfo(2).num - axes, 2);
    kit::Run(1);
    // One replay was paid for in the whole test: 500 - 200 = 300.
    EXPECT_EQ(UserData::Instance().GetDiamond(), 300);
    // Two openings and one replay make 3; the purchase refused during the ending is not among
    // them.
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "kaixiangzi", 0), 3);
}

} // namespace
} // namespace game
