// Every purpose of a rewarded advert, watched in the lobby: each one must pay something that the player can see.

#include "app/GameFixture.h"
#include "core/CountDown.h"
#include "core/CountDownTimerManager.h"
#include "core/persistence/RecordManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/tables/Tables.h"
#include "economy/TierRewards.h"
#include "lobby/LevelSceneBtn.h"
#include "match/GameEndWindow.h"
#include "services/ADManager.h"

#include <set>

namespace game {
namespace {

using enum ADType;

struct AllAdverts : GameFixture {
    static double Diamonds() { return UserData::Instance().GetDiamond(); }
    static double Gold() { return UserData::Instance().GetCoin(); }
    static double IsOpen(const std::string& window) { return UIManager::GetUI(window) != nullptr ? 1 : 0; }
    static double Day(const std::string& record, const std::string& stem) {
        return RecordManager::GetIntRecord(record, stem + UserData::Instance().GetDay(), 0);
    }
};

TEST_F(AllAdverts, EveryAdvertPaysThroughTheDispatch) {
    EnterLobby();
    GameData& data = GameData::Instance();
    ASSERT_TRUE(data.initGameTime);
    UserData& user = UserData::Instance();
    const auto closeAll = [] {
        UIManager::CloseAllUI();
        kit::Run(0.5f);
    };

    struct Case {
        ADType type;
        std::function<void()> prepare;
        std::function<double()> probe;
    };
    const auto gate = [&](ADType type) { return Case{type, closeAll, [] { return IsOpen("UpSoldierStageWindow"); }}; };
    // A triple claim pays only a finished task that has not been claimed yet.
    const auto task = [&](ADType type) {
        const std::string key = "tast" + std::to_string(static_cast<int>(type) - static_cast<int>(Addeat));
        return Case{type, [key] { RecordManager::SaveRecord("daytast", key, 1); },
                    [key] { return static_cast<double>(RecordManager::GetIntRecord("daytast", key, 0)); }};
    };
    const auto chestReplay = [&](ADType type, ChestTyep chest) {
        return Case{type,
                    [chest, closeAll] {
                        closeAll();
                        UIManager::OpenTreasureChest(chest);
                        kit::Run(5);
                    },
                    [] { return static_cast<double>(RecordManager::GetIntRecord("daytast", "kaixiangzi", 0)); }};
    };
    std::vector<Case> cases{
        {ADChest1, closeAll, [] { return IsOpen("TreasureChestWindow"); }},
        {ADChest2, closeAll, [] { return IsOpen("TreasureChestWindow"); }},
        {ADChest3, closeAll, [] { return IsOpen("TreasureChestWindow"); }},
        {ADChest3AddSpeed,
         [] { CountDownTimerManager::Instance().AddCountDownTimer(LevelSceneBtn::Instance()->chestName, 4 * 3600); },
         [] {
             return static_cast<double>(CountDownTimerManager::Instance()
                                            .GetCountDownTimer(LevelSceneBtn::Instance()->chestName)
                                            ->GetCurrentTime());
         }},
        {ADDiamond, closeAll, Diamonds},
        {ADBuyGold, [] {}, Gold},
        {ADDebris, closeAll,
         [] {
             double shards = 0;
             for (const CharacterProfession hero : kHeroKinds) shards += UserData::Instance().GetHeroDebris(hero);
             return shards;
         }},
        gate(ADUnlockSoldier1),
        gate(ADUnlockSoldier2),
        gate(ADUnlockSoldier3),
        gate(ADUnlockSoldier4),
        gate(ADUnlockSoldier5),
        gate(ADUnlockHero),
        {ADWin,
         [closeAll] {
             closeAll();
             auto& window = Open<GameEndWindow>("GameEndWindow");
             window.InitGameEnd(3);
             kit::Run(2);
             window.addGold = 100;
         },
         // The doubled gold is handed to the lobby, which may already have paid it.
         [] { return DataManage::Instance().addGoldNum + Gold(); }},
        {ADLife, [&] { user.SetCurLife(50); }, [] { return static_cast<double>(UserData::Instance().GetCurLife()); }},
        {ADOffline, [&] { data.OfflineTime = 3600; }, Gold},
        chestReplay(ADChest1Replay, ChestTyep::Chest1),
        chestReplay(ADChest2Replay, ChestTyep::Chest2),
        {UnLockStage,
         [&, closeAll] {
             closeAll();
             user.SetScore(40);
             int level = 2;
             while (DataConfigLevelG::Row(level)[ConfigLevelGType::Type].Int() != 1) ++level;
             UIManager::OpenUIWindow<UpStageWindow>()->InitStageWindow(level);
             kit::Run(0.5f);
         },
         Diamonds},
        {ADSigninDay,
         [&] {
             data.m_Signintype = 1;
             data.m_SigninNum = 30;
         },
         [] { return static_cast<double>(RecordManager::GetIntRecord("SigninDdy", "Day", 0)); }},
        {RandomTeam, [] {},
         [] {
             return RecordManager::GetBoolRecord("BattleInfo", "GetResetHero_" + UserData::Instance().GetDay(), false)
                        ? 1.0
                        : 0.0;
         }},
        {AddBattleNum, [] {}, [] { return Day("BattleInfo", "AddBattleNum_"); }},
        {Addeat, [&] { user.SetCurLife(10); }, [] { return Diamonds() + UserData::Instance().GetCurLife(); }},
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
        c.prepare();
        const double before = c.probe();
        ASSERT_TRUE(ADManager::Get().ShowRewardVideoAD(c.type)) << EnumName(c.type);
        kit::Run(2.5f);
        EXPECT_NE(c.probe(), before) << EnumName(c.type);
        EXPECT_EQ(ADManager::Get().adType, None);
        paid.insert(c.type);
    }
    for (int value = 1; value < kADTypeCount; ++value)
        EXPECT_TRUE(paid.contains(static_cast<ADType>(value)))
            << "no case for " << EnumName(static_cast<ADType>(value));
    EXPECT_EQ(paid.size(), 30u);
    EXPECT_TRUE(AdvertPayouts::handlers[static_cast<int>(ADFail)]);
}

} // namespace
} // namespace game
