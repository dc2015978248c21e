#include "app/Launch.h"
#include "data/profile/UserData.h"
#include "match/MatchHooks.h"
#include "services/AliyunLog.h"
#include "services/ServiceFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

struct Wiring : ServiceFixture {
    Wiring() { InstallGame(); }
};

TEST_F(Wiring, TheProfileAndTheMatchReportThroughTheServices) {
    UserData::Instance().AddDiamond(20, OutputWay::SignIn);
    MatchHooks::startPlayEvent("MainGame_1");
    MatchHooks::fightLog(0, 1, 0, 0);
    MatchHooks::endPlay("草原", 0, "success", 180, 1, 11);
    EXPECT_THAT(Names(), ElementsAre("analytics track", "bridge eventV3", "analytics track"));
    EXPECT_EQ(Properties("get_coins"),
              R"({"coin_type":"钻石","coin_num":20,"coin_left":20.0,"method":"签到","method_type":"签到"})");
    EXPECT_THAT(AliyunLog::Instance().lastLine, testing::StartsWith("logtype:fightlog|fightstate:enter|mapid:1|"));
}

} // namespace
} // namespace game
