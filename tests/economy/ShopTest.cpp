// The shop page in the lobby, through its items' own handlers.

#include "economy/Shop.h"
#include "app/GameFixture.h"
#include "core/CountDownTimerManager.h"
#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "economy/EconomyRules.h"
#include "engine/base/Console.h"
#include "engine/gui/Text.h"
#include "engine/platform/Clock.h"
#include "kit/Money.h"
#include "lobby/LevelScene.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The helpers look up the shop item, the record and the countdown afresh on each call, so a test
// may use them before and after windows open and close without keeping a pointer of its own.
class ShopPage : public GameFixture {
protected:
    ShopPage() {}
    static ShopChest3Item& Mystery() { return *Shop::Instance()->shopChest3Item; }
    // Reads the record under today's key, with 0 when nothing is stored. The diamond opening at
    // the end of the first test leaves this number at 4, so it counts advert openings only.
    static int Opens() { return RecordManager::GetIntRecord("Chest", TodayKey("EarnDiamond_Chest3"), 0); }
    static std::shared_ptr<CountDown> Countdown() {
        return CountDownTimerManager::Instance().GetCountDownTimer("EarnDiamond_Chest3");
    }
    static std::string LobbyTip() { return LevelScene::Instance()->tipText->GetText(); }
    /// Which of the mystery chest's offers shows: the advert, the wait with its speed-up, or diamonds.
    static std::string Offer() {
        // The first active button decides, in the order advert, wait, diamonds. The name "none"
        // keeps a page with no offer apart from the other three when a check fails.
        const ShopChest3Item& item = Mystery();
        if (item.videoBtn->IsActiveSelf()) return "advert";
        if (item.VideoBoxAddSpeedBtn->IsActiveSelf()) return "wait";
        return item.diamondBtn->IsActiveSelf() ? "diamonds" : "none";
    }
    // Lets the opening play for six seconds before every window is shut, then runs half a second
    // more so the page is settled when the caller reads it.
    void CloseChest() {
        kit::Run(6);
        UIManager::CloseAllUI();
        kit::Run(0.5f);
    }
};

TEST_F(ShopPage, FourMysteryAdvertsADayLeaveOnlyTheDiamondOfferAndDiamondsUseNoAdvert) {
    EnterLobby();
    kit::Run(0.2f);
    ASSERT_TRUE(Shop::Instance());
    EXPECT_EQ(Offer(), "advert");
    for (int open = 1; open <= 4; ++open) {
        Mystery().OnClickOpenChestByVideo();
        CloseChest();
        EXPECT_EQ(Opens(), open);
        // The fourth opening is left out because it leads to no wait: the day's adverts are used
        // up, and the checks after the loop take over.
        if (open < 4) {
            EXPECT_EQ(Offer(), "wait") << open;
            // The label is compared with the countdown's own text, with no time run between the
            // two readings, so they cannot differ by a second.
            EXPECT_EQ(Mystery().nextVideoText->GetText(), Countdown()->GetCurrentTimeHMS() + "后免费");
            // Four hours pass.
            Countdown()->PlayEnd();
            // Ending the countdown does not by itself show that the page has changed; a short run
            // lets the item pick up the new state before the offer is read.
            kit::Run(0.1f);
            EXPECT_EQ(Offer(), "advert") << open;
        }
    }
    EXPECT_EQ(Offer(), "diamonds");
    // With the adverts gone the label counts to midnight instead of to the end of the four hours.
    EXPECT_EQ(Mystery().nextVideoText->GetText(), TimeToMidnight() + "后免费");
    // Even once its four hours have passed, until midnight.
    Countdown()->PlayEnd();
    kit::Run(0.1f);
    EXPECT_EQ(Offer(), "diamonds");

    // The price is 200, so 199 is the largest balance that must be refused: a tip appears, no
    // window opens and nothing is taken.
    UserData::Instance().SetDiamond(199);
    Mystery().OnClickOpenChestByDiamond();
    kit::Run(0.5f);
    EXPECT_EQ(LobbyTip(), "钻石不足");
    EXPECT_EQ(UIManager::GetUI("TreasureChestWindow"), nullptr);
    EXPECT_EQ(UserData::Instance().GetDiamond(), 199);

    // Ended once more before the purchase, so the time left that is checked at the end can only
    // come from a countdown started by the diamond opening.
    Countdown()->PlayEnd();
    UserData::Instance().SetDiamond(200);
    Mystery().OnClickOpenChestByDiamond();
    kit::Run(0.5f);
    EXPECT_NE(UIManager::GetUI("TreasureChestWindow"), nullptr);
    EXPECT_EQ(UserData::Instance().GetDiamond(), 0);
    CloseChest();
    EXPECT_EQ(UserData::Instance().GetDiamond(), 0);
    EXPECT_EQ(Opens(), 4);
    // Four hours are 14400 seconds. The few seconds run since the opening fit easily in the 400
    // allowed here.
    EXPECT_GT(Countdown()->GetCurrentTime(), 14000);
}

// The second pack sells four hours of offline income for 60 diamonds, the third ten hours for 100; one diamond short
// buys nothing.
TEST_F(ShopPage, AGoldPackForDiamondsCostsItsWholePriceAndPaysItsHours) {
    EnterLobby();
    kit::Run(0.2f);
    UserData& user = UserData::Instance();
    // Gold income for one minute, the unit of the packs' worth: four hours pay 240 times this. At
    // zero the gold checks would pass for a pack that pays nothing, hence the assertion.
    const double minute = user.GetOfflineMinutesCoin();
    ASSERT_GT(minute, 0);
    const struct {
        std::size_t slot;
        GoldItemType type;
        int price;
        double hours;
    } cases[] = {{1, GoldItemType::Gold2, 60, 4}, {2, GoldItemType::Gold3, 100, 10}};
    for (const auto& c : cases) {
        ShopGoldItem& pack = *Shop::Instance()->shopGoldItemList.at(c.slot);
        // Ties the position in the list to the expected pack, so a reordered list stops here and
        // is not reported as a wrong price.
        ASSERT_EQ(pack.itemType, c.type);
        const double gold = user.GetCoin();
        user.SetDiamond(c.price - 1);
        pack.OnClickBuyGold();
        kit::Run(3);
        EXPECT_EQ(LobbyTip(), "钻石不足") << c.price;
        EXPECT_EQ(user.GetDiamond(), c.price - 1);
        EXPECT_DOUBLE_EQ(user.GetCoin(), gold);

        // The whole price is enough.
        user.SetDiamond(c.price);
        // Begun after the refused click and before the paid one, so it is compared with a single
        // purchase.
        const kit::MoneyLog money;
        pack.OnClickBuyGold();
        kit::Run(3);
        EXPECT_EQ(user.GetDiamond(), 0) << c.price;
        EXPECT_EQ(money.Spent(ConsumeWay::ShopCoin, kit::Money::Diamonds), c.price);
        // The log holds whole gold, so the fraction is cut off here, while the balance below keeps
        // it and is compared within 0.01.
        EXPECT_EQ(money.Paid(OutputWay::ShopCoin, kit::Money::Gold), static_cast<long long>(c.hours * 60 * minute));
        EXPECT_NEAR(user.GetCoin() - gold, c.hours * 60 * minute, 0.01) << c.price;
    }
}

// After their free opening the wooden chest takes ten adverts a day and the gold chest five; diamonds and shards take
// five, the advert gold pack two. Then each item waits for midnight behind its mask.
TEST_F(ShopPage, EachAdvertItemTakesItsAdvertsADayAndThenWaitsForMidnight) {
    EnterLobby();
    kit::Run(0.2f);
    ASSERT_TRUE(Shop::Instance());
    const auto item = [](ChestTyep kind) -> ShopChestItem& {
        for (ShopChestItem* found : Shop::Instance()->Owner().GetAllInChildren<ShopChestItem>())
            if (found->chestType == kind) return *found;
        throw std::logic_error("no such shop item");
    };
    ShopGoldItem& pack = *Shop::Instance()->shopGoldItemList.at(0);
    ASSERT_EQ(pack.itemType, GoldItemType::Gold1);
    struct Case {
        const char* name;
        std::function<void()> free, advert;
        std::function<const Text&()> label;
        std::function<bool()> masked;
        int limit;
    };
    // The closures capture the item in the scene through the reference, not a local copy, so they
    // outlive this call and stay usable while the shop page exists.
    const auto chest = [&](const char* name, ChestTyep kind, int limit, bool free) {
        ShopChestItem& shown = item(kind);
        return Case{name,
                    free ? std::function<void()>([&shown] { shown.OnClickOpenFreeChest(); }) : nullptr,
                    [&shown] { shown.OnClickOpenVideoChest(); },
                    [&shown]() -> const Text& { return *shown.numText; },
                    [&shown] { return shown.msakObj->IsActiveSelf(); },
                    limit};
    };
    const Case cases[] = {
        chest("wooden chest", ChestTyep::Chest1, 10, true),
        chest("gold chest", ChestTyep::Chest2, 5, true),
        chest("diamonds", ChestTyep::Diamond, 5, false),
        chest("shards", ChestTyep::Debris, 5, false),
        {"gold pack", nullptr, [&pack] { pack.OnClickBuyGold(); }, [&pack]() -> const Text& { return *pack.numText; },
         [&pack] { return pack.maskObj->IsActiveSelf(); }, 2},
    };
    // Ends whichever of the five countdowns exist; a name without one is skipped, so the same call
    // serves every case. The run afterwards lets the items refresh.
    const auto endCooldowns = [] {
        for (const char* name : {"EarnDiamond_Chest1", "EarnDiamond_Chest2", "EarnDiamond_Diamond",
                                 "EarnDiamond_Debris", "ShopGoldItemGold1"})
            if (const auto countdown = CountDownTimerManager::Instance().GetCountDownTimer(name)) countdown->PlayEnd();
        kit::Run(1.1f);
    };
    for (const Case& c : cases) {
        // A case without a free opening was built from nullptr, which makes an empty function that
        // tests as false.
        if (c.free) {
            c.free();
            CloseChest();
        }
        endCooldowns();
        const std::string used = fmt::format("剩余次数：0/{}", c.limit);
        int adverts = 0;
        // The second condition stops an item that never runs out: with a limit of 2 the loop ends
        // at the third advert, and the count check below fails instead of the test hanging.
        while (c.label().GetText() != used && adverts <= c.limit) {
            EXPECT_EQ(c.label().GetText(), fmt::format("剩余次数：{}/{}", c.limit - adverts, c.limit)) << c.name;
            EXPECT_FALSE(c.masked()) << c.name;
            c.advert();
            CloseChest();
            endCooldowns();
            ++adverts;
        }
        EXPECT_EQ(adverts, c.limit) << c.name;
        EXPECT_TRUE(c.masked()) << c.name;
    }
}

TEST(ShopRules, TheTimeToMidnightCountsDownToTheNextDay) {
    struct Case {
        int hour, minute, second;
        const char* left;
    };
    // The clock is set before each reading. At 23:59:30 thirty seconds remain, and one second
    // after midnight almost the whole day does, so both ends of the day are covered.
    for (const Case& c : {Case{23, 59, 30, "00:00:30"}, Case{0, 0, 1, "23:59:59"}, Case{10, 0, 0, "14:00:00"}}) {
        Clock::Simulate({2026, 12, 18, c.hour, c.minute, c.second});
        EXPECT_EQ(TimeToMidnight(), c.left) << c.hour << ":" << c.minute << ":" << c.second;
    }
}

} // namespace
} // namespace game
