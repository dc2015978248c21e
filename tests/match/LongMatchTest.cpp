// Whole matches played by the bot on each battlefield, over many seeds.

#include "app/Launch.h"
#include "battle/TeamManager.h"
#include "core/ApplicationManager.h"
#include "core/audio/AudioPlayManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "match/Apart.h"
#include "match/GameManager.h"
#include "match/GameView.h"
#include "playtest/Autoplay.h"
#include "playtest/Profiles.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr float kFrame = 1.f / 30;
constexpr int kSeeds = 20;
constexpr float kShortMatch = 45;

struct EndState {
    bool won = false;
    int place = 0;
    float endedAt = 0;
    std::vector<int> members;
};

/// One battlefield for each level band.
class LongMatches : public testing::TestWithParam<int> {
protected:
    LongMatches() {
        InstallGame();
        PrepareLevel(GetParam());
        ApplicationManager::Init();
        UIManager::Init();
        AudioPlayManager::Init();
        Console::ExceptionCaught().Add(this, [this](const std::string& message) { caught.push_back(message); });
    }
    ~LongMatches() override {
        Console::ExceptionCaught().Remove(this);
        World::Clear();
    }

    /// `seconds` cuts the match short, so that it ends by the clock while several teams still stand.
    EndState Play(std::uint64_t seed, float seconds = 0) {
        Random::Seed(seed);
        DataManage::Instance().isGameOver = false;
        Scenes::LoadNow("GameScene");
        World::RunFrame(kFrame);
        if (seconds > 0) GameManager::Instance->gameTime = seconds;
        playtest::SetAutoplay(true);
        for (float t = 0; t < 200 && !(GameManager::Instance && GameManager::Instance->isOpen); t += kFrame)
            World::RunFrame(kFrame);
        EndState end;
        EXPECT_TRUE(GameManager::Instance->isOpen) << "seed " << seed;
        end.won = GameView::Instance->isGameWin;
        end.place = DataManage::Instance().iRanking;
        end.endedAt = GameManager::Instance->runTime;
        for (const Ref<TeamManager>& team : GameData::Instance().allTeam) {
            end.members.push_back(static_cast<int>(team->characters.size()));
        }
        return end;
    }

    std::vector<std::string> caught;
};

TEST_P(LongMatches, BotPlaysWholeMatchesThatEndBothWays) {
    int timeOuts = 0;
    int wipeOuts = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // The bot's matches seldom reach the full length: a team is left alone first. Every other one is cut short.
        const EndState end = Play(static_cast<std::uint64_t>(seed), seed % 2 ? kShortMatch : 0);
        ASSERT_TRUE(caught.empty()) << "seed " << seed << ": " << caught.front();
        (end.endedAt >= GameManager::Instance->gameTime - kFrame ? timeOuts : wipeOuts) += 1;
    }
    EXPECT_GT(timeOuts, 0);
    EXPECT_GT(wipeOuts, 0);
}

TEST_P(LongMatches, TheSameSeedEndsTheSameWay) {
    const auto play = [this] {
        const EndState end = Play(11);
        return fmt::format("{} {} {} {} {}", end.won, end.place, end.endedAt, fmt::join(end.members, ","),
                           caught.size());
    };
    const std::string first = RunApart(play);
    EXPECT_TRUE(first.ends_with(" 0")) << first;
    EXPECT_EQ(RunApart(play), first);
}

INSTANTIATE_TEST_SUITE_P(Battlefields, LongMatches, testing::Values(5, 15, 25, 35));

} // namespace
} // namespace game
