/*
 * Checks trigger events, overlap queries and sphere casts with colliders placed by hand. Listen
 * turns a collider into a trigger and puts a Recorder beside it, Step runs one fixed step, and
 * Take hands over the events since the last call, so each expectation covers a single step. The
 * lists are compared in order, which makes the order of events and results part of what is
 * checked.
 */
#include "engine/physics/Physics.h"
#include "kit/Kit.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class Recorder : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override {
        // Written down before the callback runs, so the event is kept even when the callback
        // throws.
        events.push_back("enter " + other.Owner().Name());
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider& other) override { events.push_back("stay " + other.Owner().Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Owner().Name()); }

    // Empties the record as it returns it.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::function<void()> onEnter;
};

class PhysicsTest : public testing::Test {
protected:
    void SetUp() override {
        // Half a step ahead, so that rounding never gives a frame two steps or none.
        World::RunFrame(Time::kFixedStep / 2);
    }
    void TearDown() override {
        World::Clear();
        // Together with the half step of SetUp this makes a whole one, so the next test starts at
        // the same point between two steps.
        World::RunFrame(Time::kFixedStep / 2);
    }

    static Collider& Ball(std::string name, Vec3 position, float radius = 0.5f, int layer = 0) {
        Object& object = Object::Create(std::move(name));
        object.SetPosition(position);
        object.SetLayer(layer);
        Collider& collider = object.Add<Collider>();
        collider.SetRadius(radius);
        return collider;
    }
    static Recorder& Listen(Collider& collider) {
        collider.SetTrigger(true);
        return collider.Owner().Add<Recorder>();
    }
    static void Step() { World::RunFrame(Time::kFixedStep); }
};

TEST_F(PhysicsTest, VolumeReportsWhatItAppearsGrowsAndMovesOver) {
    Ball("near", {1, 0, 0});
    Ball("far", {5, 0, 0});
    Collider& volume = Ball("volume", Vec3(0), 2);
    Recorder& recorder = Listen(volume);
    // Becoming a trigger reports nothing by itself; events wait for the next step.
    EXPECT_THAT(recorder.Take(), IsEmpty());
    Step();
    // The first step of contact brings both enter and stay.
    EXPECT_THAT(recorder.Take(), ElementsAre("enter near", "stay near"));

    // The surface of the far ball is 4.5 away, so 4.6 just reaches it. Enters come before all
    // stays, even that of a ball met earlier.
    volume.SetRadius(4.6f);
    Step();
    EXPECT_THAT(recorder.Take(), ElementsAre("enter far", "stay near", "stay far"));

    // The volume now begins at 9 - 4.6 = 4.4, past the near ball, which ends at 1.5, and still
    // over the far one.
    volume.Owner().SetPosition({9, 0, 0});
    Step();
    EXPECT_THAT(recorder.Take(), ElementsAre("exit near", "stay far"));
}

TEST_F(PhysicsTest, VolumesMeetEachOtherAndEnterAgainWhenReused) {
    Collider& pooled = Ball("a", Vec3(0), 2);
    Recorder& a = Listen(pooled);
    Recorder& b = Listen(Ball("b", {3, 0, 0}, 2));
    for (int use = 0; use < 2; ++use) {
        Step();
        EXPECT_THAT(a.Take(), ElementsAre("enter b", "stay b"));
        EXPECT_THAT(b.Take(), ElementsAre("enter a", "stay a"));
        // Off and on again between two steps gives no exit, but it starts the contact anew, so the
        // second round sees enter once more. This is what an object taken from a pool relies on.
        pooled.Owner().SetActive(false);
        pooled.Owner().SetActive(true);
    }
}

TEST_F(PhysicsTest, ListenerMayChangeTheWorldAndThrow) {
    const game::kit::ExpectCaught caught;
    Object& first = Ball("first", Vec3(0)).Owner();
    Object& second = Ball("second", Vec3(0)).Owner();
    Recorder& recorder = Listen(Ball("volume", Vec3(0), 2));
    recorder.onEnter = [&] {
        first.Destroy();
        second.SetActive(false);
        // The new balls are out of the volume's reach and add no events. They make the set of
        // colliders grow in the middle of a step.
        for (int i = 0; i < 50; ++i) Ball("elsewhere", {20, 0, 0});
        throw std::runtime_error("listener failed");
    };
    Step();
    // The second ball is off before its turn, so it brings no event. The first was met already and
    // still gets its stay, although it was destroyed and the listener threw.
    EXPECT_THAT(recorder.Take(), ElementsAre("enter first", "stay first"));
    Step();
    // Neither ball brings an exit, and the single message shows that the listener was called just
    // once.
    EXPECT_THAT(recorder.Take(), IsEmpty());
    EXPECT_THAT(caught.messages, ElementsAre(testing::HasSubstr("listener failed")));
}

TEST_F(PhysicsTest, OverlapMeasuresToSurfacesAndFiltersLayers) {
    Collider& big = Ball("big", {6, 0, 0}, 1, 3);
    // The radius of 1 becomes 3.1, so the surface is 2.9 from the origin, although the middle is 6
    // away.
    big.Owner().SetLocalScale(3.1f);
    Collider& tall = Ball("tall", {0, 6, 0}, 0.5f, 4);
    // A height of 7 reaches 3.5 down from the middle, to 2.5 from the origin. The ball above has
    // no height set and ends at 5.5.
    tall.SetHeight(7);
    Collider& above = Ball("above", {0, 6, 0});
    Collider& plank = Ball("plank", {5, 0, 5}, 0, 4);
    plank.SetSize({1, 1, 10});
    // Turned lengthwise towards the origin, the plank comes as near as 7.07 - 5 = 2.07. The one
    // across shows its side and stays 7.07 - 0.5 = 6.57 away.
    plank.Owner().SetEuler({0, 45, 0});
    Collider& across = Ball("across", {5, 0, 5}, 0, 4);
    across.SetSize({1, 1, 10});
    across.Owner().SetEuler({0, -45, 0});

    EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 3), ElementsAre(&big, &tall, &plank));
    EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 3, LayerBit(4)), ElementsAre(&tall, &plank));

    // Asked together, each sphere finds what it finds alone, whichever of them is the widest.
    std::vector<Collider*> wide, layered, narrow{&across}, none;
    const Physics::SphereQuery queries[] = {
        {3, LayerBit(4), &layered}, {9, kAllLayers, &wide}, {3, kAllLayers, &narrow}, {3, LayerBit(5), &none}};
    Physics::OverlapSpheres(Vec3(0), queries);
    EXPECT_THAT(layered, ElementsAre(&tall, &plank));
    EXPECT_THAT(wide, ElementsAre(&big, &tall, &above, &plank, &across));
    EXPECT_THAT(narrow, ElementsAre(&big, &tall, &plank));
    EXPECT_THAT(none, IsEmpty());
    tall.SetEnabled(false);
    EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 3, ~LayerBit(3)), ElementsAre(&plank));
}

// Colliders are tested four at a time: across whole and part-filled fours the same ones are met, in enabling order.
TEST_F(PhysicsTest, OverlapKeepsEnablingOrderAcrossManyColliders) {
    std::vector<Collider*> all, even;
    // Nine balls make two whole fours and one left over, and the layers alternate, so the filter
    // skips some within each four.
    for (int i = 0; i < 9; ++i) {
        Collider& ball = Ball(std::to_string(i), {static_cast<float>(i), 0, 0}, 0.5f, i % 2);
        all.push_back(&ball);
        if (i % 2 == 0) even.push_back(&ball);
    }
    // The last ball's surface lies exactly on the sphere's: touching counts.
    const Vec3 start(-0.5f, 0, 0);
    EXPECT_THAT(Physics::OverlapSphere(start, 8), ElementsAreArray(all));
    EXPECT_THAT(Physics::OverlapSphere(start, 8, LayerBit(0)), ElementsAreArray(even));
    EXPECT_THAT(Physics::OverlapSphere(start, 7.99f), ElementsAreArray(all.begin(), all.end() - 1));
}

TEST(ShapeTest, TurnedBoxesOverlapOnlyWhereTheyMeet) {
    const Shape square{.extents = {1, 1, 1}};
    const auto diamondAt = [](Vec3 center) { return Shape{center, {1, 1, 1}, Normalized(Vec2(1, 1))}; };
    // The corner of the turned box reaches 1.41 towards the square: 2.3 - 1.41 = 0.89, inside its
    // half width of 1.
    EXPECT_TRUE(Overlap(square, diamondAt({2.3f, 0, 0})));
    // Along x and z they seem to overlap, 1.9 against 1 + 1.41. Only along the diagonal does the
    // gap show: the middles are 2.69 apart, and the two reach 1.41 + 1 = 2.41.
    EXPECT_FALSE(Overlap(square, diamondAt({1.9f, 0, 1.9f})));
    EXPECT_FALSE(Overlap(square, diamondAt({0, 2.1f, 0})));
}

TEST_F(PhysicsTest, CastFindsTheFirstSurfaceButNotWhatItStartsIn) {
    // The cast starts inside this ball, so it must not be the answer.
    Ball("own", {0, 0, 1}, 5);
    Collider& wall = Ball("wall", {0, 0, 51}, 0, 20);
    wall.SetSize({200, 10, 2});
    // The radii add up to 2.5. At 2.4 to the side the spheres touch 0.7 before the ball's middle,
    // since 2.5² - 2.4² = 0.7², hence 19.3. The ball at -2.6 is just out of reach.
    Collider& grazed = Ball("grazed", {2.4f, 0, 20}, 2);
    Ball("missed", {-2.6f, 0, 10}, 2);

    const auto first = Physics::SphereCast(Vec3(0), 0.5f, kForward, 200);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider, &grazed);
    EXPECT_NEAR(first->distance, 19.3f, 0.01f);

    // The direction is not of unit length. The wall's face is at z = 50, so the sphere stops with
    // its middle at (49.5, 0, 49.5) and touches straight ahead of it.
    const auto slanted = Physics::SphereCast(Vec3(0), 0.5f, {1, 0, 1}, 200, LayerBit(20));
    ASSERT_TRUE(slanted);
    EXPECT_LT(Distance(slanted->point, Vec3(49.5f, 0, 50)), 0.01f);

    // A length of 19 ends short of the touch at 19.3.
    EXPECT_FALSE(Physics::SphereCast(Vec3(0), 0.5f, kForward, 19));
    EXPECT_FALSE(Physics::SphereCast(Vec3(0), 0.5f, -kForward, 200));
}

} // namespace
} // namespace engine
