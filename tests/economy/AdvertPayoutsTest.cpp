// Every purpose of a rewarded advert, watched in the lobby, pays exactly what its rule says: the amount under its own
// way, and the balance after the claim.

#include "app/GameFixture.h"
#include "core/CountDown.h"
#include "core/CountDownTimerManager.h"
#include "core/persistence/RecordManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/tables/Tables.h"
#include "economy/RewardWindows.h"
#include "economy/TierRewards.h"
#include "economy/TimedGifts.h"
#include "engine/platform/Device.h"
#include "kit/Money.h"
#include "lobby/LevelSceneBtn.h"
#include "match/GameEndWindow.h"
#include "services/ADManager.h"
#include "services/NativeMessages.h"

#include <set>

namespace game {
namespace {

using enum ADType;
using kit::Money;

/// What a payout may change, taken before and after it.
struct Balances {
    double gold = 0;
    int diamonds = 0;
    int stamina = 0;
    int shards = 0;

    static Balances Now() {
        const UserData& user = UserData::Instance();
        Balances now{user.GetCoin(), user.GetDiamond(), user.GetCurLife(), 0};
        for (const CharacterProfession hero : kHeroKinds) now.shards += user.GetHeroDebris(hero);
        return now;
    }
};

struct AllAdverts : GameFixture {
    static int Day(const std::string& record, const std::string& stem) {
        return RecordManager::GetIntRecord(record, stem + UserData::Instance().GetDay(), 0);
    }
    static bool IsOpen(const std::string& window) { return UIManager::GetUI(window) != nullptr; }

    /// The offline income of a minute for a profile whose units all stand at level 1 with 典韦 chosen: the level-up
    /// prices, each its table's base at level 1, of the five soldier kinds and the hero, over 60.
    static double MinuteGold() {
        double sum = DataHeroConfig::Row(static_cast<int>(CharacterProfession::DW))[HeroConfigType::Gold].Float();
        for (const CharacterProfession kind : kSoldierKinds) {
            EXPECT_EQ(UserData::Instance().GetSoldierLevel(kind), 1);
            sum += DataSoldiersConfig::Row(static_cast<int>(kind))[SoldiersConfigType::Gold].Float();
        }
        return sum / 60;
    }

    /// The chest openings counted for the daily task before the advert.
    int kaixiangzi = 0;
};

/// A gold payout of `amount` by `way`: announced under that way, and in the balance once the fly-in is over.
void ExpectGold(const kit::MoneyLog& money, const Balances& before, OutputWay way, double amount) {
    EXPECT_EQ(money.Paid(way, Money::Gold), static_cast<long long>(amount)) << EnumName(way);
    EXPECT_NEAR(Balances::Now().gold - before.gold, amount, 1e-6) << EnumName(way);
}

void ExpectDiamonds(const kit::MoneyLog& money, const Balances& before, OutputWay way, int amount) {
    EXPECT_EQ(money.Paid(way, Money::Diamonds), amount) << EnumName(way);
    EXPECT_EQ(Balances::Now().diamonds - before.diamonds, amount) << EnumName(way);
}

TEST_F(AllAdverts, EveryAdvertPaysItsOwnAmount) {
    EnterLobby();
    GameData& data = GameData::Instance();
    ASSERT_TRUE(data.initGameTime);
    UserData& user = UserData::Instance();
    const double minute = MinuteGold();
    // Past the lobby's guide, whose chests always throw the same cards.
    RecordManager::SaveRecord("Guid", "isGuidByLevelScen", true);
    const auto closeAll = [] {
        UIManager::CloseAllUI();
        kit::Run(0.5f);
    };

    struct Case {
        ADType type;
        std::function<void()> prepare;
        std::function<void(const kit::MoneyLog&, const Balances&)> check;
        /// Seconds the payout takes to show; the chest openings take longest.
        float wait = 2.5f;
    };
    // A chest's three cards: two equipment and gold of 15 or 30 minutes of income for the wooden and gold chests, one
    // equipment, 45 minutes of gold and 2 shards for the mystery chest. Each opening counts once for the daily task.
    const auto chest = [&](ADType type, OutputWay way, double minutes, int items) {
        return Case{type, closeAll,
                    [=, this](const kit::MoneyLog& money, const Balances& before) {
                        EXPECT_TRUE(IsOpen("TreasureChestWindow"));
                        ExpectGold(money, before, way, minutes * minute);
                        EXPECT_EQ(money.Given(way), items) << EnumName(type);
                        EXPECT_EQ(RecordManager::GetIntRecord("daytast", "kaixiangzi", 0), kaixiangzi + 1);
                    },
                    6};
    };
    const auto gate = [&](ADType type) {
        return Case{type, closeAll, [type](const kit::MoneyLog& money, const Balances&) {
                        EXPECT_TRUE(IsOpen("UpSoldierStageWindow")) << EnumName(type);
                        EXPECT_TRUE(money.PayingWays().empty()) << EnumName(type);
                    }};
    };
    // The advert claim of daily task n pays 30 diamonds and 60 activity points, three times the plain claim.
    const auto task = [&](ADType type) {
        const int n = static_cast<int>(type) - static_cast<int>(Addeat);
        const std::string key = "tast" + std::to_string(n);
        return Case{type,
                    [key] {
                        RecordManager::SaveRecord("daytast", key, 1);
                        RecordManager::SaveRecord("daytast", "nengliang", 40);
                    },
                    [key](const kit::MoneyLog& money, const Balances& before) {
                        ExpectDiamonds(money, before, OutputWay::DayTask, 30);
                        EXPECT_EQ(RecordManager::GetIntRecord("daytast", key, 0), 2);
                        EXPECT_EQ(RecordManager::GetIntRecord("daytast", "nengliang", 0), 100);
                    }};
    };
    const auto replay = [&](ADType type, ChestTyep kind, OutputWay way, double minutes) {
        return Case{type,
                    [kind, closeAll] {
                        closeAll();
                        UIManager::OpenTreasureChest(kind);
                        kit::Run(5);
                    },
                    [=, this](const kit::MoneyLog& money, const Balances& before) {
                        ExpectGold(money, before, way, minutes * minute);
                        EXPECT_EQ(RecordManager::GetIntRecord("daytast", "kaixiangzi", 0), kaixiangzi + 1);
                    },
                    6};
    };
    int stageLevel = 2;
    while (DataConfigLevelG::Row(stageLevel)[ConfigLevelGType::Type].Int() != 1) ++stageLevel;
    const int stageDiamonds = DataConfigLevelG::Row(stageLevel)[ConfigLevelGType::Num].Int();
    std::vector<Case> cases{
        chest(ADChest1, OutputWay::ADChest1, 15, 2),
        chest(ADChest2, OutputWay::ADChest2, 30, 2),
        chest(ADChest3, OutputWay::ADChest3, 45, 3),
        // Two hours come off the mystery chest's countdown.
        {ADChest3AddSpeed,
         [] { CountDownTimerManager::Instance().AddCountDownTimer(LevelSceneBtn::Instance()->chestName, 4 * 3600); },
         [](const kit::MoneyLog&, const Balances&) {
             const int left = CountDownTimerManager::Instance()
                                  .GetCountDownTimer(LevelSceneBtn::Instance()->chestName)
                                  ->GetCurrentTime();
             EXPECT_LE(left, 2 * 3600);
             EXPECT_GE(left, 2 * 3600 - 5);
         }},
        // The shop's diamond advert draws 50 to 99; the payouts tests look at the draw over many seeds.
        {ADDiamond, closeAll,
         [](const kit::MoneyLog& money, const Balances& before) {
             const long long paid = money.Paid(OutputWay::ShopAdGem, Money::Diamonds);
             EXPECT_GE(paid, 50);
             EXPECT_LE(paid, 99);
             EXPECT_EQ(Balances::Now().diamonds - before.diamonds, paid);
         }},
        // The gold pack: four hours of offline income.
        {ADBuyGold, [] {},
         [&](const kit::MoneyLog& money, const Balances& before) {
             ExpectGold(money, before, OutputWay::ShopAdCoin, 4 * 60 * minute);
         }},
        {ADDebris, closeAll,
         [](const kit::MoneyLog& money, const Balances& before) {
             EXPECT_EQ(money.Given(OutputWay::ShopAdDebris), 2);
             EXPECT_EQ(Balances::Now().shards - before.shards, 2);
         }},
        gate(ADUnlockSoldier1),
        gate(ADUnlockSoldier2),
        gate(ADUnlockSoldier3),
        gate(ADUnlockSoldier4),
        gate(ADUnlockSoldier5),
        gate(ADUnlockHero),
        // The result window's advert hands twice the match gold to the lobby, which pays it on arrival.
        {ADWin,
         [closeAll] {
             closeAll();
             auto& window = Open<GameEndWindow>("GameEndWindow");
             window.InitGameEnd(3);
             kit::Run(2);
             window.addGold = 100;
         },
         [](const kit::MoneyLog& money, const Balances& before) {
             ExpectGold(money, before, OutputWay::BattleFinish, 200);
         },
         4},
        // 5 stamina, and one more of the day's ten stamina adverts counted.
        {ADLife, [&] { user.SetCurLife(50); },
         [&, adverts = Day("Life", "AddLifeNum_")](const kit::MoneyLog&, const Balances&) {
             EXPECT_EQ(user.GetCurLife(), 55);
             EXPECT_EQ(Day("Life", "AddLifeNum_"), adverts + 1);
         }},
        // An hour away pays 60 minutes of income, doubled by the advert.
        {ADOffline, [&] { data.OfflineTime = 3600; },
         [&](const kit::MoneyLog& money, const Balances& before) {
             ExpectGold(money, before, OutputWay::Offline, 2 * 60 * minute);
             EXPECT_EQ(data.OfflineTime, 0);
         }},
        replay(ADChest1Replay, ChestTyep::Chest1, OutputWay::ADChest1, 15),
        replay(ADChest2Replay, ChestTyep::Chest2, OutputWay::ADChest2, 30),
        // A tier reward of diamonds, doubled.
        {UnLockStage,
         [&, closeAll] {
             closeAll();
             user.SetScore(40);
             UIManager::OpenUIWindow<UpStageWindow>()->InitStageWindow(stageLevel);
             kit::Run(0.5f);
         },
         [&](const kit::MoneyLog& money, const Balances& before) {
             ExpectDiamonds(money, before, OutputWay::UpStageReward, 2 * stageDiamonds);
         }},
        // The day's sign-in, doubled, and one more day signed.
        {ADSigninDay,
         [&] {
             data.m_Signintype = 1;
             data.m_SigninNum = 30;
         },
         [&, days = RecordManager::GetIntRecord("SigninDdy", "Day", 0)](const kit::MoneyLog& money,
                                                                        const Balances& before) {
             ExpectDiamonds(money, before, OutputWay::SignIn, 60);
             EXPECT_EQ(RecordManager::GetIntRecord("SigninDdy", "Day", 0), days + 1);
             EXPECT_TRUE(user.GetTodySignin());
         }},
        {RandomTeam, [] {},
         [](const kit::MoneyLog& money, const Balances&) {
             EXPECT_TRUE(
                 RecordManager::GetBoolRecord("BattleInfo", "GetResetHero_" + UserData::Instance().GetDay(), false));
             EXPECT_TRUE(money.PayingWays().empty());
         }},
        // The day's challenge attempts start again, and one more refill is counted.
        {AddBattleNum, [] { RecordManager::SaveRecord("BattleInfo", "BattleNum_" + UserData::Instance().GetDay(), 3); },
         [](const kit::MoneyLog&, const Balances&) {
             EXPECT_EQ(Day("BattleInfo", "BattleNum_"), 0);
             EXPECT_EQ(Day("BattleInfo", "AddBattleNum_"), 1);
         }},
        // The meal, doubled: 50 diamonds and 100 stamina, which stops at the cap of 100.
        {Addeat, [&] { user.SetCurLife(10); },
         [&](const kit::MoneyLog& money, const Balances& before) {
             ExpectDiamonds(money, before, OutputWay::AdEat, 50);
             EXPECT_EQ(user.GetCurLife(), 100);
         }},
        task(TaskDouble1),
        task(TaskDouble2),
        task(TaskDouble3),
        task(TaskDouble4),
        task(TaskDouble5),
        task(TaskDouble6),
    };
    // The failure window's advert needs a match behind it; the unopened-windows tests pay it through this dispatch.
    std::set<ADType> paid{ADFail};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        c.prepare();
        kaixiangzi = RecordManager::GetIntRecord("daytast", "kaixiangzi", 0);
        const Balances before = Balances::Now();
        const kit::MoneyLog money;
        ASSERT_TRUE(ADManager::Get().ShowRewardVideoAD(c.type));
        kit::Run(c.wait);
        c.check(money, before);
        EXPECT_EQ(ADManager::Get().adType, None);
        paid.insert(c.type);
    }
    for (int value = 1; value < kADTypeCount; ++value)
        EXPECT_TRUE(paid.contains(static_cast<ADType>(value)))
            << "no case for " << EnumName(static_cast<ADType>(value));
    EXPECT_EQ(paid.size(), 30u);
    EXPECT_TRUE(AdvertPayouts::handlers[static_cast<int>(ADFail)]);
}

// On a phone the advert answers well after the tap. The offline window stays, with its plain claim, until the advert is
// on the screen: through a failed advert, one that never answers, and a second tap that the click lock refuses.
TEST_F(AllAdverts, AnAdvertButtonClosesItsWindowOnlyOnceTheAdvertShows) {
    Device::SetIdentity(Platform::Android);
    EnterLobby();
    GameData& data = GameData::Instance();
    const double minute = MinuteGold();
    for (const AdvertAnswer answer : {AdvertAnswer::fail, AdvertAnswer::none, AdvertAnswer::watch}) {
        SCOPED_TRACE(EnumName(answer));
        JavaStandIn::SetAdvertAnswer(answer);
        UIManager::CloseAllUI();
        kit::Run(6);
        data.OfflineTime = 3600;
        auto& offline = Open<OfflineRewardWindow>("OfflineRewardWindow");
        const Balances before = Balances::Now();
        const kit::MoneyLog money;
        offline.OnClickVideotOfflineReward();
        offline.OnClickVideotOfflineReward();
        kit::Run(2);
        if (answer == AdvertAnswer::watch) {
            EXPECT_FALSE(IsOpen("OfflineRewardWindow"));
            ExpectGold(money, before, OutputWay::Offline, 2 * 60 * minute);
            continue;
        }
        ASSERT_TRUE(IsOpen("OfflineRewardWindow"));
        offline.OnClickGetOfflineReward();
        kit::Run(3);
        ExpectGold(money, before, OutputWay::Offline, 60 * minute);
    }
    // The meal's double, the same button on another window.
    JavaStandIn::SetAdvertAnswer(AdvertAnswer::none);
    UIManager::CloseAllUI();
    kit::Run(6);
    Open<EatWindow>("EatWindow").UseVideoAddLife();
    kit::Run(1);
    EXPECT_TRUE(IsOpen("EatWindow"));
}

} // namespace
} // namespace game
