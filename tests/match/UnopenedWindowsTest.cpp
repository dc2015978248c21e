// The older result windows and the matching screen, opened by hand in a match.

#include "match/UnopenedWindows.h"
#include "app/Launch.h"
#include "battle/PlayerManager.h"
#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "data/DataManage.h"
#include "data/DebugSwitches.h"
#include "data/GameData.h"
#include "data/profile/Standing.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/gui/Text.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "kit/Kit.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// One thirtieth of a second, the step with which the network test below advances the world by
// hand, so that it can stop on the very frame that finds the match.
constexpr float kFrame = 1.f / 30;

// GoogleTest builds a new fixture for each test, so each one starts in a newly loaded match. The
// tests set score, gold and ranking first and open the window afterwards, because the window works
// out its reward and texts from them as it opens.
class UnopenedWindows : public testing::Test {
protected:
    UnopenedWindows() {
        InstallGame();
        ApplicationManager::Init();
        UIManager::Init();
        Scenes::LoadNow("Match/Game");
        kit::Run(0.3f);
    }
    ~UnopenedWindows() override { World::Clear(); }

    // The cast to a reference throws std::bad_cast when the name opens a window of another class,
    // so a test stops there.
    template <class Window>
    static Window& Open(const std::string& name) {
        return dynamic_cast<Window&>(*UIManager::OpenUIWindow(name));
    }
    // Places count from zero, so 11 is the twelfth. The row follows the player's present level, so
    // the score has to be set before this is called.
    static int StarsOfPlace(int place) {
        const int level = UserData::Instance().GetLevel();
        return DataConfigLevel::Row(level)[ConfigLevelType::SortScores].Piece(static_cast<std::size_t>(place)).Int();
    }
};

TEST_F(UnopenedWindows, TheLastPlaceTakesFortyFivePercentAndTheAdvertDoublesIt) {
    UserData::Instance().SetScore(23);
    PlayerManager::Instance()->gold = 1000;
    DataManage::Instance().iRanking = 11;
    GameData::Instance().failCount = 2;
    FailWindow& window = Open<FailWindow>("FailWindow");
    EXPECT_EQ(FailWindow::Instance(), &window);
    EXPECT_DOUBLE_EQ(window.addGold, 450);
    EXPECT_EQ(window.randkText->Require<Text>().GetText(), "第12名");
    EXPECT_EQ(GameData::Instance().failCount, 3);
    // 23 stars are two past the 21 at which level 5 begins, of the five to the 26 at which level 6 does.
    EXPECT_FLOAT_EQ(window.levelProgress->FillAmount(), 2.f / 5);
    kit::Run(2);
    const int change = StarsOfPlace(11);
    EXPECT_EQ(window.scoreTxt->GetText(), change > 0 ? fmt::format("+{}", change) : std::to_string(change));
    // The saved score stops at zero: a change of -30 would save 0, not -7. The score in UserData
    // still reads 23, so the record runs ahead of it.
    EXPECT_EQ(RecordManager::GetIntRecord("UserData", "RankScore", -1), std::max(0, 23 + change));
    EXPECT_EQ(UserData::Instance().GetScore(), 23);

    // With adverts switched off the reward comes at once.
    DebugSwitches::ADShow = false;
    window.OnClickVideoBtn();
    EXPECT_FALSE(window.videoBtn->IsActiveSelf());
    EXPECT_TRUE(DataManage::Instance().changeLevelSceneAddGold);
    EXPECT_DOUBLE_EQ(DataManage::Instance().addGoldNum, 900);
    EXPECT_FALSE(window.bgObj->IsActiveSelf());
}

TEST_F(UnopenedWindows, AWinHandsOverAllTheGoldAndOffersTheAdvert) {
    UserData::Instance().SetScore(kMaxStars);
    PlayerManager::Instance()->gold = 300;
    GameData::Instance().failCount = 4;
    WinWindow& window = Open<WinWindow>("WinWindow");
    EXPECT_DOUBLE_EQ(window.addGold, 300);
    EXPECT_EQ(GameData::Instance().failCount, 0);
    EXPECT_TRUE(window.videoBtn->IsActiveSelf());
    EXPECT_FALSE(window.playBtn->IsActiveSelf());
    // The top level's bar is full, not a division by nothing.
    EXPECT_FLOAT_EQ(window.levelProgress->FillAmount(), 1);
    kit::Run(2);
    EXPECT_EQ(window.scoreTxt->GetText(), fmt::format("+{}", StarsOfPlace(0)));
    // The plain button pays addGold once, without the doubling that the advert brings.
    window.OnClickOkBtn();
    EXPECT_DOUBLE_EQ(DataManage::Instance().addGoldNum, 300);
}

TEST_F(UnopenedWindows, LevelProgressRunsFromWhereTheLevelBeginsToWhereTheNextDoes) {
    // Each pair is a star count and the filled share of its level. 437 lies three past 434, where
    // a level of six stars begins, hence 3/6; 433 is the last star of a level of seven that began
    // at 427, hence 6/7.
    const std::pair<int, float> cases[] = {
        {0, 0},         {1, 0},         {5, 4.f / 5}, {6, 0},         {300, 4.f / 5}, {301, 0},
        {307, 6.f / 7}, {433, 6.f / 7}, {434, 0},     {437, 3.f / 6}, {kMaxStars, 1}, {kMaxStars + 5, 1},
    };
    for (const auto& [stars, progress] : cases)
        EXPECT_FLOAT_EQ(OldResultWindow::LevelProgressOf(stars), progress) << stars;
}

TEST_F(UnopenedWindows, MatchingCountsTheWaitThenDownToTheMatch) {
    EXPECT_EQ(MatchingWindow::WaitText(7), "0:07");
    EXPECT_EQ(MatchingWindow::WaitText(12), "0:12");
    MatchingWindow& window = Open<MatchingWindow>("MatchingWindow");
    EXPECT_EQ(window.timeText->GetText(), "0:00");
    EXPECT_EQ(window.anim->State(), "start");
    const int longest = DataActivityConfig::Get(ActivityConfigType::MatchTime2).Int();
    // The extra tenth carries the run past the longest wait, so the match has been found by then.
    kit::Run(static_cast<float>(longest) + 0.1f);
    EXPECT_EQ(window.anim->State(), "playgame");
    kit::Run(3);
    EXPECT_EQ(Scenes::ActiveName(), ApplicationManager::LoadingScene);
}

TEST_F(UnopenedWindows, MatchingThatLosesTheNetworkClosesAndLoadsNothing) {
    MatchingWindow& window = Open<MatchingWindow>("MatchingWindow");
    const int longest = DataActivityConfig::Get(ActivityConfigType::MatchTime2).Int();
    // Stepping frame by frame ends the wait on the frame that finds the match, so the 1.5 seconds
    // below count from there.
    for (float t = 0; t < static_cast<float>(longest) && window.anim->State() != "playgame"; t += kFrame)
        World::RunFrame(kFrame);
    ASSERT_EQ(window.anim->State(), "playgame");
    kit::Run(1.5f);
    EXPECT_EQ(window.numText->GetText(), "2");
    Device::SimulateNetwork(false);
    // Four seconds outlast the three in which the test above reaches the loading scene, so staying
    // in Match/Game shows that the countdown was dropped.
    kit::Run(4);
    EXPECT_FALSE(window.Owner().IsActive());
    EXPECT_EQ(Scenes::ActiveName(), "Match/Game");
}

} // namespace
} // namespace game
