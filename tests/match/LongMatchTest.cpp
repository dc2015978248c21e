// Whole matches played by the bot on each battlefield, over many seeds.

#include "app/Launch.h"
#include "battle/Character.h"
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
constexpr float kStranded = 25;
constexpr int kLongestAway = 10;
/// How much closer a member must come in a second to be on its way back.
constexpr float kClosing = 1;

struct EndState {
    bool won = false;
    int place = 0;
    float endedAt = 0;
    std::vector<int> members;
    /// The longest that a living member stayed far from its team's body, in seconds.
    int straggle = 0;
};

/// A member far from its team's body: the seconds it has stayed far without coming closer, and its last distance.
struct Away {
    int seconds = 0;
    float distance = 0;
};

/// Adds a second for each member far from its team's body that has not come closer since the last look, forgets those
/// that came back, and returns the longest. A captured soldier that rises far away and runs to its team is not stuck.
int CountAway(std::map<const Character*, Away>& away) {
    std::map<const Character*, Away> still;
    int longest = 0;
    for (const Ref<TeamManager>& team : GameData::Instance().allTeam)
        for (const Ref<Character>& unit : team->characters) {
            if (!unit || unit->isDeath) continue;
            const float distance = glm::distance(unit->Owner().Position(), team->Owner().Position());
            if (distance <= kStranded) continue;
            const auto last = away.find(unit.Get());
            Away now{last == away.end() ? 0 : last->second.seconds, distance};
            if (last == away.end() || distance > last->second.distance - kClosing) ++now.seconds;
            longest = std::max(longest, (still[unit.Get()] = now).seconds);
        }
    away = std::move(still);
    return longest;
}

/// One battlefield for each level band.
class LongMatches : public testing::TestWithParam<int> {
protected:
    LongMatches() {
        InstallGame();
        PrepareLevel(GetParam());
        ApplicationManager::Init();
        UIManager::Init();
        AudioPlayManager::Init();
    }
    ~LongMatches() override { World::Clear(); }

    /// `seconds` cuts the match short, so that it ends by the clock while several teams still stand.
    EndState Play(std::uint64_t seed, float seconds = 0) {
        Random::Seed(seed);
        DataManage::Instance().isGameOver = false;
        Scenes::LoadNow("GameScene");
        World::RunFrame(kFrame);
        if (seconds > 0) GameManager::Instance->gameTime = seconds;
        playtest::SetAutoplay(true);
        // Captured soldiers rise where they fell and run to their new team; one that stays away and comes no closer is
        // stranded.
        std::map<const Character*, Away> away;
        int straggle = 0;
        for (int frame = 0; frame < 200 * 30 && !GameManager::Instance->isOpen; ++frame) {
            World::RunFrame(kFrame);
            if (frame % 30 == 0) straggle = std::max(straggle, CountAway(away));
        }
        EndState end;
        end.straggle = straggle;
        EXPECT_TRUE(GameManager::Instance->isOpen) << "seed " << seed;
        end.won = GameView::Instance->isGameWin;
        end.place = DataManage::Instance().iRanking;
        end.endedAt = GameManager::Instance->runTime;
        for (const Ref<TeamManager>& team : GameData::Instance().allTeam) {
            end.members.push_back(static_cast<int>(team->characters.size()));
        }
        return end;
    }
};

TEST_P(LongMatches, BotPlaysWholeMatchesThatEndBothWays) {
    int timeOuts = 0;
    int wipeOuts = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // The bot's matches seldom reach the full length: a team is left alone first. Every other one is cut short.
        const EndState end = Play(static_cast<std::uint64_t>(seed), seed % 2 ? kShortMatch : 0);
        ASSERT_FALSE(HasFailure()) << "seed " << seed;
        // No member is left behind, stuck on an obstacle or beyond the edge.
        EXPECT_LT(end.straggle, kLongestAway) << "seed " << seed;
        (end.endedAt >= GameManager::Instance->gameTime - kFrame ? timeOuts : wipeOuts) += 1;
    }
    EXPECT_GT(timeOuts, 0);
    EXPECT_GT(wipeOuts, 0);
}

TEST_P(LongMatches, TheSameSeedEndsTheSameWay) {
    const auto play = [this] {
        const EndState end = Play(11);
        return fmt::format("{} {} {} {}", end.won, end.place, end.endedAt, fmt::join(end.members, ","));
    };
    const std::string first = RunApart(play);
    EXPECT_EQ(RunApart(play), first);
}

INSTANTIATE_TEST_SUITE_P(Battlefields, LongMatches, testing::Values(5, 15, 25, 35));

} // namespace
} // namespace game
