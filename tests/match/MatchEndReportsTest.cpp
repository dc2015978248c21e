// What the end of a match reports to analytics, on a phone: a win and losses in several places, in an ordinary match
// and in an activity.

#include "app/PhoneGameFixture.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "engine/base/Random.h"
#include "engine/platform/OutsideCalls.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "kit/Kit.h"
#include "match/GameManager.h"
#include "match/GameView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

constexpr float kFrame = 1.f / 30;

class MatchEndReports : public PhoneGameFixture {
public:
    /// Plays a match of that type into its end, a win or a loss in that place (0 for second), until the result.
    void End(GameType type, bool won, int place) {
        DataManage::Instance().isGameOver = false;
        GameData::Instance().gameType = type;
        Random::Seed(8);
        Scenes::LoadNow("Match/Game");
        kit::Run(0.5f);
        calls.clear();
        if (won)
            GameView::Instance->GameWin();
        else
            GameView::Instance->GameLose(place, true);
        for (int frame = 0; frame < 200 && !GameManager::Instance->isOpen; ++frame) World::RunFrame(kFrame);
        ASSERT_TRUE(GameManager::Instance->isOpen);
        kit::Run(0.5f);
    }
    /// The result of the one end-of-level event that went to the bridge.
    std::string BridgeResult() const {
        std::vector<std::string> found;
        for (const OutsideCall& call : calls)
            if (call.arguments.size() == 2 && call.arguments.front() == CallValue(std::string("gt_end_play")))
                found.push_back(std::get<std::string>(call.arguments.back()));
        if (found.size() != 1) return fmt::format("{} events", found.size());
        const std::size_t at = found.front().find("\"result\":");
        return at == std::string::npos ? found.front() : found.front().substr(at, found.front().find(',', at) - at);
    }

    struct Ending {
        bool won;
        int place;
        const char* reported;
    };
    /// Each ending of a match of the type reports its figures in `event` alone, and its result to the bridge.
    void ExpectReports(GameType type, const std::string& event, const std::vector<std::string>& names,
                       const std::string& silent, std::initializer_list<Ending> endings) {
        for (const Ending& ending : endings) {
            End(type, ending.won, ending.place);
            EXPECT_EQ(Reported(event, names), ending.reported) << ending.place;
            EXPECT_EQ(BridgeResult(), ending.won ? R"("result":"success")" : R"("result":"fail")") << ending.place;
            EXPECT_EQ(Reported(silent, {}), "0 events") << ending.place;
        }
    }
};

TEST_F(MatchEndReports, AnOrdinaryMatchReportsItsPlaceAndTheTeamsBeaten) {
    ExpectReports(GameType::None, "end_play", {"result", "rank", "kill_num"}, "activity",
                  {
                      {true, 0, R"({"result":"success","rank":1,"kill_num":11})"},
                      {false, 1, R"({"result":"fail","rank":2,"kill_num":10})"},
                      {false, 4, R"({"result":"fail","rank":5,"kill_num":7})"},
                      {false, 11, R"({"result":"fail","rank":12,"kill_num":0})"},
                  });
}

TEST_F(MatchEndReports, AnActivityReportsItsPlaceAndResult) {
    ExpectReports(GameType::Activity2, "activity", {"rank", "result", "activity_name"}, "end_play",
                  {
                      {true, 0, R"({"rank":1,"result":"success","activity_name":"神兽养殖"})"},
                      {false, 3, R"({"rank":4,"result":"fail","activity_name":"神兽养殖"})"},
                  });
}

} // namespace
} // namespace game
