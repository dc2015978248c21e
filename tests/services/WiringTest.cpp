/*
 * Checks that once InstallGame has connected the profile to the services, adding diamonds sends
 * exactly one analytics event, whose coin_left already includes the 20 added.
 */
#include "app/Launch.h"
#include "data/profile/UserData.h"
#include "services/ServiceFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

struct Wiring : ServiceFixture {
    Wiring() { InstallGame(); }
};

TEST_F(Wiring, TheProfileReportsThroughTheServices) {
    UserData::Instance().AddDiamond(20, OutputWay::SignIn);
    EXPECT_THAT(Names(), ElementsAre("analytics track"));
    EXPECT_EQ(Properties("get_coins"),
              R"({"coin_type":"钻石","coin_num":20,"coin_left":20.0,"method":"签到","method_type":"签到"})");
}

} // namespace
} // namespace game
