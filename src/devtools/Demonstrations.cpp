/*
 * Runs short examples of promises and the promise timer, comparing each outcome through
 * `DemoCheck`, and defines a few demo components. The promise examples attach handlers, settle the
 * promise and check at once, so they rely on handlers running inside `Resolve`, `Reject` or the
 * attaching call. The timer examples drive a local `PromiseTimer` by hand, and waits move on only
 * during `Update`. `TestPromiseSequence` instead feeds its own timer from `OnFrame` and chains
 * movement, text and key waits on it. The remaining components fill a list, read sizes and draw a
 * frame rate.
 */
#include "devtools/Demonstrations.h"

#include "engine/base/Console.h"
#include "engine/gui/Box.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace game {
namespace {

void Log(const std::string& line) {
    Console::Info(line);
}

// Returns a `std::string`, so callers can join the text to a literal with `+` and keep it after
// the exception is gone.
std::string Message(const std::exception& error) {
    return error.what();
}

} // namespace

// Promises.

void TestPromise::can_resolve_simple_promise() {
    int calls = 0;
    // The promise is resolved before `Then` is attached, so the count can be 1 below only if the
    // handler runs within this call.
    Promise<int>::Resolved(5).Then([&](int v) {
        Log(fmt::format("v:{}", v));
        ++calls;
    });
    DemoCheck::AreEqual(1, calls);
}

// Counterpart for failure: a `Catch` attached to a promise that has already been rejected must
// still run, and exactly once.
void TestPromise::can_reject_simple_promise() {
    int calls = 0;
    Promise<int>::Rejected(std::runtime_error("rejected")).Catch([&](const std::exception&) { ++calls; });
    DemoCheck::AreEqual(1, calls);
}

void TestPromise::can_resolve_promise_and_trigger_then_handler() {
    Promise<int> promise;
    int seen = 0;
    // Still pending here, so the handler is only stored; `seen` stays 0 until `Resolve(15)` runs
    // it.
    promise.Then([&](int v) {
        Log(fmt::format("v:{}", v));
        seen = v;
    });
    promise.Resolve(15);
    DemoCheck::AreEqual(15, seen);
}

// `First` takes functions that make promises and yields the value of the one that succeeds. Two
// rejections come before the 9001 and must not end the chain.
void TestPromise::chain_multiple_promises_using_first() {
    int result = 0;
    Promise<int>::First({
                            [] { return Promise<int>::Rejected(std::runtime_error("first")); },
                            [] { return Promise<int>::Rejected(std::runtime_error("second")); },
                            [] { return Promise<int>::Resolved(9001); },
                            [] { return Promise<int>::Rejected(std::runtime_error("fourth")); },
                            [] {
                                // Appears only if the fifth function is called, which the check on
                                // 9001 alone would not reveal.
                                Log("--------->First");
                                return Promise<int>::Rejected(std::runtime_error("fifth"));
                            },
                        })
        .Then([&](int v) {
            Log(fmt::format("--------->result:{}", v));
            result = v;
        })
        .Done();
    DemoCheck::AreEqual(9001, result);
}

// When every attempt fails, the chain rejects with the error of the last one, not the first.
void TestPromise::chain_multiple_rejected_promises_using_first() {
    std::string error;
    Promise<int>::First({
                            [] { return Promise<int>::Rejected(std::runtime_error("First chained promise")); },
                            [] { return Promise<int>::Rejected(std::runtime_error("Second chained promise")); },
                            [] { return Promise<int>::Rejected(std::runtime_error("Third chained promise")); },
                        })
        .Catch([&](const std::exception& thrown) {
            Log("--->" + Message(thrown));
            // Copies the text, because the exception is passed by reference and the check runs
            // after the handler has returned.
            error = thrown.what();
        })
        .Done();
    DemoCheck::AreEqual(std::string("Third chained promise"), error);
}

void TestPromise::chain_multiple_promises_using_all() {
    Promise<std::string> text;
    Promise<int> first, second, third;
    std::size_t results = 0;
    text.ThenAll([&](const std::string&) {
            // The vector holds copies of the three promises, yet the originals are resolved below.
            // This works only because copies of a promise share one state.
            return std::vector{first, second, third};
        })
        .Then([&](const std::vector<int>& values) {
            Log(fmt::format("result:{}", values.size()));
            results = values.size();
        })
        .Done();
    // Resolving `text` runs the callback that supplies the three promises; the combined result
    // then waits for all of them. `results` is still 0 after 10 and 15 and becomes 3 with the 20.
    text.Resolve(std::string("hello"));
    Log("chainedResult1:");
    first.Resolve(10);
    Log("chainedResult2:");
    second.Resolve(15);
    third.Resolve(20);
    DemoCheck::AreEqual(std::size_t{3}, results);
}

// With `Promise<void>` members there are no values to collect, so the next handler takes no
// argument. It must run once for the pair, not once per member.
void TestPromise::chain_multiple_promises_using_all_and_convert_to_non_value_promise() {
    Promise<std::string> text;
    Promise<void> first, second;
    int calls = 0;
    text.ThenAll([&](const std::string&) {
            return std::vector{first, second};
        })
        .Then([&] { Log(fmt::format("{}", ++calls)); })
        .Done();
    text.Resolve(std::string("hello"));
    first.Resolve();
    second.Resolve();
    DemoCheck::AreEqual(1, calls);
}

void TestPromise::combined_promise_is_resolved_when_children_are_resolved() {
    Promise<int> first, second;
    std::size_t results = 0;
    // Here the promises are combined directly, with no earlier promise to wait for; the handler
    // receives one value per member.
    Promise<int>::All({first, second})
        .Then([&](const std::vector<int>& values) {
            Log(fmt::format("result:{}", values.size()));
            results = values.size();
        })
        .Done();
    first.Resolve(1);
    second.Resolve(2);
    DemoCheck::AreEqual(std::size_t{2}, results);
}

void TestPromise::combined_promise_of_multiple_types_is_resolved_when_children_are_resolved() {
    Promise<int> number;
    Promise<bool> truth;
    bool called = false;
    // `AllOf` joins promises of different types, so the values arrive as a tuple in argument order
    // instead of a vector.
    AllOf(number, truth)
        .Then([&](const std::tuple<int, bool>& values) {
            Log(fmt::format("result:{},{}", std::get<0>(values), std::get<1>(values)));
            // Becomes true only if both values arrive in their own slots, so the check covers the
            // contents as well as the call.
            called = std::get<0>(values) == 1 && std::get<1>(values);
        })
        .Done();
    number.Resolve(1);
    truth.Resolve(true);
    DemoCheck::IsTrue(called);
}

void TestPromise::combined_promise_of_multiple_types_is_rejected_when_first_promise_is_rejected() {
    Promise<int> number;
    Promise<bool> first, second;
    int errors = 0;
    AllOf(number, first, second)
        .Then([](const std::tuple<int, bool, bool>&) { throw std::logic_error("Shouldn't happen"); })
        .Catch([&](const std::exception& thrown) { Log(fmt::format("result:{}, {}", Message(thrown), ++errors)); })
        .Done();
    first.Resolve(true);
    second.Resolve(true);
    // The other two are already resolved, so this last promise alone decides the outcome: one
    // rejection is enough to skip `Then` and reach `Catch`.
    number.Reject(std::make_exception_ptr(std::runtime_error("Error!")));
    DemoCheck::AreEqual(1, errors);
}

// `Finally` takes no value and must not swallow the one passing through: it counts 1, then `Then`
// still receives 42 and counts 2.
void TestPromise::resolved_chain_continues_after_finally() {
    Promise<int> promise;
    int calls = 0;
    promise.Finally([&] { Log(fmt::format("Finally:{}", ++calls)); })
        .Then([&](int v) {
            Log(fmt::format("传递过来的值:{}", v));
            DemoCheck::AreEqual(42, v);
            ++calls;
        })
        .Done();
    promise.Resolve(42);
    DemoCheck::AreEqual(2, calls);
}

// `Finally` also runs on failure and passes the rejection on, so `Catch` brings the count to 2.
// This `Catch` takes a `std::exception_ptr`, the other handler form besides `const
// std::exception&`.
void TestPromise::rejected_chain_rejects_after_finally() {
    Promise<void> promise;
    int calls = 0;
    promise.Finally([&] { Log(fmt::format("Finally:{}", ++calls)); })
        .Catch([&](std::exception_ptr) { Log(fmt::format("Catch:{}", ++calls)); })
        .Done();
    promise.Reject(std::make_exception_ptr(std::runtime_error("rejected")));
    DemoCheck::AreEqual(2, calls);
}

// `ContinueWith` runs although the promise was rejected, and the promise it returns replaces that
// outcome. The chain goes on as resolved, so `Then` runs without any `Catch`.
void TestPromise::rejected_chain_continues_after_ContinueWith_returning_non_value_promise() {
    Promise<void> promise;
    int calls = 0;
    promise
        .ContinueWith([&] {
            Log(fmt::format("ContinueWith:{}", ++calls));
            return Promise<void>::Resolved();
        })
        .Then([&] { Log(fmt::format("Then:{}", ++calls)); })
        .Done();
    promise.Reject(std::make_exception_ptr(std::runtime_error("rejected")));
    DemoCheck::AreEqual(2, calls);
}

// The returned promise may also change the type: a rejected `Promise<void>` continues as an `int`
// chain carrying 42.
void TestPromise::rejected_chain_continues_after_ContinueWith_returning_value_promise() {
    Promise<void> promise;
    int calls = 0;
    promise
        .ContinueWith([&] {
            ++calls;
            return Promise<int>::Resolved(42);
        })
        .Then([&](int v) {
            DemoCheck::AreEqual(42, v);
            ++calls;
        })
        .Done();
    promise.Reject(std::make_exception_ptr(std::runtime_error("rejected")));
    DemoCheck::AreEqual(2, calls);
}

// Progress.

namespace {

/// Reports a quarter at a time while below 1, then 1; returns what the handler kept.
std::vector<float> ReportQuarters(Promise<void>& promise, std::vector<float>& kept) {
    // Quarters are exact in binary floating point, so the loop reports 0.25, 0.5 and 0.75 and
    // stops precisely at 1. A step such as 0.1 would gather rounding error and break the exact
    // comparisons made by the callers.
    for (float progress = 0.25f; progress < 1; progress += 0.25f) promise.ReportProgress(progress);
    promise.ReportProgress(1);
    // The caller's progress handler pushes into this same vector, so it is copied only after the
    // last report.
    return kept;
}

} // namespace

void TestPromiseProgress::can_report_simple_progress() {
    Promise<void> promise;
    std::vector<float> kept;
    promise.Progress([&](float progress) {
        Log(fmt::format("{}", progress));
        kept.push_back(progress);
    });
    DemoCheck::AreEqual(std::vector<float>{0.25f, 0.5f, 0.75f, 1}, ReportQuarters(promise, kept));
}

void TestPromiseProgress::can_handle_onProgress() {
    Promise<void> promise;
    std::vector<float> kept;
    // Progress can also be received through the third argument of `Then`; the null second argument
    // leaves out a rejection handler.
    promise.Then([] {}, nullptr,
                 [&](float progress) {
                     Log(fmt::format("{}", progress));
                     kept.push_back(progress);
                 });
    DemoCheck::AreEqual(std::vector<float>{0.25f, 0.5f, 0.75f, 1}, ReportQuarters(promise, kept));
}

void TestPromiseProgress::all_progress_is_averaged() {
    std::vector<Promise<void>> members(4);
    int currentStep = 0;
    std::vector<float> seen;
    Promise<void>::All(members).Progress([&](float progress) {
        Log(fmt::format("currentStep :{} ， progress：{}", currentStep, progress));
        seen.push_back(progress);
        ++currentStep;
    });
    // Each member goes from 0 to 1 in turn, so the average over four rises by 1/4: 0.25, 0.5,
    // 0.75, 1. No member is resolved; progress is reported separately from completion.
    for (Promise<void>& member : members) member.ReportProgress(1);
    DemoCheck::AreEqual(std::vector<float>{0.25f, 0.5f, 0.75f, 1}, seen);
}

// The promise timer.

void TestPromiseTimer::wait_until_elapsedUpdates_resolves_when_predicate_is_true() {
    PromiseTimer timer;
    bool resolved = false;
    timer
        .WaitUntil([](TimeData time) {
            Log(fmt::format("-------> WaitUntil:{},{},{}", time.elapsedTime, time.deltaTime, time.elapsedUpdates));
            return time.elapsedUpdates == 3;
        })
        .Then([&] { resolved = true; })
        .Done();
    // The arguments are time steps, not update numbers. The predicate looks at the count of
    // updates, so the wait ends on the third call whatever the steps add up to.
    timer.Update(1);
    timer.Update(2);
    DemoCheck::IsTrue(!resolved);
    timer.Update(3);
    DemoCheck::IsTrue(resolved);
}

void TestPromiseTimer::wait_for_doesnt_resolve_before_specified_time() {
    PromiseTimer timer;
    bool resolved = false;
    Log("---->>wait time:2s");
    timer.WaitFor(3)
        .Then([&] {
            Log("---->>wait time:2s Complete");
            resolved = true;
        })
        .Done();
    // Half of the 3 has passed, so the wait must hold. The second step brings the total to exactly
    // 3, which has to count as reached.
    timer.Update(1.5f);
    DemoCheck::IsTrue(!resolved);
    timer.Update(1.5f);
    DemoCheck::IsTrue(resolved);
}

void TestPromiseTimer::wait_for_resolves_after_specified_time() {
    PromiseTimer timer;
    bool resolved = false;
    timer.WaitFor(1)
        .Then([&] {
            Log("---->>传递值>=testTime");
            resolved = true;
        })
        .Done();
    // A single step of 3 goes well past the wait of 1 and must still resolve it.
    timer.Update(3);
    DemoCheck::IsTrue(resolved);
}

void TestPromiseTimer::wait_until_resolves_when_predicate_is_true() {
    PromiseTimer timer;
    bool flag = false;
    bool resolved = false;
    // `flag` is captured by reference, so the predicate sees the later change. Setting it resolves
    // nothing by itself; the next `Update` has to ask the predicate again.
    timer.WaitUntil([&](TimeData) { return flag; }).Then([&] { resolved = true; }).Done();
    timer.Update(1);
    DemoCheck::IsTrue(!resolved);
    flag = true;
    timer.Update(1);
    DemoCheck::IsTrue(resolved);
}

// The mirror image of `WaitUntil`: the wait lasts as long as the predicate returns true.
void TestPromiseTimer::wait_while_resolves_when_predicate_is_false() {
    PromiseTimer timer;
    bool flag = true;
    bool resolved = false;
    timer.WaitWhile([&](TimeData) { return flag; })
        .Then([&] {
            Log(fmt::format("---->>doWait：{}", flag));
            resolved = true;
        })
        .Done();
    timer.Update(1);
    DemoCheck::IsTrue(!resolved);
    flag = false;
    timer.Update(1);
    DemoCheck::IsTrue(resolved);
}

// Cancelling a wait rejects its promise with `PromiseCancelled`, and the timer must then leave
// that wait alone.
void TestPromiseTimer::when_promise_is_cancelled_by_user_reject_promise() {
    PromiseTimer timer;
    std::vector<std::string> seen;
    const Promise<void> wait = timer.WaitUntil([](TimeData time) {
        Log(fmt::format("---->WaitUntil:{}", time.elapsedTime));
        return time.elapsedTime > 1;
    });
    // `Catch` and `Done` are both attached to `wait` itself, not to each other, so each receives
    // the rejection, in the order they were attached.
    wait.Catch([&](const std::exception& error) {
        Log("---->Catch:" + Message(error));
        seen.push_back("catch");
    });
    wait.Done([] {},
              [&](const std::exception& error) {
                  Log("---->Done:" + Message(error));
                  // The type lets a handler tell a cancelled wait from any other failure.
                  DemoCheck::IsTrue(dynamic_cast<const PromiseCancelled*>(&error) != nullptr);
                  DemoCheck::AreEqual(std::string("Promise was cancelled by user."), std::string(error.what()));
                  seen.push_back("done");
              });
    // Elapsed time is now 1 and the predicate wants more than 1, so the wait is still pending when
    // it is cancelled. The update after that would have satisfied it.
    timer.Update(1);
    timer.Cancel(wait);
    timer.Update(1);
    DemoCheck::AreEqual(std::vector<std::string>{"catch", "done"}, seen);
}

// Checks that the timer visits every wait exactly once per update even when its list changes
// during the pass. The second wait resolves at once, and with `cancel` its handler also removes
// the first, which has already been visited. The third must be neither skipped nor visited twice,
// so all three counters end at 1.
void TestPromiseTimer::UpdatedOnce(bool cancel) {
    PromiseTimer timer;
    int p1Updates = 0, p2Updates = 0, p3Updates = 0;
    const Promise<void> first = timer.WaitUntil([&](TimeData) {
        Log(fmt::format("---->p1Updates:{}", ++p1Updates));
        return false;
    });
    timer
        .WaitUntil([&](TimeData) {
            Log(fmt::format("---->p2Updates:{}", ++p2Updates));
            return true;
        })
        .Then([&] {
            if (!cancel) return;
            Log(fmt::format("---->p2Updates: Cancel{}", p2Updates));
            // Runs from inside `timer.Update`, while the timer is still going through its waits.
            timer.Cancel(first);
        })
        .Done();
    timer.WaitUntil([&](TimeData) {
        Log(fmt::format("---->p3Updates:{}", ++p3Updates));
        return false;
    });
    // Only the cancelling case rejects `first`; this handler consumes that rejection before
    // `Done`.
    if (cancel) first.Catch([](std::exception_ptr) {}).Done();
    timer.Update(0.01f);
    DemoCheck::AreEqual(1, p1Updates);
    DemoCheck::AreEqual(1, p2Updates);
    DemoCheck::AreEqual(1, p3Updates);
}

void TestPromiseTimer::all_promises_are_updated_when_a_pending_promise_is_resolved_during_update() {
    UpdatedOnce(false);
}

void TestPromiseTimer::all_promises_are_updated_when_a_pending_promise_is_canceled_during_update() {
    UpdatedOnce(true);
}

// The sequence on the component's own timer.

void TestPromiseSequence::WaitTimeToRotation() {
    // Builds the whole chain at once, but each step starts only when the one before it resolves.
    // Nothing moves until `OnFrame` sets `isStart`.
    promiseTimer.WaitWhile([this](TimeData) { return !isStart; })
        .Then([] { Log("Log :to move start:"); })
        .Then([this] {
            return Move({10, 0, 0}, {0, 180, 0});
        })
        .Then([] { Log("Log :to print text one by one  :"); })
        .ThenSequence([this] { return PrepTutorialStage(); })
        .Then([] { Log("Log :wait press space key ..."); })
        .Then([this] { return WaitForKeyInput(Key::Space); })
        .Then([this] {
            // The offset counts from where the object stands when this step begins, so -10 undoes
            // the earlier +10, while the angles are absolute.
            return Move({-10, 0, 0}, {0, 360, 0});
        })
        .Done([] { Log("Log :Promise is End..."); });
}

// `endPos` is an offset from the current position, but `endOrientation` is the final set of
// angles. The returned promise resolves from the timer's updates, which do the moving as a side
// effect of the predicate.
Promise<void> TestPromiseSequence::Move(Vec3 endPos, Vec3 endOrientation) {
    Object& self = Owner();
    const Vec3 start = self.Position();
    const Vec3 target = start + endPos;
    const Vec3 startAngles = self.LocalEuler();
    // The predicate needs progress to last from one update to the next after `Move` has returned,
    // so it lives on the heap and is shared with the lambda.
    auto progress = std::make_shared<float>(0);
    return promiseTimer.WaitUntil([&self, start, target, startAngles, endOrientation, progress](TimeData time) {
        // Progress grows by the step divided by the distance left, so the motion speeds up near
        // the end. With 10 to go and a delta of 0.02 the first gain is 5 * 0.02 / 10 = 0.01. The
        // floor of 1e-4 prevents a division by zero on the target.
        const float distance = glm::distance(self.Position(), target);
        // Without the cap a late step would carry it past the target and away from it for good.
        *progress = std::min(1.f, *progress + 5 * time.deltaTime / std::max(distance, 1e-4f));
        self.SetPosition(glm::mix(start, target, *progress));
        self.SetLocalEuler(glm::mix(startAngles, endOrientation, *progress));
        // Close enough counts as arrived: a move of 10 ends once progress passes 0.99, so position
        // and angles may stop slightly short of their goals.
        return glm::distance(self.Position(), target) < 0.1f;
    });
}

// Waits 0.2 before listening, so a release during that pause is not taken. The second wait is
// created only inside `Then`, and the chain follows the promise it returns.
Promise<void> TestPromiseSequence::WaitForKeyInput(Key key) {
    return promiseTimer.WaitFor(0.2f).Then(
        [this, key] { return promiseTimer.WaitUntil([key](TimeData) { return Input::WasReleased(key); }); });
}

// Returns functions rather than promises, so that `ThenSequence` can start each text after the
// previous one has finished. Capturing `text` as a pointer is enough, since string literals last
// for the whole program.
std::vector<std::function<Promise<void>()>> TestPromiseSequence::PrepTutorialStage() {
    std::vector<std::function<Promise<void>()>> steps;
    for (const char* text : {"test1", "test2", "test3"})
        steps.emplace_back([this, text] { return PrepTextBoxForStage(text); });
    return steps;
}

Promise<void> TestPromiseSequence::PrepTextBoxForStage(const std::string& text) {
    Log("--->>>read txt: " + text);
    // Already resolved, so the sequence goes straight on to the next text.
    return Promise<void>::Resolved();
}

void TestPromiseSequence::OnFrame() {
    // The timer runs before the key is read, so the waiting chain notices a press of A on the
    // following frame.
    promiseTimer.Update(Time::Delta());
    if (Input::WasPressed(Key::A)) isStart = true;
}

void TestPromiseSequence::OnGui() {
    ImmediateGui::TextArea({30, 50, 200, 100}, "please input A key to Start...\n\n and see console log...");
}

// The others.

void DemoTest::Describe(Description<DemoTest>& d) {
    d.Field("listdelegate", &DemoTest::listdelegate);
    d.Field("sv", &DemoTest::sv);
}

void DemoTest::OnAlive() {
    // Both callbacks are set before the refresh below, so they are in place if it asks for the
    // cell count or fills a cell.
    listdelegate->NumberOfCellsDel = [] { return 60; };
    listdelegate->CellRefreshDel = [](ListViewCell& cell, int dataIndex, int cellIndex) {
        Log(fmt::format("{},{},{}", cell.Owner().Name(), dataIndex, cellIndex));
    };
    sv->RefreshActiveCellViews();
}

void TestTouch::Describe(Description<TestTouch>& d) {
    d.Field("OrPoint", &TestTouch::OrPoint);
    d.Field("obj", &TestTouch::obj);
}

void TestTouch::OnAlive() {
    polygonCollider2D = Owner().Get<Collider>();
    mapSize = {10, 0.01f, 10};
    // An object without a `Box` keeps the `miniMapSize` it had.
    if (const Box* box = Owner().Get<Box>()) miniMapSize = box->ScreenRect().Size();
}

void ShowFPS_OnGUI::OnAlive() {
    bb = {.color = Color{1, 0.8f, 0.8f, 1}, .fontSize = 30, .background = false};
}

// Averages over a period instead of a single frame, which keeps the shown number steady. With 31
// frames in 0.5 seconds it gives 62, and that value stays until the next period ends.
void ShowFPS_OnGUI::OnFrame() {
    ++m_FrameCount;
    timePassed += Time::Delta();
    if (timePassed <= fpsMeasuringDelta) return;
    // Divides by the time that really passed, which is longer than `fpsMeasuringDelta`, and must
    // come before both counters are reset.
    m_FPS = static_cast<float>(m_FrameCount) / timePassed;
    timePassed = 0;
    m_FrameCount = 0;
}

void ShowFPS_OnGUI::OnGui() {
    const Vec2 screen(Device::ScreenSize());
    // The position follows the screen size on every draw: 1080 by 1920 puts the label's corner at
    // 500, 1820.
    ImmediateGui::Label({screen.x / 2 - 40, screen.y - 100, 200, 200}, fmt::format("FPS: {:.7g}", m_FPS), bb);
}

} // namespace game
