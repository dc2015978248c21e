#pragma once

// Scene components that show the developers how the platform's facilities behave: promises and their combinators,
// progress, the frame-driven promise timer, a recycling list, screen rectangles and a frame-rate readout. Nothing in
// the game uses them; each works only when placed in a scene, and writes what it sees to the console.

#include "engine/base/PromiseTimer.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/scene/Component.h"
#include "ui/widgets/ListView.h"
#include "ui/widgets/ListViewDelegates.h"

#include <stdexcept>

namespace game {

/// Raises an error when the two differ.
struct DemoCheck {
    template <class A, class B>
    static void AreEqual(const A& expected, const B& actual) {
        if (!(expected == actual)) throw std::logic_error("a demonstration's check failed");
    }
    static void IsTrue(bool holds) { AreEqual(true, holds); }
};

class TestPromise : public Component {
public:
    void can_resolve_simple_promise();
    void can_reject_simple_promise();
    void can_resolve_promise_and_trigger_then_handler();
    void chain_multiple_promises_using_first();
    void chain_multiple_rejected_promises_using_first();
    void chain_multiple_promises_using_all();
    void chain_multiple_promises_using_all_and_convert_to_non_value_promise();
    void combined_promise_is_resolved_when_children_are_resolved();
    void combined_promise_of_multiple_types_is_resolved_when_children_are_resolved();
    void combined_promise_of_multiple_types_is_rejected_when_first_promise_is_rejected();
    void resolved_chain_continues_after_finally();
    void rejected_chain_rejects_after_finally();
    void rejected_chain_continues_after_ContinueWith_returning_non_value_promise();
    void rejected_chain_continues_after_ContinueWith_returning_value_promise();

protected:
    void OnAlive() override { rejected_chain_continues_after_ContinueWith_returning_non_value_promise(); }
};

class TestPromiseProgress : public Component {
public:
    void can_report_simple_progress();
    void can_handle_onProgress();
    void all_progress_is_averaged();

protected:
    void OnAlive() override { all_progress_is_averaged(); }
};

class TestPromiseTimer : public Component {
public:
    void wait_until_elapsedUpdates_resolves_when_predicate_is_true();
    void wait_for_doesnt_resolve_before_specified_time();
    void wait_for_resolves_after_specified_time();
    void wait_until_resolves_when_predicate_is_true();
    void wait_while_resolves_when_predicate_is_false();
    void when_promise_is_cancelled_by_user_reject_promise();
    void all_promises_are_updated_when_a_pending_promise_is_resolved_during_update();
    void all_promises_are_updated_when_a_pending_promise_is_canceled_during_update();

protected:
    void OnAlive() override { all_promises_are_updated_when_a_pending_promise_is_canceled_during_update(); }

private:
    void UpdatedOnce(bool cancel);
};

/// Waits for the key A, moves its object there and back while turning it, and logs each step of the chain.
class TestPromiseSequence : public Component {
public:
    void WaitTimeToRotation();
    Promise<void> Move(Vec3 endPos, Vec3 endOrientation);
    Promise<void> WaitForKeyInput(Key key);
    std::vector<std::function<Promise<void>()>> PrepTutorialStage();
    Promise<void> PrepTextBoxForStage(const std::string& text);

    PromiseTimer promiseTimer;
    bool isStart = false;

protected:
    void OnAlive() override { WaitTimeToRotation(); }
    void OnFrame() override;
    void OnGui() override;
};

/// A recycling list of 60 cells that logs each cell it fills.
class DemoTest : public Component {
public:
    static void Describe(Description<DemoTest>& description);

    Ref<ListViewSimpleDelegate> listdelegate;
    Ref<ListView> sv;

protected:
    void OnAlive() override;
};

/// Measures its own collider and screen rectangle.
class TestTouch : public Component {
public:
    static void Describe(Description<TestTouch>& description);

    Ref<Collider> polygonCollider2D;
    Ref<Object> OrPoint;
    Ref<Object> obj;
    Vec3 mapSize{0};
    Vec2 miniMapSize{0};

protected:
    void OnAlive() override;
};

/// The hooks of an advert network that this build does not carry; each does nothing.
class TestGDTSdk : public Component {
public:
    void onInitClickCallback() {}
    void onLoadInterstitial() {}
    void onLoadRewardVideo() {}
    void onShowInterstitial() {}
    void onShowRewardVideo() {}
    void onInitEvent() {}
    void onUploadTestEvent() {}

protected:
    void OnStart() override {}
};

/// Frames per second, measured over each second, near the bottom of the screen.
class ShowFPS_OnGUI : public Component {
public:
    float fpsMeasuringDelta = 1;
    float timePassed = 0;
    int m_FrameCount = 0;
    float m_FPS = 0;
    ImmediateGui::Style bb;

protected:
    void OnAlive() override;
    void OnFrame() override;
    void OnGui() override;
};

} // namespace game
