/*
 * Plays a small two-bone rig and checks the pose it reaches and what it reports on the way. The
 * fixture's listeners write events and completions, the latter marked with an exclamation mark,
 * into one string, so their order is checked along with their number. Time moves only in
 * quarter-second world frames.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/Rig.h"
#include "engine/scene/Markup.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr std::string_view kRig = R"(<rig>
  <bone name="arm" at="10 0"><bone name="hand" at="4 0"/></bone>
  <animation name="raise">
    <key bone="arm" time="0" angle="0"/><key bone="arm" time="1" angle="90"/>
    <event time="0" name="begin"/><event time="0.6" name="flash"/>
  </animation>
  <animation name="reach"><key bone="hand" at="2 0"/></animation>
</rig>)";

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        m_skeleton.SetRig(std::make_shared<Rig>(Markup::FromText(kRig, "arm")->root));
        m_skeleton.eventRaised.Add([this](const std::string& name) { m_heard += name + " "; });
        m_skeleton.completed.Add([this](const std::string& name) { m_heard += name + "! "; });
    }
    static void RunQuarters(int count) {
        while (count-- > 0) World::RunFrame(0.25f);
    }

    Skeleton& m_skeleton = Object::Create("Figure").Add<Skeleton>();
    std::string m_heard;
};

TEST_F(SkeletonTest, TracksCombineAndOnlyTheTimedOneCompletes) {
    m_skeleton.Play(1, "raise");
    m_skeleton.Play(2, "reach");
    RunQuarters(8);
    EXPECT_EQ(m_heard, "begin flash raise! ");
    // The second track adds 2 to the hand's own offset of 4, and the first turns the arm at (10,
    // 0) by 90 degrees, so the 6 points straight up.
    EXPECT_NEAR(Distance(m_skeleton.BonePosition("hand"), Vec2(10, 6)), 0, 1e-4);
    EXPECT_THROW(m_skeleton.Play(0, "wave"), std::out_of_range);
}

TEST_F(SkeletonTest, ALoopReportsEachLapUntilAListenerReplacesIt) {
    m_skeleton.Play(0, "raise", true);
    RunQuarters(4);
    // Four quarters finish the first lap, so its completion and the second "begin" come before
    // this listener exists. The next event it hears is "flash", where it replaces the loop while
    // the event is being raised.
    m_skeleton.eventRaised.Add([this](const std::string&) { m_skeleton.Play(0, "reach"); });
    RunQuarters(8);
    EXPECT_EQ(m_heard, "begin flash begin raise! flash ");
    EXPECT_EQ(m_skeleton.Current(0), "reach");
}

} // namespace
} // namespace engine
