/*
 * Checks when components are called and found, and how routines, delayed calls and tweens follow
 * simulated time. Probes and routines write to one shared log that TakeLog empties as it reads, so
 * an expectation covers just what happened since the last one. RunFrames moves time in tenths of a
 * second, so expected values can be counted in frames.
 */
#include "engine/anim/Tween.h"
#include "engine/base/Console.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "kit/Kit.h"

#include <gmock/gmock.h>
#include <utility>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> s_log;

std::vector<std::string> TakeLog() {
    return std::exchange(s_log, {});
}

void RunFrames(int count) {
    while (count-- > 0) World::RunFrame(0.1f);
}

struct Probe : Component {
    void Note(const char* what) { s_log.push_back(Owner().Name() + " " + what); }
    void OnAlive() override { Note("alive"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDestroy() override { Note("destroy"); }
};

struct EarlyProbe : Probe {
    static void Describe(Description<EarlyProbe>& d) { d.Order(-1); }
};

struct Thrower : Component {
    void OnFrame() override { Ref<Object>()->Name(); }
};

Routine Inner() {
    co_await Seconds(0.2f);
    s_log.emplace_back("inner");
}

// Runs up to the 0.2 second wait inside Inner, and later hides the owner in mid-step. "second" is
// still logged, since the running step goes on to its next wait, but "third" is not.
Routine Steps(Object* toHide) {
    s_log.emplace_back("first");
    co_await Inner();
    if (toHide) toHide->SetActive(false);
    s_log.emplace_back("second");
    co_await NextFrame();
    s_log.emplace_back("third");
}

TEST(Lifecycle, SceneComesAliveWholeThenStartsThenStepsInClassOrder) {
    RegisterComponent<Probe>("Probe");
    RegisterComponent<EarlyProbe>("EarlyProbe");
    Object& kept = Object::Create("kept");
    kept.KeepAcrossScenes();
    const Ref keptChild = &Object::Create("child", &kept);
    const Ref old = &Object::Create("old");

    const auto load = Scenes::LoadAsync("Probes");
    load->allowActivation = false;
    RunFrames(3);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_THAT(TakeLog(), IsEmpty());

    load->allowActivation = true;
    RunFrames(2);
    // A stage ends for both objects before the next begins. The two frames hold only one round of
    // "frame", and the inactive "hidden" stays silent.
    EXPECT_THAT(TakeLog(), ElementsAre("b alive", "a alive", "b start", "a start", "b frame", "a frame"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(keptChild);

    // Waking calls the probe at once; no frame runs here, so its start is not due yet.
    Object::Find("a")->FindChild("hidden")->SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("hidden alive"));
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndAnExceptionEndsOneStep) {
    const game::kit::ExpectCaught caught;
    const Ref parent = &Object::Create("parent");
    parent->Add<Thrower>();
    const Ref probe = &Object::Create("child", parent.Get()).Add<Probe>();
    // Doomed twice, by itself and through its parent, yet it first gets a whole frame and then a
    // single "destroy".
    probe->Owner().Destroy();
    parent->Destroy();
    EXPECT_TRUE(probe);

    RunFrames(2);
    EXPECT_THAT(TakeLog(), ElementsAre("child alive", "child start", "child frame", "child destroy"));
    // One message from two frames: Thrower is gone by the second. Its exception did not cost the
    // child its own frame.
    EXPECT_EQ(caught.messages.size(), 1u);
    EXPECT_THROW(probe->Owner(), std::logic_error);
}

struct Listening {
    virtual ~Listening() = default;
    int heard = 0;
};
// Listening is the second base, so its address inside an Ear is not the Ear's own, and a lookup
// has to convert the pointer.
struct Ear : Component, Listening {};
struct Deaf : Component {};
template <int N>
struct Kind : Component {};
template <int... N>
void AddKinds(Object& object, std::integer_sequence<int, N...>) {
    (object.Add<Kind<N>>(), ...);
}

// Each class's answer is kept once found: it must stay right however often it is asked and however many classes ask.
TEST(Components, AreFoundByInterfaceOrClassAsOftenAsTheyAreAsked) {
    Object& object = Object::Create("object");
    AddKinds(object, std::make_integer_sequence<int, 40>{});
    Ear& ear = object.Add<Ear>();
    Deaf& deaf = object.Add<Deaf>();
    const Object& bare = Object::Create("bare");
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_EQ(object.Get<Listening>(), static_cast<Listening*>(&ear));
        EXPECT_EQ(object.Get<const Listening>(), static_cast<const Listening*>(&ear));
        EXPECT_EQ(object.Get<Ear>(), &ear);
        EXPECT_EQ(object.Get<Deaf>(), &deaf);
        EXPECT_EQ(object.Get<Kind<39>>(), object.Components().at(39).get());
        EXPECT_EQ(object.GetAllInChildren<Listening>().size(), 1u);
        // Asked right after another object answered for the same class, so an answer kept without
        // regard to the object would show here.
        EXPECT_EQ(bare.Get<Listening>(), nullptr);
    }
    object.Get<Listening>()->heard = 7;
    EXPECT_EQ(ear.heard, 7);
}

TEST(Lifecycle, ReparentingKeepsTheWorldTransform) {
    Object& parent = Object::Create("parent");
    parent.SetPosition({1, 2, 3});
    parent.SetEuler({0, -90, 0});
    parent.SetLocalScale(2);
    Object& child = Object::Create("child");
    child.SetPosition({5, 2, 3});
    // The child lies 4 along x from the parent. Undoing the turn of -90 degrees and the scale of 2
    // leaves 2 along negative z. Its unturned world rotation becomes a local 90, and -90 reads
    // back as 270.
    child.SetParent(&parent);
    EXPECT_LT(Distance(child.Position(), Vec3(5, 2, 3)), 1e-4f);
    EXPECT_LT(Distance(child.LocalPosition(), Vec3(0, 0, -2)), 1e-4f);
    EXPECT_NEAR(parent.Euler().y, 270, 1e-3f);
    EXPECT_NEAR(child.LocalEuler().y, 90, 1e-3f);
}

TEST(Routines, HoldAtScaleZeroAndDieWithTheirOwnerAfterTheRunningStep) {
    Object& object = Object::Create("owner");
    auto& owner = object.Add<Component>();
    owner.StartRoutine(Steps(&object));
    Time::SetScale(0);
    // Frames at scale zero add nothing to the 0.2 second wait, so the one frame after them leaves
    // it half done.
    RunFrames(5);
    Time::SetScale(1);
    RunFrames(1);
    EXPECT_THAT(TakeLog(), ElementsAre("first"));
    RunFrames(5);
    EXPECT_THAT(TakeLog(), ElementsAre("inner", "second"));

    owner.StartRoutine(Steps(nullptr));
    // Waking the owner does not revive a routine started while it was inactive: the first step is
    // all that runs.
    object.SetActive(true);
    RunFrames(5);
    EXPECT_THAT(TakeLog(), ElementsAre("first")) << "started while inactive";

    owner.StartRoutine(Steps(nullptr));
    object.Destroy();
    RunFrames(5);
    EXPECT_THAT(TakeLog(), ElementsAre("first"));
}

TEST(Routines, DelayedCallsRepeatUntilCancelledByName) {
    auto& owner = Object::Create("owner").Add<Component>();
    int ticks = 0;
    // Ticks fall at 0.1, 0.3 and 0.5 seconds; the cancel at 0.6 comes before the one due at 0.7.
    owner.InvokeRepeating("tick", 0.1f, 0.2f, [&] { ++ticks; });
    owner.Invoke("stop", 0.6f, [&] { owner.CancelInvoke("tick"); });
    RunFrames(20);
    EXPECT_EQ(ticks, 3);
}

TEST(Tweens, ReadTheirStartAfterTheDelayAndDieQuietlyWithTheirTarget) {
    Object& object = Object::Create("moved");
    object.SetActive(false);
    int completions = 0;
    Tweens::LocalMove(object, Axis::X, 20, 0.4f).SetDelay(0.2f).OnComplete([&] { ++completions; });
    RunFrames(1);
    object.SetLocalPosition({10, 0, 0});
    RunFrames(3);
    // Half of the 0.4 seconds has passed since the delay, and the easing has covered 1 - 0.5 * 0.5
    // = 0.75 of the way from 10 to 20. A start read before the delay, at 0, would give 15.
    EXPECT_NEAR(object.LocalPosition().x, 17.5f, 0.01f);
    RunFrames(2);
    EXPECT_EQ(object.LocalPosition().x, 20);
    EXPECT_EQ(completions, 1);

    Tweens::Scale(object, 1, 0.3f).OnComplete([&] { ++completions; });
    // The target goes at 0.2 of the tween's 0.3 seconds, so the count stays at 1.
    object.Destroy(0.2f);
    RunFrames(5);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace engine
