// Currency that flies in: saved at the claim, shown arriving.

#include "app/GameFixture.h"
#include "core/NumberHelper.h"
#include "core/persistence/RecordManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/profile/ProfileEvents.h"
#include "economy/DaytastWindow.h"
#include "economy/RewardManager.h"
#include "economy/RewardWindows.h"
#include "economy/Shop.h"
#include "economy/TierRewards.h"
#include "economy/TimedGifts.h"
#include "engine/platform/Presence.h"
#include "lobby/LevelSceneFX.h"
#include "match/GameEndWindow.h"
#include "services/ADManager.h"

#include <fmt/format.h>
#include <functional>
#include <gmock/gmock.h>
#include <sstream>

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The lobby with the analytics of every gain written down.
class FlyIn : public GameFixture {
protected:
    FlyIn() {
        ProfileEvents::obtainMoney.Add(this, [this](OutputWay way, int amount, const std::string& label) {
            gains.push_back(fmt::format("{} {} {}", EnumName(way), amount, label));
        });
        ProfileEvents::moneyFlowEvent.Add(
            this, [this](const std::string& currency, const std::string& balance, const std::string& amount,
                         const std::string&) { flows.push_back(fmt::format("{} {} {}", currency, balance, amount)); });
    }
    ~FlyIn() override {
        ProfileEvents::obtainMoney.Remove(this);
        ProfileEvents::moneyFlowEvent.Remove(this);
    }

    /// What the record file holds, past the cache.
    static double StoredGold() {
        RecordManager::CleanCache();
        return UserData::Instance().GetCoin();
    }
    static int StoredDiamonds() {
        RecordManager::CleanCache();
        return UserData::Instance().GetDiamond();
    }
    static std::string Counter() { return LevelScene::Instance()->gold1Num->GetText(); }

    std::vector<std::string> gains, flows;
};

TEST_F(FlyIn, TheClaimSavesTheWholeAmountAndTheIconsOnlyShowItArriving) {
    EnterLobby();
    UserData& user = UserData::Instance();
    user.SetCoin(1000);
    user.SetDiamond(50);
    LevelScene::Instance()->RefreshUserCoin();
    // A window of the mask's own layer, which the mask pauses while it stands.
    auto& offline = Open<OfflineRewardWindow>("OfflineRewardWindow");
    kit::Run(0.5f);

    LevelSceneFX::FlyGold(298540, OutputWay::Offline);
    LevelSceneFX::FlyDiamonds(25, OutputWay::DayTask);
    EXPECT_EQ(StoredGold(), 299540);
    EXPECT_EQ(user.GetDiamond(), 75);
    EXPECT_EQ(Counter(), NumberHelper::DoubleToStringScientific(1000));
    kit::Run(0.1f);
    EXPECT_EQ(offline.windowStatus, WindowStatus::Pause);

    kit::Run(2.5f);
    EXPECT_EQ(Counter(), NumberHelper::DoubleToStringScientific(299540));
    EXPECT_EQ(LevelScene::Instance()->diamondNum->GetText(), "75");
    EXPECT_EQ(offline.windowStatus, WindowStatus::Open);
    // As before the mend: the claim's gain, then each part as it lands, with the balance the counter shows.
    std::vector<std::string> goldFlows, diamondFlows;
    for (int part = 1; part <= 10; ++part) goldFlows.push_back(fmt::format("1 {} 29854", 1000 + 29854 * part));
    for (int part = 1; part <= 9; ++part) diamondFlows.push_back(fmt::format("2 {} 2", 50 + 2 * part));
    diamondFlows.push_back("2 75 7");
    std::vector<std::string> sorted = flows;
    std::erase_if(sorted, [](const std::string& flow) { return flow.starts_with("2"); });
    EXPECT_THAT(sorted, ElementsAreArray(goldFlows));
    sorted = flows;
    std::erase_if(sorted, [](const std::string& flow) { return flow.starts_with("1"); });
    EXPECT_THAT(sorted, ElementsAreArray(diamondFlows));
    EXPECT_EQ(gains.at(0), "Offline 298540 金币");
    EXPECT_EQ(gains.at(1), "DayTask 25 钻石");
    EXPECT_EQ(std::ranges::count(gains, "Default 29854 金币"), 10);
    EXPECT_EQ(gains.size(), 22U);
}

TEST_F(FlyIn, EveryClaimSavesItsWholeRewardBeforeAnyIconFlies) {
    EnterLobby();
    UserData& user = UserData::Instance();
    // Past the lobby's guide, whose chest throws no gold.
    RecordManager::SaveRecord("Guid", "isGuidByLevelScen", true);
    user.SetDiamond(1000);
    struct Case {
        const char* name;
        /// Makes the claim; returns the gold that it saves without announcing it at once, which the lobby shows later.
        std::function<double()> claim;
        int diamondPrice = 0;
    };
    const Case cases[] = {
        {"daily task",
         [] {
             RecordManager::SaveRecord("daytast", "tast1", 1);
             auto& window = Open<DaytastWindow>("DaytastWindow");
             window.FlipDouble(1);
             window.Claim(1);
             return 0.0;
         }},
        {"online treasure",
         [] {
             RecordManager::SaveRecord("Atline", "havetime", 28800);
             Open<AtlineWindow>("AtlineWindow").Gethave();
             return 0.0;
         }},
        {"meal gift",
         [] {
             Open<EatWindow>("EatWindow").UseGoldAddLife();
             return 0.0;
         }},
        {"gift code",
         [] {
             auto& window = Open<DuihuanWindow>("DuihuanWindow");
             window.iputid->SetText("qdrom");
             window.okget();
             return 0.0;
         }},
        {"milestone",
         [&user] {
             user.SetScore(5 * 44 + 1);
             Open<DangradingWindow>("DangradingWindow").OnClickReward();
             return 0.0;
         }},
        {"advert diamonds", [] { return ADManager::Get().ShowRewardVideoAD(ADType::ADDiamond) ? 0.0 : -1.0; }},
        {"advert gold", [] { return ADManager::Get().ShowRewardVideoAD(ADType::ADBuyGold) ? 0.0 : -1.0; }},
        {"shop gold pack",
         [] {
             Shop::Instance()->shopGoldItemList.at(2)->OnClickBuyGold();
             return 0.0;
         },
         100},
        {"wooden chest",
         [] {
             RewardManager::Get().Chest1Reward();
             return 0.0;
         }},
        {"offline reward",
         [] {
             GameData::Instance().OfflineTime = 3600;
             Open<OfflineRewardWindow>("OfflineRewardWindow").OnClickGetOfflineReward();
             return 0.0;
         }},
        // Last, since it leaves for the lobby again.
        {"match gold",
         [] {
             auto& window = dynamic_cast<GameEndWindow&>(*UIManager::OpenUIWindow("GameEndWindow"));
             window.InitGameEnd(3);
             kit::Run(2);
             window.addGold = 100;
             window.OnClickOkBtn();
             return 100.0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double goldBefore = StoredGold();
        const int diamondsBefore = StoredDiamonds();
        gains.clear();
        const double unannounced = c.claim();
        ASSERT_GE(unannounced, 0) << "the claim was refused";
        // What the claim announces at once is its whole reward.
        double gold = unannounced;
        int diamonds = 0;
        for (const std::string& gain : gains) {
            std::istringstream words(gain);
            std::string way, label;
            double amount = 0;
            words >> way >> amount >> label;
            if (label == "钻石") diamonds += static_cast<int>(amount);
            if (label == "金币") gold += amount;
        }
        EXPECT_GT(gold + diamonds, 0);
        // No frame has run since the claim, so no icon has landed: the reward is on disk already.
        const double goldSaved = StoredGold() - goldBefore;
        const int diamondsSaved = StoredDiamonds() - diamondsBefore;
        EXPECT_NEAR(goldSaved, gold, 1);
        EXPECT_EQ(diamondsSaved, diamonds - c.diamondPrice);
        // The icons land and pay nothing more.
        kit::Run(6);
        UIManager::CloseAllUI();
        kit::Run(0.5f);
        EXPECT_NEAR(StoredGold() - goldBefore, goldSaved, 1e-6);
        EXPECT_EQ(StoredDiamonds() - diamondsBefore, diamondsSaved);
    }
}

TEST_F(FlyIn, AQuitDuringTheFlightTellsTheRestOnceAndPaysNothingMore) {
    EnterLobby();
    UserData::Instance().SetCoin(0);
    LevelSceneFX::FlyGold(1000, OutputWay::Offline);
    kit::Run(0.9f);
    const std::size_t landed = flows.size();
    ASSERT_LT(landed, 10U);
    Presence::Close();
    kit::Run(2);
    EXPECT_EQ(StoredGold(), 1000);
    ASSERT_EQ(flows.size(), landed + 1);
    EXPECT_EQ(flows.back(), fmt::format("1 1000 {}", 100 * (10 - static_cast<int>(landed))));
}

TEST_F(FlyIn, TheResultLeftUnclaimedPaysItsPlainGoldOnce) {
    EnterLobby();
    UserData& user = UserData::Instance();
    user.SetCoin(0);
    const auto showResult = [&user] {
        auto& window = dynamic_cast<GameEndWindow&>(*UIManager::OpenUIWindow("GameEndWindow"));
        window.InitGameEnd(3);
        kit::Run(2);
        // No match stands behind the window, so its gold is set as a match's end would have left it.
        window.addGold = 100;
        user.SetOwedMatchGold(100);
        return &window;
    };
    // The gold waits, owed, through the background; the double advert pays both halves and leaves nothing owed.
    GameEndWindow* window = showResult();
    Presence::Leave();
    EXPECT_EQ(StoredGold(), 0);
    EXPECT_EQ(user.GetOwedMatchGold(), 100);
    Presence::Return();
    window->VideoCallBack();
    EXPECT_EQ(StoredGold(), 200);
    EXPECT_EQ(user.GetOwedMatchGold(), 0);
    EXPECT_EQ(DataManage::Instance().addGoldNum, 200);
    ASSERT_TRUE(kit::RunUntil([] { return LevelScene::Instance() != nullptr; }, 10));
    kit::Run(3);
    EXPECT_EQ(StoredGold(), 200);

    // A plain quit with the result open.
    gains.clear();
    showResult();
    Presence::Close();
    EXPECT_EQ(StoredGold(), 300);
    EXPECT_EQ(user.GetOwedMatchGold(), 0);
    EXPECT_THAT(gains, ElementsAre("BattleFinish 100 金币"));
}

} // namespace
} // namespace game
