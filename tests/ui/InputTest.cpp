/*
 * Sends input events through the proxies and InputManager and checks which listeners hear them.
 * Events start either as touches pushed by the fixture or as direct dispatches for a fixed source.
 * InputManager then hands each one to listeners registered for its key or for its whole class.
 * Registration and dispatch are static calls, so most cases judge the outcome by what their
 * lambdas have recorded.
 */
#include "core/ApplicationManager.h"
#include "ui/WindowFixture.h"
#include "ui/input/InputOperationEventProxy.h"
#include "ui/input/InputUIEventProxy.h"

namespace game {

struct ShakeEvent : IInputOperationEventBase {};

namespace {

using testing::ElementsAre;
using Kind = PointerInput::Kind;
using InputRouting = WindowFixture;

// The three parts are joined with dots and the event's suffix to make a key, so a click from here
// is "Lower0.Handle.7.Click".
const InputSource kSource{"Lower0", "Handle", "7"};

// The throw ends the run for this key, so "skipped" is not heard, yet the class-wide listener and
// then the hook for dispatched events still run. The second dispatch leaves no trace because
// IsActive is false by then.
TEST_F(InputRouting, AFailingHandlerSkipsOnlyTheRestOfItsKey) {
    std::vector<std::string> heard;
    InputManager::OnEveryEventDispatch.emplace_back([&](const std::string& key, auto&) { heard.push_back(key); });
    const std::string key = InputUIOnClickEvent::KeyOf(kSource);
    InputManager::AddListener<InputUIOnClickEvent>(key, [](auto&) { throw std::runtime_error("broken"); });
    // Registered by class name instead of by type; both forms must reach the same key list, or the
    // throw above could not cut this one off.
    InputManager::AddListener("InputUIOnClickEvent", key, [&](auto&) { heard.emplace_back("skipped"); });
    InputManager::AddAllEventListener<InputUIOnClickEvent>([&](auto&) { heard.emplace_back("class"); });

    InputUIEventProxy::DispatchOnClickEvent(kSource);
    IInputProxyBase::IsActive = false;
    InputUIEventProxy::DispatchOnClickEvent(kSource);
    EXPECT_THAT(heard, ElementsAre("class", "Lower0.Handle.7.Click"));
    EXPECT_THAT(log, ElementsAre("broken"));
}

TEST_F(InputRouting, MisuseIsRefused) {
    InputUIOnDragEvent drag;
    EXPECT_ANY_THROW(InputManager::Dispatch("InputUIOnClickEvent", drag));
    EXPECT_ANY_THROW(InputManager::LoadDispatcher("InputUIOnClickEvent"));
    EXPECT_ANY_THROW(InputManager::GetDispatcher("Nothing"));
    EXPECT_ANY_THROW(InputManager::RemoveListener("InputUIOnClickEvent", "key", [](auto&) {}));
}

// The first press lasts about 0.9 s and gives down and up alone; the second lasts about 2.5 s and
// gives one LongPress in between.
TEST_F(InputRouting, ALongPressIsReportedOnceBetweenDownAndUp) {
    Object& handle = Open("Lower").GetGameObject("Handle");
    std::vector<InputUIEventType> heard;
    const auto record = InputUIEventProxy::GetLongPressListener(handle.Require<LongPressAcceptor>(), kSource,
                                                                [&](auto& event) { heard.push_back(event.m_type); });
    record->AddListener();
    for (const float held : {0.9f, 2.5f}) {
        Touch(Kind::Down, CentreOf(handle));
        Play(held);
        Touch(Kind::Up, CentreOf(handle));
    }
    using enum InputUIEventType;
    EXPECT_THAT(heard, ElementsAre(PressDown, PressUp, PressDown, LongPress, PressUp));
}

TEST_F(InputRouting, DragsAndScrollsWithAParameterReachTheirHandlers) {
    Object& handle = Open("Lower").GetGameObject("Handle");
    std::vector<Vec2> heard;
    const auto drag = InputUIEventProxy::GetOnDragListener(handle.Require<DragAcceptor>(), kSource,
                                                           [&](auto& event) { heard.push_back(event.m_dragPosition); });
    // Unlike the drag listener, this one gets no AddListener call, yet its handler is expected to
    // hear the scroll.
    const auto scroll =
        InputUIEventProxy::GetOnScrollListener(kSource, [&](auto& event) { heard.push_back(event.m_pos); });
    drag->AddListener();
    const Vec2 start = CentreOf(handle);
    Touch(Kind::Down, start);
    Touch(Kind::Move, start + Vec2(60, 0));
    drag->RemoveListener();
    // Comes after RemoveListener, so the position 90 pixels out must be missing from the result.
    Touch(Kind::Move, start + Vec2(90, 0));
    InputUIEventProxy::DispatchScrollEvent(kSource, {0, 1});
    EXPECT_THAT(heard, ElementsAre(start + Vec2(60, 0), Vec2(0, 1)));
}

TEST_F(InputRouting, ACreatorIsPolledUntilItIsUnloaded) {
    struct Shaker : IInputOperationEventCreater {
        void EventTriggerLogic() override {
            ShakeEvent event;
            InputOperationEventProxy::DispatchInputOperationEvent(event, "ShakeEvent");
        }
    };
    int shakes = 0;
    InputManager::Init();
    InputManager::AddListener<ShakeEvent>([&](auto&) { ++shakes; });
    InputOperationEventProxy::LoadEventCreater<Shaker>();
    // The refused second load must not leave another Shaker behind, or one update would count two
    // shakes.
    EXPECT_ANY_THROW(InputOperationEventProxy::LoadEventCreater<Shaker>());
    ApplicationManager::s_OnApplicationUpdate();
    InputOperationEventProxy::UnLoadEventCreater<Shaker>();
    ApplicationManager::s_OnApplicationUpdate();
    EXPECT_EQ(shakes, 1);
}

TEST_F(InputRouting, AnEventSurvivesJson) {
    InputUIOnEndDragEvent event;
    // Assigns just the source part of the event; its own type stays, which is why the copied key
    // ends in "EndDrag".
    static_cast<InputSource&>(event) = kSource;
    event.m_delta = {1.5f, -2};
    auto copy = IInputEventBase::Analysis<InputUIOnEndDragEvent>(event.Serialize());
    EXPECT_EQ(copy.EventKey(), "Lower0.Handle.7.EndDrag");
    EXPECT_EQ(copy.m_delta, event.m_delta);
}

} // namespace
} // namespace game
