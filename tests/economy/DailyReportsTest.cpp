// What a daily task's claim reports on a phone, claimed plainly and claimed three-fold by an advert that pays later.

#include "core/persistence/RecordManager.h"
#include "economy/DaytastWindow.h"
#include "engine/platform/Device.h"
#include "engine/platform/OutsideCalls.h"
#include "services/Services.h"

#include "economy/ShowroomFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class DailyReports : public ShowroomFixture {
public:
    DailyReports() {
        Device::SetIdentity(Platform::Android);
        InitServices();
        OutsideCalls::Recorded().Add(this, [this](const OutsideCall& call) { calls.push_back(call); });
    }
    ~DailyReports() override { OutsideCalls::Recorded().Remove(this); }

    //// Each report of the claims, the bridge's task events and the analytics' points, in order.
    std::vector<std::string> Reports() const {
        std::vector<std::string> lines;
        for (const OutsideCall& call : calls) {
            if (call.name == "eventV3" && call.arguments.front() == CallValue(std::string("gt_dailytask")))
                lines.push_back("gt_dailytask " + std::get<std::string>(call.arguments.back()));
            if (call.name == "track" && call.arguments.front() == CallValue(std::string("active")))
                lines.push_back("active " + ToJson(call.properties));
        }
        return lines;
    }

    std::vector<OutsideCall> calls;
};

// The task event carries the points that the window shows after a plain claim, and before a claim by advert, whose
// points come only with the advert's payout.
TEST_F(DailyReports, APlainClaimReportsThePointsAfterItAndAClaimByAdvertThePointsBefore) {
    RecordManager::SaveRecord("daytast", "nengliang", 40);
    RecordManager::SaveRecord("daytast", "tast2", 1);
    RecordManager::SaveRecord("daytast", "tast3", 1);
    auto& window = Open<DaytastWindow>();
    window.FlipDouble(2);
    window.Claim(2);
    window.Claim(3);
    kit::Run(2);
    EXPECT_THAT(Reports(),
                testing::ElementsAre(
                    R"(active {"active_num":20,"total_active_num":60,"task_name":"完成对战"})",
                    R"(gt_dailytask {"isdouble":"False","player_activity":"60","task_name":"complete battle"})",
                    R"(gt_dailytask {"isdouble":"True","player_activity":"60","task_name":"rank first"})",
                    R"(active {"active_num":60,"total_active_num":120,"task_name":"获得1次第1名"})"));
    EXPECT_EQ(RecordManager::GetIntRecord("daytast", "nengliang", 0), 120);
}

} // namespace
} // namespace game
