/*
 * Moves time by hand and checks which delayed callbacks and named countdowns have come due. The
 * Timers tests let frames pass with RunSeconds while callbacks add letters to one string, so its
 * text shows both which ran and in what order. The CountDowns tests put an integer field in place
 * of the clock and compare the live countdown with the start time kept in the records.
 */
#include "core/Timer.h"
#include "kit/Kit.h"

#include "core/CoreFixture.h"
#include "core/CountDownTimerManager.h"
#include "core/persistence/RecordManager.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

class Timers : public CoreFixture {
protected:
    TimerCallBack Mark(char mark) {
        return [this, mark] { fired += mark; };
    }

    std::string fired;
};

TEST_F(Timers, FireOnceAFrameInTheirOwnKindOfTime) {
    Timer::DelayCallBack(1, Mark('g'));
    Timer::DelayCallBack(1, true, Mark('r'));
    // At scale 0 game time stands still, so only the delay passed true, which counts real time,
    // ends here.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(fired, "r");

    Time::SetScale(1);
    // An interval of 0.01 fits 25 times into 0.25 seconds, but a timer fires at most once a frame,
    // so only two marks appear.
    Timer::CallBackOfIntervalTimer(0.01f, false, 3, "thrice", Mark('t'));
    RunSeconds(0.25f);
    EXPECT_EQ(fired, "rtt");
    RunSeconds(2);
    EXPECT_EQ(fired, "rtttg");
    EXPECT_FALSE(Timer::GetIsExistTimer("thrice"));
    EXPECT_EQ(ErrorOf([] { Timer::GetTimer("thrice"); }), "Get Timer  Exception not find ->thrice<-");
}

TEST_F(Timers, CallbacksMayAddDestroyAndThrow) {
    const kit::ExpectCaught caught;
    TimerHandle self, victim;
    // Captures by reference because both handles are assigned after the lambda is made. The victim
    // is destroyed before its turn in the same frame, so no v appears.
    self = Timer::CallBackOfIntervalTimer(0, [&] {
        Timer::DestroyTimer(self);
        Timer::DestroyTimer(victim);
        Timer::DelayCallBack(0.1f, Mark('n'));
    });
    Timer::DelayCallBack(0, [&] {
        fired += '!';
        throw std::runtime_error("broken");
    });
    victim = Timer::DelayCallBack(0, Mark('v'));
    Timer::DelayCallBack(0, Mark('l'));

    RunSeconds(0.125f);
    EXPECT_EQ(fired, "!ln");
    RunSeconds(1);
    EXPECT_EQ(fired, "!ln");
    Timer::DestroyTimer(self);
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("broken"),
                                             "Timer DestroyTimer error: dont exist timer TimerEvent"));
    EXPECT_THAT(caught.messages, testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Timers, ResetRestartsAndDestroyAllCallsEachOnce) {
    const TimerHandle timer = Timer::DelayCallBack(1, Mark('a'));
    Timer::DelayCallBack(9, [&] { Timer::DelayCallBack(9, Mark('b')); });
    RunSeconds(0.75f);
    Timer::ResetTimer(timer);
    RunSeconds(0.75f);
    EXPECT_EQ(fired, "");
    // Passing true runs the pending callbacks. One of them adds a 9 second timer during this call,
    // which has to survive it to deliver b.
    Timer::DestroyAllTimer(true);
    RunSeconds(10);
    EXPECT_EQ(fired, "ab");
}

class CountDowns : public CoreFixture {
protected:
    std::shared_ptr<CountDown> Start(int length) {
        CountDown::SetClock([this] { return now; });
        manager.AddCountDownTimer("Life", length);
        return manager.GetCountDownTimer("Life");
    }
    static int StoredStart() { return RecordManager::GetIntRecord("CountDownTimer", "StartTime_Life", 0); }

    CountDownTimerManager& manager = CountDownTimerManager::Instance();
    int now = 1000;
};

TEST_F(CountDowns, CycleAndCarryTheirProgressOver) {
    const auto life = Start(300);
    now = 1299;
    EXPECT_FALSE(life->IsTimeUp());
    EXPECT_EQ(life->GetCurrentTimeMS(), "00:01");
    now = 1300;
    EXPECT_TRUE(life->IsTimeUp());
    EXPECT_EQ(life->GetCurrentTimeMS(), "05:00");
    now = 1650;
    EXPECT_EQ(life->GetCoolDownCount(), 2);
    // The 650 seconds since 1000 hold two cycles of 300 and 50 more. The reset carries the 50
    // over: the start becomes 1600 and 250 remain.
    manager.ResetCountDownTimer("Life", false);
    EXPECT_EQ(StoredStart(), 1600);
    EXPECT_EQ(life->GetCurrentTime(), 250);
    manager.PlayEndDownTimer("Life");
    EXPECT_EQ(life->GetCoolDownCount(), 1);
    manager.ClearCountDownTimer("Life");
    EXPECT_EQ(manager.GetCountDownTimer("Life"), nullptr);
}

TEST_F(CountDowns, SurviveASceneChangeAndAClockSetBack) {
    const auto chest = Start(4 * 3600);
    now = 950;
    manager.ClearAllCountDown();
    manager.PlayEndDownTimer("Life");
    EXPECT_EQ(StoredStart(), 1000);
    // The lookup itself writes the record: a start of 1000 lies ahead of the clock at 950, so it
    // is pulled back to 950.
    manager.GetCountDownTimer("Life");
    EXPECT_EQ(StoredStart(), 950);
    chest->DelHouseTime(2);
    EXPECT_EQ(chest->GetCurrentTimeHMS(), "02:00:00");
}

TEST_F(CountDowns, OfNoLengthAreAlwaysUp) {
    const auto instant = Start(0);
    now = 900;
    EXPECT_TRUE(instant->IsTimeUp());
    EXPECT_EQ(instant->GetCoolDownCount(), 0);
    EXPECT_EQ(instant->GetCurrentTimeHMS(), "00:00:00");
}

} // namespace
} // namespace game
