/*
 * Checks the lobby's rules by calling them directly, with no fixture and no lobby scene entered:
 * star arithmetic, reward splitting, paging, map bands, settings, name filtering, server time,
 * daily tasks and table replacement. Expected star counts are read from the level table, so most
 * star cases follow a change of its numbers. Several tests work through state that outlives them,
 * such as saved records, the loaded tables, the task manager and the time host. Each therefore
 * writes the values it depends on or puts back what it changed.
 */
#include "core/persistence/RecordManager.h"
#include "data/tables/Tables.h"
#include "economy/DayTaskManager.h"
#include "engine/render/Quality.h"
#include "engine/scene/Resources.h"
#include "lobby/FightPage.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelSceneFX.h"
#include "lobby/LevelScrollView.h"
#include "lobby/LobbyHooks.h"
#include "lobby/MainScene.h"
#include "lobby/SelectMapWindow.h"
#include "lobby/SettingWindows.h"
#include "match/GameEndWindow.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(Lobby, StarChangeKeepsTheTotalBetweenOneAnd440) {
    struct Case {
        // Places count from zero, so 0 is the winner and 11 the twelfth.
        int total, place, level;
        GameType type;
        int applied, newTotal;
    };
    // The level's score cell is a list by place; piece 0 is what the winner gets.
    const auto firstAt = [](int level) {
        return DataConfigLevel::Row(level)[ConfigLevelType::SortScores].Piece(0).Int();
    };
    const int firstPlace = firstAt(1);
    // The first level whose last place loses stars.
    int losing = 1;
    while (DataConfigLevel::Row(losing)[ConfigLevelType::SortScores].Piece(11).Int() >= 0) ASSERT_LT(++losing, 80);
    // The search stopped at a negative entry, so this is -1 or lower. With -3, a total of 2 loses
    // just one star and ends at 1.
    const int lastPlace = DataConfigLevel::Row(losing)[ConfigLevelType::SortScores].Piece(11).Int();
    // With a zero here the first case would pass even if no stars were ever added.
    ASSERT_GT(firstPlace, 0);
    for (const Case& c : {
             Case{0, 0, 1, GameType::None, firstPlace, firstPlace},
             Case{440, 0, 80, GameType::Match, 0, 440},
             Case{1, 11, losing, GameType::Match, 0, 1},
             // A loss below one star takes only the stars there are.
             Case{2, 11, losing, GameType::Match, std::max(lastPlace, -1), std::max(2 + lastPlace, 1)},
             // Places past the twelfth count as the twelfth.
             Case{1, 30, losing, GameType::Match, 0, 1},
             // From level 15 ordinary matches move no stars; matched games still do.
             Case{100, 0, 20, GameType::None, 0, 100},
             Case{100, 0, 14, GameType::None, firstAt(14), 100 + firstAt(14)},
             Case{100, 0, 15, GameType::None, 0, 100},
             Case{100, 0, 15, GameType::Match, firstAt(15), 100 + firstAt(15)},
         }) {
        const StarChange change = ComputeStarChange(c.total, c.place, c.level, c.type);
        EXPECT_EQ(change.applied, c.applied) << c.total << " " << c.place;
        EXPECT_EQ(change.newTotal, c.newTotal) << c.total << " " << c.place;
    }
    // Near the top a gain stops at 440: the table's first place at level 80 brings more than the two stars left.
    const int topGain = DataConfigLevel::Row(80)[ConfigLevelType::SortScores].Piece(0).Int();
    // Only a gain above 2 has to be cut when the total starts at 438, so a smaller table value
    // would leave the cap untested.
    ASSERT_GT(topGain, 2);
    const StarChange nearTop = ComputeStarChange(438, 0, 80, GameType::Match);
    // The change keeps the table's full amount, while the applied value is what really moved the
    // total: 440 - 438 = 2.
    EXPECT_EQ(nearTop.change, topGain);
    EXPECT_EQ(nearTop.applied, 2);
    EXPECT_EQ(nearTop.newTotal, 440);
}

TEST(Lobby, FlyInSplitsIntoTenParts) {
    // Nine equal parts are rounded down and the tenth takes the rest: 25 / 10 gives 2, and 25 - 9
    // * 2 leaves 7.
    EXPECT_EQ(LevelSceneFX::SplitDiamond(25), std::make_pair(2, 7));
    // Below ten the equal parts are zero and the last one carries everything.
    EXPECT_EQ(LevelSceneFX::SplitDiamond(5), std::make_pair(0, 5));
    const auto [part, last] = LevelSceneFX::SplitGold(1234.5);
    // Gold is fractional, so the test checks that nothing is lost in the sum, with room for
    // floating-point rounding.
    EXPECT_NEAR(9 * part + last, 1234.5, 1e-9);
}

TEST(Lobby, PagerFlipsOnePageAtMost) {
    LevelScrollView pager;
    pager.m_pageCount = 5;
    // Five pages spread over 0 to 1 lie 1 / (5 - 1) = 0.25 apart, which puts page 2 at 0.5.
    pager.m_pageAreaSize = 0.25f;
    pager.m_nowPage = 2;
    pager.m_dragNum = 1;
    // The threshold is 0.25 / 8 = 0.03125, so 0.03 stays on the page and 0.04 on the next line
    // flips it.
    EXPECT_EQ(pager.DragTarget(0.5f + 0.03f), 2); // shorter than an eighth of a page
    EXPECT_EQ(pager.DragTarget(0.5f + 0.04f), 3);
    EXPECT_EQ(pager.DragTarget(1.0f), 3); // a long drag still moves one page
    EXPECT_EQ(pager.DragTarget(0.2f), 1);

    float speed = 0;
    float position = 0;
    // The speed is carried from frame to frame through the reference. Two seconds of frames are
    // over sixteen smoothing times, enough to settle.
    for (int frame = 0; frame < 120; ++frame) position = SmoothDamp(position, 0.75f, speed, 0.12f, 1 / 60.f);
    EXPECT_NEAR(position, 0.75f, 0.001f);
    speed = 5;
    EXPECT_EQ(SmoothDamp(0.74f, 0.75f, speed, 0.12f, 1), 0.75f); // never passes the target
    // The speed is cleared on arrival, or the next frame would start with motion left over.
    EXPECT_EQ(speed, 0);
}

// Progress counts from one inside a band, while pictures and unlocked bands count from zero. Level
// 31 is thus 1 of 50 in band 3, and level 80 is 80 - 30 = 50.
TEST(Lobby, LevelBandsOfTheMaps) {
    struct Case {
        int level;
        const char* name;
        int progress, of, picture, unlocked;
    };
    for (const Case& c :
         {Case{1, "1.蛮荒草原", 1, 10, 0, 0}, Case{10, "1.蛮荒草原", 10, 10, 0, 0}, Case{11, "2.狂风沙漠", 1, 10, 1, 1},
          Case{31, "4.剧毒沼泽", 1, 50, 3, 3}, Case{80, "4.剧毒沼泽", 50, 50, 3, 3}}) {
        const MapBand band = MapBandOf(c.level);
        EXPECT_STREQ(band.name, c.name);
        EXPECT_EQ(band.progress, c.progress);
        EXPECT_EQ(band.of, c.of);
        EXPECT_EQ(band.picture, c.picture);
        EXPECT_EQ(UnlockedMapBand(c.level), c.unlocked) << c.level;
    }
    // Index 4 lies past the four named bands and gets a placeholder title.
    EXPECT_STREQ(SelectMapWindow::Title(4), "???");
}

TEST(Lobby, QualityCyclesOnlyKnownValues) {
    EXPECT_EQ(NextQuality(1), 2);
    EXPECT_EQ(NextQuality(3), 1);
    // An unknown stored value comes back unchanged instead of being forced into the cycle.
    EXPECT_EQ(NextQuality(7), 7);
    // Every step up draws at a dearer level of the engine.
    EXPECT_EQ(QualityOf(1)->engineLevel, 0);
    EXPECT_LT(QualityOf(1)->engineLevel, QualityOf(2)->engineLevel);
    EXPECT_LT(QualityOf(2)->engineLevel, QualityOf(3)->engineLevel);
    EXPECT_EQ(QualityOf(3)->engineLevel, DrawQuality::kLevels - 1);
    EXPECT_FALSE(QualityOf(0));
}

TEST(Lobby, NameFilterRefusesBadWordsAddressesAndShouting) {
    const BadWordFilter& filter = BadWordFilter::Instance();
    // An empty match means that the name is accepted.
    EXPECT_TRUE(filter.Matches("赵子龙").empty());
    EXPECT_FALSE(filter.Matches("你是傻逼").empty());
    // Mixed case must not hide a listed word.
    EXPECT_FALSE(filter.Matches("FuCk").empty());
    EXPECT_FALSE(filter.Matches("www.abc.cn").empty());
    EXPECT_FALSE(filter.Matches("ABCDEF").empty());
    EXPECT_FALSE(filter.Matches("hi!!!").empty());
}

// Both accepted forms must give the same double; a millisecond count of this size is held exactly,
// so plain equality works. Refusal is by exception, and the test does not fix its type.
TEST(Lobby, TimeAnswerTakesNumberOrTextAndRefusesOtherShapes) {
    EXPECT_EQ(GameEntry::ParseServerMilliseconds(R"({"data":{"t":1700000000123}})"), 1700000000123.0);
    EXPECT_EQ(GameEntry::ParseServerMilliseconds(R"({"data":{"t":"1700000000123"}})"), 1700000000123.0);
    // Beside other shapes, times no service gives: 0, year 1, before 2020, 2200 and later, 2^63, 1e308.
    for (const char* bad :
         {"<html>", R"({"data":{}})", R"({"t":5})", R"({"data":{"t":"soon"}})", R"({"data":{"t":0}})",
          R"({"data":{"t":-62135596800000}})", R"({"data":{"t":1577836799999}})", R"({"data":{"t":7258118400001}})",
          R"({"data":{"t":253402300800000}})", R"({"data":{"t":9223372036854775808}})", R"({"data":{"t":"1e308"}})"})
        EXPECT_ANY_THROW(GameEntry::ParseServerMilliseconds(bad)) << bad;
}

TEST(Lobby, DailyTasksBecomeClaimableAndResetWithTheDay) {
    DayTaskManager& tasks = DayTaskManager::Instance();
    for (int i = 0; i < 3; ++i) DayTaskManager::Count("duizhan");
    // Counting only raises the tally; this call turns three counted matches into the claimable
    // state, stored as 1.
    tasks.SetTaskState();
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "tast2", 0), 1);
    EXPECT_TRUE(tasks.IsFinishTask());
    tasks.Reset();
    // The fallback of -1 tells a stored zero from a record that is absent.
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "duizhan", -1), 0);
    // The first task is claimable straight after the reset, while the second goes back to zero
    // with its counter.
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "tast1", 0), 1);
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "tast2", -1), 0);
    // The login tip is queued once.
    EXPECT_EQ(tasks.GetTaskData().id, TaskID::task1);
    // Reading takes the tip out of the queue, so a second read finds none.
    EXPECT_EQ(tasks.GetTaskData().id, TaskID::none);
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(Lobby, DownloadedTablesReplaceOnlyTablesOfTheRightShape) {
    const int cap = DataGameData::Get(GameDataType::MaxLife).Int();
    // The header names a real column but the row has no value for it. The whole text is refused
    // and the table in use stays, as the next check shows.
    EXPECT_FALSE(MainScene::InitNetData("GameData", "ID,MaxLife\nnothing"));
    EXPECT_EQ(DataGameData::Get(GameDataType::MaxLife).Int(), cap);
    // The table's own file is refused here, so valid content alone does not make a table
    // replaceable.
    EXPECT_FALSE(MainScene::InitNetData("UpStar", *Resources::ReadFile("Data/GameData/UpStar.csv")));
    // Loading the program's own file exercises a successful replacement and keeps the life cap the
    // same.
    EXPECT_TRUE(MainScene::InitNetData("GameData", *Resources::ReadFile("Data/GameData/GameData.csv")));
    EXPECT_EQ(DataGameData::Get(GameDataType::MaxLife).Int(), cap);
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(Lobby, AHalfVolumeCountsAsOnAndTheSwitchGoesToSilenceThenFull) {
    RecordManager::SaveRecord("GameSettingData", "MusicVolume", 0.5f);
    EXPECT_TRUE(SettingSwitches::GetMusic());
    // The switch takes no argument and decides from the stored volume: anything on goes to 0, and
    // 0 goes to 1. The earlier half volume is not remembered.
    SettingSwitches::SetMusic();
    EXPECT_EQ(RecordManager::GetFloatRecord("GameSettingData", "MusicVolume", -1), 0);
    SettingSwitches::SetMusic();
    EXPECT_EQ(RecordManager::GetFloatRecord("GameSettingData", "MusicVolume", -1), 1);
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(Lobby, TheTimeServiceIsAskedOverHttpsUnlessItIsThisMachine) {
    struct Case {
        const char* host;
        const char* address;
    };
    // A bare host gets HTTPS and port 8002, and a port already given is kept. With a full address
    // the path stays and no port is added.
    for (const Case& c : {Case{"time.example", "https://time.example:8002/getCurrentTime"},
                          Case{"time.example:9000", "https://time.example:9000/getCurrentTime"},
                          Case{"https://time.example/v1", "https://time.example/v1/getCurrentTime"},
                          Case{"http://127.0.0.1:5000", "http://127.0.0.1:5000/getCurrentTime"},
                          Case{"http://localhost/t", "http://localhost/t/getCurrentTime"},
                          // Names that only begin like this machine's lead to another host.
                          Case{"http://127.0.0.1@time.example", "https://127.0.0.1@time.example/getCurrentTime"},
                          Case{"http://localhost:1@time.example", "https://localhost:1@time.example/getCurrentTime"},
                          Case{"http://127.0.0.1.example.invalid", "https://127.0.0.1.example.invalid/getCurrentTime"},
                          Case{"http://localhost.example:80", "https://localhost.example:80/getCurrentTime"}}) {
        // The host is a shared setting that is read when the address is built, so it must be set
        // before each call.
        LobbySettings::timeHost = c.host;
        EXPECT_EQ(GameEntry::TimeAddress(), c.address) << c.host;
    }
    // Another machine named with a plain scheme is still asked over HTTPS.
    LobbySettings::timeHost = "http://time.example";
    EXPECT_TRUE(GameEntry::TimeAddress().starts_with("https://"));
    // The setting outlives this test, so the last host is removed before other tests run.
    LobbySettings::timeHost.clear();
}

} // namespace
} // namespace game
