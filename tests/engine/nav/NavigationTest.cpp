/*
 * Walks agents over a small baked field and checks where they end up, how they get there and when
 * they refuse orders. BuildField makes the surface, AgentAt puts a solid agent on it, and Play
 * runs the world in frames of 1/30 s. The field spans 30 units each way from the origin, with a
 * rock of radius 3 at (10, 0, 10). World and time scale are shared by the whole program, so the
 * fixture resets both after each test.
 */
#include "engine/nav/Navigation.h"

#include "engine/base/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kFrame = 1 / 30.f;
constexpr Vec3 kRock{10, 0, 10};

/// A field with a rock, and a wall across the way from the middle to the south.
Object& BuildField(bool ready = true) {
    // Kept for the whole run, because objects refer back to the markup nodes they were built from.
    static std::vector<std::shared_ptr<Markup>> markups;
    markups.push_back(Markup::FromText(fmt::format(R"(
        <object>
          <NavSurface ready="{}"/>
          <floor size="60 60"/>
          <obstacle position="10 0 10" radius="3" height="8"/>
          <obstacle position="0 0 -10" size="20 3 2"/>
        </object>)",
                                                   ready),
                                       "field"));
    return Builder::BuildTemplate(markups.back()->root, nullptr);
}

NavAgent& AgentAt(Vec3 position) {
    Object& object = Object::Create("agent");
    object.SetPosition(position);
    NavAgent& agent = object.Add<NavAgent>();
    agent.speed = 7;
    return agent;
}

Vec3 PositionOf(const NavAgent& agent) {
    return agent.Owner().Position();
}

void Play(float seconds) {
    // Runs whole frames until the time is reached, so half a second is about 15 frames.
    for (float time = 0; time < seconds; time += kFrame) World::RunFrame(kFrame);
}

class NavigationTest : public testing::Test {
protected:
    void TearDown() override {
        World::Clear();
        // A scale of 0 left behind would freeze the agents of the next test.
        Time::SetScale(1);
    }
};

TEST_F(NavigationTest, SamplesTheTrueHeightWithinTheDistance) {
    // With no surface in the world there is nothing to sample, and the answer is empty.
    EXPECT_FALSE(Navigation::SamplePosition(Vec3(0), 2));
    BuildField();
    const auto open = Navigation::SamplePosition({3, 0, 4}, 2);
    ASSERT_TRUE(open);
    EXPECT_LT(Distance(*open, Vec3(3, 0, 4)), 1e-4f);
    // From the middle of the rock the nearest ground is at least 3 away, out of reach of 2. The
    // same goes for x = 33, while x = 31 is close enough to the edge at 30.
    EXPECT_FALSE(Navigation::SamplePosition(kRock, 2));
    EXPECT_FALSE(Navigation::SamplePosition({33, 0, 0}, 2));
    EXPECT_TRUE(Navigation::SamplePosition({31, 0, 0}, 2));
}

TEST_F(NavigationTest, AgentTakesOrdersOnlyWhileThereIsAMesh) {
    Object& field = BuildField(false);
    // Starts one unit above the floor, with no mesh baked yet, so the order given next is dropped.
    NavAgent& agent = AgentAt({0, 1, 0});
    agent.SetDestination({5, 0, 0});
    EXPECT_FALSE(agent.IsOnNavMesh() || agent.HasPath());

    field.Require<NavSurface>().Bake();
    Play(1);
    // Baking sets the agent down on the floor, and a second later it is still at the origin: the
    // earlier order was not kept for later.
    EXPECT_LT(Length(PositionOf(agent)), 1e-4f);
    agent.SetDestination({5, 0, 0});
    EXPECT_TRUE(agent.HasPath());

    field.Destroy();
    Play(0.1f);
    EXPECT_FALSE(agent.IsOnNavMesh() || agent.HasPath());
}

TEST_F(NavigationTest, AgentKeepsItsSpeedFacesItsWayAndStopsJustInside) {
    BuildField();
    for (const float stopping : {0.25f, 2.f, 5.f}) {
        // The way along z = 0 is clear of rock and wall, so 25 units at speed 7 take about 3.6 s.
        // After 1 s the agent is at full speed, and after 5 s it has stopped.
        NavAgent& agent = AgentAt({-20, 0, 0});
        const Vec3 goal{5, 0, 0};
        agent.stoppingDistance = stopping;
        agent.SetDestination(goal);
        Play(1);
        EXPECT_NEAR(agent.Velocity().x, agent.speed, 0.01f);
        Play(4);
        EXPECT_LT(Distance(PositionOf(agent), goal), stopping);
        // A full frame covers 7/30, about 0.23, more than the 0.15 allowed here, so a stop made
        // only in whole steps could overshoot the band.
        EXPECT_GT(Distance(PositionOf(agent), goal), stopping - 0.15f);
        EXPECT_LT(AngleBetween(agent.Owner().Forward(), kRight), 1);
        // Taken out of play before the next agent sets off for the same goal.
        agent.SetEnabled(false);
    }
}

TEST_F(NavigationTest, AgentReAimedEveryFrameReachesTheNearestWalkablePointFromAnywhere) {
    BuildField();
    // A fixed seed gives the same trips on every run. The range of 34 goes past the edge at 30, so
    // trips may start or end off the field.
    RandomStream random(7);
    const auto anywhere = [&] { return Vec3(random.Range(-34.f, 34.f), 0, random.Range(-34.f, 34.f)); };
    // The first three trips lead around the wall, into the rock and far beyond the field.
    std::vector<std::pair<Vec3, Vec3>> trips{{Vec3(0), {0, 0, -20}}, {Vec3(0), kRock}, {Vec3(0), {500, 0, 0}}};
    for (int i = 0; i < 60; ++i) trips.emplace_back(anywhere(), anywhere());

    for (const auto& [from, to] : trips) {
        NavAgent& agent = AgentAt(from);
        // 450 frames are 15 s, or 105 units at speed 7, longer than the field's diagonal of about
        // 85, which leaves room for detours.
        for (int frame = 0; frame < 450; ++frame) {
            agent.SetDestination(to);
            World::RunFrame(kFrame);
            // Measured only after a frame has run, because a trip may start inside the rock and
            // the agent has to be moved out first.
            ASSERT_GT(Distance(PositionOf(agent), kRock), 2.9f);
        }
        EXPECT_LT(Distance(PositionOf(agent), Navigation::SamplePosition(to, 1000).value()), 0.05f);
        agent.Owner().Destroy();
        agent.SetEnabled(false);
    }
}

TEST_F(NavigationTest, AgentFollowsItsObjectAndSnapsWhenEnabled) {
    BuildField();
    NavAgent& agent = AgentAt(Vec3(0));
    agent.Owner().SetPosition({-8, 0, 8});
    Play(0.1f);
    EXPECT_LT(Distance(PositionOf(agent), Vec3(-8, 0, 8)), 1e-3f);

    agent.SetDestination(Vec3(0));
    agent.SetEnabled(false);
    // A disabled agent leaves its object alone, so it can stand in the middle of the rock.
    agent.Owner().SetPosition(kRock);
    Play(0.1f);
    EXPECT_EQ(PositionOf(agent), kRock);
    agent.SetEnabled(true);
    // No frame runs in between: enabling itself moves the object to the nearest walkable ground,
    // just outside the radius of 3. The destination from before is forgotten.
    EXPECT_NEAR(Distance(PositionOf(agent), kRock), 3.4f, 0.5f);
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavigationTest, AgentsHoldAtTimeScaleZero) {
    BuildField();
    NavAgent& agent = AgentAt(Vec3(0));
    agent.SetDestination({-20, 0, 0});
    Play(0.5f);
    const Vec3 held = PositionOf(agent);
    Time::SetScale(0);
    // World::RunFrame still gets the full frame time here, and the scale alone must hold the
    // agent, to the exact position.
    Play(0.5f);
    EXPECT_EQ(PositionOf(agent), held);
}

TEST_F(NavigationTest, SolidAgentsKeepApartAndOthersPassThrough) {
    BuildField();
    NavAgent& a = AgentAt(Vec3(0));
    // Both start on the very same point, where there is no direction between them to push along.
    NavAgent& b = AgentAt(Vec3(0));
    Play(1);
    EXPECT_GT(Distance(PositionOf(a), PositionOf(b)), 0.9f);

    static const auto markup =
        Markup::FromText(R"(<object position="-5 0 0"><NavAgent solid="false" speed="7"/></object>)", "ghost");
    NavAgent& ghost = Builder::BuildTemplate(markup->root, nullptr).Require<NavAgent>();
    const Vec3 standing = PositionOf(a);
    ghost.SetDestination(standing);
    Play(2);
    // The ghost comes to rest on the very spot where a stands, and a is not pushed aside.
    EXPECT_LT(Distance(PositionOf(ghost), standing), 0.05f);
    EXPECT_LT(Distance(PositionOf(a), standing), 0.01f);
}

} // namespace
} // namespace engine
