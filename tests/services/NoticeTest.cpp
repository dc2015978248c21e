/*
 * Checks how the push planner picks texts for its daily slots when the game loses focus. Tests set
 * the clock, timers or life, trigger a leave, and read the planner's `notices`, which they reduce
 * to text keys. Planning happens only under the iOS identity, so the fixture starts there.
 */
#include "core/CountDownTimerManager.h"
#include "data/profile/UserData.h"
#include "engine/base/Random.h"
#include "engine/platform/Presence.h"
#include "services/GamePush.h"
#include "services/ServiceFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

struct Notices : ServiceFixture {
    Notices() : ServiceFixture(Platform::IOS) {}

    static GamePush& Planner() { return *GamePush::Instance; }

    /// The content of each notice planned, by its key in the planner's texts.
    static std::vector<std::string> Planned() {
        std::vector<std::string> keys;
        for (const CallProperties& notice : Planner().notices) {
            // The content is found by position, after title and id, so reordering a notice's
            // properties would break this. Unrecognised openings count as "Tip".
            const std::string content = std::get<std::string>(notice[2].second);
            keys.push_back(content.starts_with("好久")     ? "Day"
                           : content.starts_with("紫水晶") ? "Chest"
                           : content.starts_with("大哥")   ? "Hero"
                           : content.starts_with("小弟")   ? "Soldier"
                           : content.starts_with("体力")   ? "Life"
                                                           : "Tip");
        }
        return keys;
    }
    // Leaving triggers the planning; returning at once lets a later call count as a new departure.
    static void LeaveAt(int hour, int minute) {
        Clock::Simulate({2026, 12, 8, hour, minute, 0});
        Presence::Leave();
        Presence::Return();
    }
};

TEST_F(Notices, EachSlotWaitsForTheNextQuarterPastItsHour) {
    // A slot falls at a quarter past its hour, and that whole minute still counts as due: 12:15:30
    // gives 0, but 12:16:00 waits 23 h 59 min for tomorrow. The last row crosses the year's end.
    const std::tuple<CalendarTime, int, std::int64_t> cases[] = {
        {{2026, 12, 8, 12, 16, 0}, 12, 23 * 3600 + 59 * 60}, {{2026, 12, 8, 12, 15, 30}, 12, 0},
        {{2026, 12, 8, 10, 0, 0}, 12, 2 * 3600 + 15 * 60},   {{2026, 12, 8, 21, 15, 59}, 21, 0},
        {{2026, 12, 31, 22, 0, 0}, 21, 23 * 3600 + 15 * 60},
    };
    for (const auto& [now, hour, seconds] : cases)
        EXPECT_EQ(GamePush::SecondsToSlot(now, hour), seconds) << now.Format("%T");
}

TEST_F(Notices, AFocusLossPlansTheBestTextForEachSlotOnce) {
    RunSeconds(0.125f);
    EXPECT_THAT(Names(), ElementsAre("push setDebug", "push start"));
    LeaveAt(10, 0);
    EXPECT_THAT(Planned(), ElementsAre("Life", "Chest", "Tip"));
    EXPECT_EQ(ToJson(Planner().notices[0]),
              R"({"title":"Brindova,","id":"1","content":"体力恢复满了，上线喊人干个架？","badge":1,"components":1,)"
              R"("components_hour":12,"components_minute":15})");

    // The 12:15 slot is now almost a day off and gets the "Day" text. Three entries, not six, show
    // that replanning replaces the old notices.
    LeaveAt(12, 16);
    EXPECT_THAT(Planned(), ElementsAre("Day", "Chest", "Life"));
}

TEST_F(Notices, ARunningGateWinsTheSlotsItEndsBefore) {
    // One hour is less than the 2 h 15 min from ten o'clock to the first slot, so the hero text
    // takes it.
    CountDownTimerManager::Instance().AddCountDownTimer("Hero_LB_0", 3600);
    CountDownTimerManager::Instance().AddCountDownTimer("Soldier_Archer_0", 4 * 3600);
    UserData::Instance().SetCurLife(0);
    EXPECT_EQ(Planner().GetHeroTime(), 3600);
    EXPECT_EQ(Planner().GetSoldierTime(), 4 * 3600);
    EXPECT_EQ(Planner().GetMaxLifeTime(), 30000);
    LeaveAt(10, 0);
    EXPECT_THAT(Planned(), ElementsAre("Hero", "Chest", "Soldier"));
}

TEST_F(Notices, WhenTheTipsAreUsedUpASlotGetsNoNotice) {
    // With a single text left, the first request uses it up and the second adds nothing.
    Planner().push = {{"Tip2", "b"}};
    Planner().GetPush(60, 12, 15, "1");
    Planner().GetPush(60, 18, 15, "2");
    ASSERT_EQ(Planner().notices.size(), 1);
    EXPECT_EQ(std::get<std::string>(Planner().notices[0][2].second), "b");
}

TEST_F(Notices, OffIOSOnlyTheTextsAreLaidOut) {
    Device::SetIdentity(Platform::Android);
    // Copies the random stream, so that equal next values below prove that leaving drew no random
    // number.
    const RandomStream before = Random::Source();
    LeaveAt(10, 0);
    EXPECT_EQ(Planner().push.size(), 7);
    EXPECT_TRUE(Planner().notices.empty());
    EXPECT_EQ(RandomStream(before).Value(), Random::Source().Value());
    EXPECT_TRUE(calls.empty());
}

TEST_F(Notices, TheTestNoticeFiresThreeSecondsFromNow) {
    Planner().TestPush();
    // The fire time is absolute: the starting clock 1796691907 plus 3.
    EXPECT_EQ(ToJson(Planner().notices.back()),
              R"({"title":"Brindova","id":"5","content":"Brindovacontent","badge":1,"fireTime":1796691910})");
}

} // namespace
} // namespace game
