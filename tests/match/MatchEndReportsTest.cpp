// What the end of a match reports to analytics, on a phone: a win and losses in several places, in an ordinary match
// and in an activity.

#include "app/Launch.h"
#include "core/ApplicationManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/OutsideCalls.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "kit/Kit.h"
#include "match/GameManager.h"
#include "match/GameView.h"
#include "services/Services.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

constexpr float kFrame = 1.f / 30;

class MatchEndReports : public testing::Test {
public:
    MatchEndReports() {
        Device::SetIdentity(Platform::Android);
        InstallGame();
        ApplicationManager::Init();
        UIManager::Init();
        InitServices();
        OutsideCalls::Recorded().Add(this, [this](const OutsideCall& call) { calls.push_back(call); });
    }
    ~MatchEndReports() override {
        OutsideCalls::Recorded().Remove(this);
        World::Clear();
    }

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
    /// The properties of the one analytics event of that name that are named, as JSON.
    std::string Reported(const std::string& event, const std::vector<std::string>& names) const {
        std::vector<CallProperties> found;
        for (const OutsideCall& call : calls)
            if (call.name == "track" && call.arguments.front() == CallValue(event)) found.push_back(call.properties);
        if (found.size() != 1) return fmt::format("{} events", found.size());
        CallProperties picked;
        for (const std::string& name : names)
            for (const auto& property : found.front())
                if (property.first == name) picked.push_back(property);
        return ToJson(picked);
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

    std::vector<OutsideCall> calls;
};

TEST_F(MatchEndReports, AnOrdinaryMatchReportsItsPlaceAndTheTeamsBeaten) {
    const struct {
        bool won;
        int place;
        const char* reported;
    } cases[] = {
        {true, 0, R"({"result":"success","rank":1,"kill_num":11})"},
        {false, 1, R"({"result":"fail","rank":2,"kill_num":10})"},
        {false, 4, R"({"result":"fail","rank":5,"kill_num":7})"},
        {false, 11, R"({"result":"fail","rank":12,"kill_num":0})"},
    };
    for (const auto& c : cases) {
        End(GameType::None, c.won, c.place);
        EXPECT_EQ(Reported("end_play", {"result", "rank", "kill_num"}), c.reported) << c.place;
        EXPECT_EQ(BridgeResult(), c.won ? R"("result":"success")" : R"("result":"fail")") << c.place;
        EXPECT_EQ(Reported("activity", {}), "0 events");
    }
}

TEST_F(MatchEndReports, AnActivityReportsItsPlaceAndResult) {
    const struct {
        bool won;
        int place;
        const char* reported;
    } cases[] = {
        {true, 0, R"({"rank":1,"result":"success","activity_name":"神兽养殖"})"},
        {false, 3, R"({"rank":4,"result":"fail","activity_name":"神兽养殖"})"},
    };
    for (const auto& c : cases) {
        End(GameType::Activity2, c.won, c.place);
        EXPECT_EQ(Reported("activity", {"rank", "result", "activity_name"}), c.reported) << c.place;
        EXPECT_EQ(BridgeResult(), c.won ? R"("result":"success")" : R"("result":"fail")") << c.place;
        EXPECT_EQ(Reported("end_play", {}), "0 events");
    }
}

} // namespace
} // namespace game
