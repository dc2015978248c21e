/*
 * Runs the demonstration components and judges them mainly by the lines they log. The first test
 * calls their routines directly, the second loads the scene that holds them and steps its sequence
 * with keys, and the third checks error handling on Promise itself. The first two share the
 * fixture's log, where both the presence and the order of lines count.
 */
#include "devtools/Demonstrations.h"
#include "app/GameFixture.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Demonstrations : public GameFixture {
protected:
    // Matches a whole line; parts of a line are looked for with HasSubstr instead.
    bool Logged(const std::string& line) const { return std::ranges::find(log, line) != log.end(); }
    // A missing line yields the log's size, which ranks it after every line present. In a
    // comparison with EXPECT_LT, a missing first line therefore fails.
    std::ptrdiff_t Where(const std::string& line) const { return std::ranges::find(log, line) - log.begin(); }
    // Press and release go into separate frames, so one full frame runs with the key held down.
    static void Key(engine::Key key) {
        Input::PushKey(key, true);
        World::RunFrame(kFrame);
        Input::PushKey(key, false);
        World::RunFrame(kFrame);
    }
};

TEST_F(Demonstrations, EveryRoutineOfThePromiseComponentsHoldsItsChecks) {
    // One object serves all the routines in turn, so none may depend on a fresh component.
    TestPromise promises;
    for (auto routine :
         {&TestPromise::can_resolve_simple_promise, &TestPromise::can_reject_simple_promise,
          &TestPromise::can_resolve_promise_and_trigger_then_handler, &TestPromise::chain_multiple_promises_using_first,
          &TestPromise::chain_multiple_rejected_promises_using_first, &TestPromise::chain_multiple_promises_using_all,
          &TestPromise::chain_multiple_promises_using_all_and_convert_to_non_value_promise,
          &TestPromise::combined_promise_is_resolved_when_children_are_resolved,
          &TestPromise::combined_promise_of_multiple_types_is_resolved_when_children_are_resolved,
          &TestPromise::combined_promise_of_multiple_types_is_rejected_when_first_promise_is_rejected,
          &TestPromise::resolved_chain_continues_after_finally, &TestPromise::rejected_chain_rejects_after_finally,
          &TestPromise::rejected_chain_continues_after_ContinueWith_returning_non_value_promise,
          &TestPromise::rejected_chain_continues_after_ContinueWith_returning_value_promise})
        EXPECT_NO_THROW((promises.*routine)());
    TestPromiseProgress progress;
    for (auto routine : {&TestPromiseProgress::can_report_simple_progress, &TestPromiseProgress::can_handle_onProgress,
                         &TestPromiseProgress::all_progress_is_averaged})
        EXPECT_NO_THROW((progress.*routine)());
    TestPromiseTimer timer;
    for (auto routine : {&TestPromiseTimer::wait_until_elapsedUpdates_resolves_when_predicate_is_true,
                         &TestPromiseTimer::wait_for_doesnt_resolve_before_specified_time,
                         &TestPromiseTimer::wait_for_resolves_after_specified_time,
                         &TestPromiseTimer::wait_until_resolves_when_predicate_is_true,
                         &TestPromiseTimer::wait_while_resolves_when_predicate_is_false,
                         &TestPromiseTimer::when_promise_is_cancelled_by_user_reject_promise,
                         &TestPromiseTimer::all_promises_are_updated_when_a_pending_promise_is_resolved_during_update,
                         &TestPromiseTimer::all_promises_are_updated_when_a_pending_promise_is_canceled_during_update})
        EXPECT_NO_THROW((timer.*routine)());

    EXPECT_TRUE(Logged("--------->result:9001"));
    // The factory after the first that resolves is never asked.
    EXPECT_FALSE(Logged("--------->First"));
    EXPECT_TRUE(Logged("--->Third chained promise"));
    EXPECT_TRUE(Logged("result:Error!, 1"));
    EXPECT_TRUE(Logged("currentStep :3 ， progress：1"));
    // On a cancelled promise the Catch handler has to run before the final step, so the order of
    // the two lines is checked as well as their presence.
    EXPECT_LT(Where("---->Catch:Promise was cancelled by user."), Where("---->Done:Promise was cancelled by user."));
    EXPECT_TRUE(Logged("---->p2Updates: Cancel1"));
    // An error that reaches the end of a chain without a handler is reported in the log, so this
    // shows that each rejection the routines provoke was dealt with.
    EXPECT_THAT(log, Not(Contains(HasSubstr("nothing handled it"))));
}

TEST_F(Demonstrations, TheSceneRunsItsComponentsAndTheSequenceWaitsForTheKeys) {
    Scenes::LoadNow("Demonstrations");
    Object& mover = *Object::Find("Mover");
    // A copy, because the mover changes place later and both ends of its path are measured from
    // here.
    const Vec3 start = mover.Position();
    // Half a second is enough for the components to start but not for the frame counter to produce
    // a rate, hence the "FPS: 0" below.
    kit::Run(0.5f);
    // Each component ran its own check as it came alive, and the list filled its first cells.
    EXPECT_TRUE(Logged("Then:2"));
    EXPECT_TRUE(Logged("currentStep :3 ， progress：1"));
    EXPECT_TRUE(Logged("---->p2Updates: Cancel1"));
    EXPECT_THAT(log, Contains(HasSubstr(",0,0")));
    EXPECT_THAT(ImmediateGui::Shown(), Contains("FPS: 0"));
    EXPECT_THAT(ImmediateGui::Shown(), Contains(HasSubstr("please input A key to Start")));
    const TestTouch& touch = Object::Find("Canvas/Touch")->Require<TestTouch>();
    EXPECT_TRUE(touch.polygonCollider2D);
    EXPECT_EQ(touch.miniMapSize, Vec2(240));

    // A long wait without input shows that the sequence really waits for the key and doesn't start
    // by itself. The position can be compared exactly because nothing may have moved.
    kit::Run(20);
    EXPECT_FALSE(Logged("Log :to move start:"));
    EXPECT_EQ(mover.Position(), start);
    EXPECT_THAT(ImmediateGui::Shown(), Contains(HasSubstr("FPS: 60")));

    Key(engine::Key::A);
    kit::Run(5);
    // The first leg ends 10 units along x. The tolerance allows for a last step that doesn't land
    // exactly on the target.
    EXPECT_NEAR(glm::distance(mover.Position(), start + Vec3(10, 0, 0)), 0, 0.1f);
    EXPECT_LT(Where("--->>>read txt: test1"), Where("--->>>read txt: test3"));
    EXPECT_TRUE(Logged("Log :wait press space key ..."));
    // The sequence now stands at its second wait; it must not end until Space is pressed, which
    // also sends the mover back.
    EXPECT_FALSE(Logged("Log :Promise is End..."));

    Key(engine::Key::Space);
    kit::Run(5);
    EXPECT_NEAR(glm::distance(mover.Position(), start), 0, 0.1f);
    EXPECT_TRUE(Logged("Log :Promise is End..."));
}

TEST(Promises, AThrowingHandlerRejectsItsResultAndAnUnhandledErrorIsReported) {
    std::vector<std::string> errors;
    Console::SetEnabled(true);
    // The listener is registered under the address of the vector it fills, and the same key
    // removes it at the end, before the vector goes out of scope.
    Console::Logged().Add(&errors, [&](Severity severity, const std::string& line) {
        if (severity == Severity::Error) errors.push_back(line);
    });
    Promise<int> source;
    std::string caught;
    // The return type is spelled out because a lambda that only throws would be deduced as void,
    // and the chain would then carry no int.
    source.Then([](int) -> int { throw std::runtime_error("bad value"); })
        .Catch([&](const std::exception& error) { caught = error.what(); })
        .Done();
    // A second chain on the same source: its first handler passes on 1 + 1 = 2, the next one
    // throws, and no Catch follows, so Done has to report the error.
    source.Then([](int v) { return v + 1; }).Then([](int) { throw std::runtime_error("lost"); }).Done();
    // Settles both chains before it returns, so the results can be checked at once without running
    // frames.
    source.Resolve(1);
    EXPECT_EQ(caught, "bad value");
    // Exactly one report: the error caught in the first chain must not appear here.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("lost"));
    // A promise settles once, and a second Resolve is a logic error that throws.
    EXPECT_THROW(source.Resolve(2), std::logic_error);
    Console::Logged().Remove(&errors);
}

} // namespace
} // namespace game
