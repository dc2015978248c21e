/*
 * Drives UIManager as a player and the game would: windows are opened by name, tapped at screen
 * points and closed again. Results are read from window status, the window stack, what Inspect
 * finds on screen and the fixture's log. Several cases rely on a closed window being kept and
 * handed out again by the next open, so a reference taken earlier still serves after a close.
 * Toasts and waiting popups also depend on played frames: a toast is not yet open when OpenTip
 * returns, and a waiting popup follows a close one frame later.
 */
#include "engine/gui/Inspect.h"
#include "engine/scene/Time.h"
#include "ui/TipWindow.h"
#include "ui/UIMaskWindow.h"
#include "ui/UISystemEvent.h"
#include "ui/WindowFixture.h"
#include "ui/input/InputEvents.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

using Windows = WindowFixture;

// Compares whole texts, so "tip" does not match a longer text that contains it.
bool Shows(const std::string& text) {
    return std::ranges::count(Inspect::Texts(), text, &VisibleText::text) > 0;
}

TEST_F(Windows, TheCloseButtonResumesTheWindowBeneathAndTheClosedOneIsReused) {
    ProbeWindow& lower = Open("Lower");
    ProbeWindow& upper = Open("Upper");
    EXPECT_EQ(lower.windowStatus, WindowStatus::Pause);
    EXPECT_FALSE(lower.Owner().IsActive());
    // Opening the name that is already on top gives null. The fixture's Open would dereference
    // that, hence the direct call.
    EXPECT_EQ(UIManager::OpenUIWindow("Upper"), nullptr);

    // Finds the button by its handler name and taps its place on screen, so the close takes the
    // same path as a player's touch.
    for (const VisibleControl& control : Inspect::Controls())
        if (control.handler == "OnClickClose") Tap(control.rect.Center());
    Play(0.3f);
    EXPECT_EQ(UIManager::GetHideUI("Upper"), &upper);
    EXPECT_EQ(lower.windowStatus, WindowStatus::Open);
    Tap(lower.GetGameObject("Buy"));
    EXPECT_EQ(lower.purchases, 1);
    EXPECT_EQ(&Open("Upper"), &upper);
}

TEST_F(Windows, AnImmediateWindowStaysInViewButTheDialogAboveTakesTheTouches) {
    // Leaves a closed Upper behind, so the later Open brings back a used window, which must still
    // come in front of Instant.
    Open("Upper").OnClickClose();
    ProbeWindow& instant = Open("Instant");
    ProbeWindow& upper = Open("Upper");
    EXPECT_EQ(instant.windowStatus, WindowStatus::Pause);
    EXPECT_TRUE(instant.Owner().IsActive());
    // The Buy buttons of both windows lie at the same point, so a tap aimed at Instant's is
    // counted by Upper, the window in front.
    Tap(instant.GetGameObject("Buy"));
    EXPECT_EQ(instant.purchases, 0);
    EXPECT_EQ(upper.purchases, 1);
}

// Lower is covered by Upper when it is asked for again, so a new copy is made instead of null
// being returned. The number in the event key tells the copies apart, and a lookup by name finds
// the newer one.
TEST_F(Windows, ACoveredNameOpensASecondCopyAndCloseAllTakesEveryOne) {
    ProbeWindow& first = Open("Lower");
    Open("Upper");
    ProbeWindow& second = Open("Lower");
    EXPECT_EQ(first.UIEventKey(), "Lower0");
    EXPECT_EQ(second.UIEventKey(), "Lower1");
    EXPECT_EQ(UIManager::GetUI("Lower"), &second);

    UIManager::CloseAllUI(false);
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    EXPECT_TRUE(Inspect::Controls().empty());
    // Closing a window that is no longer open throws when it is given by reference, but merely
    // logs an error when it is given by name.
    EXPECT_THROW(UIManager::CloseUIWindow(first), std::logic_error);
    UIManager::CloseUIWindow("Lower");
    EXPECT_THAT(log, Contains("CloseUIWindow Error UI ->Lower<-  not Exist!"));
}

// Closing Lower from the middle takes it out of the stack and leaves its neighbours in order.
// Closing Upper without animation then empties the place above Instant, yet Instant stays paused.
TEST_F(Windows, APausedWindowClosesFromTheMiddleAndOnlyAnAnimatedCloseResumes) {
    ProbeWindow& instant = Open("Instant");
    ProbeWindow& lower = Open("Lower");
    ProbeWindow& upper = Open("Upper");
    UIManager::CloseUIWindow(lower);
    EXPECT_THAT(UIManager::UIStackManager().m_normalStack, ElementsAre(&instant, &upper));
    // With the animation turned off the callback is not called at all, so reaching it fails the
    // test.
    UIManager::CloseUIWindow(upper, false, [](auto&, auto&) { ADD_FAILURE(); });
    EXPECT_EQ(instant.windowStatus, WindowStatus::Pause);
}

TEST_F(Windows, NotificationsAndCallbacksComeInOrder) {
    std::vector<std::string> steps;
    // Registers for each enumerator of UIEvent, so a notification that is not in the expected list
    // would show up and fail the exact match.
    for (const auto& event : kEnumerators<UIEvent>)
        UISystemEvent::RegisterEvent("Upper", event.value,
                                     [&, event](auto&, auto&) { steps.emplace_back(event.name); });
    const UICallBack note = [&](UIWindowBase&, const EventArgs& objs) {
        // The cast needs the exact stored type: a string literal put into std::any decays to const
        // char*, and asking for std::string here would throw.
        steps.push_back(std::any_cast<const char*>(objs.at(0)));
    };
    UIManager::OpenUIWindow("Upper", note, {"opened"});
    UIManager::CloseUIWindow("Upper", true, note, {"closed"});
    // The open callback comes after the enter animation has completed; the close callback comes
    // between the end of the exit animation and OnClose.
    EXPECT_THAT(steps, ElementsAre("OnInit", "OnOpen", "OnStartEnterAnim", "OnCompleteEnterAnim", "opened",
                                   "OnStartExitAnim", "OnCompleteExitAnim", "closed", "OnClose"));
}

// The close happens inside OnOpen, while the manager is still opening Upper. The rest of the
// opening must not show the window again, and Lower must be resumed as after an ordinary close.
TEST_F(Windows, AWindowThatClosesItselfWhileOpeningStaysHidden) {
    ProbeWindow& lower = Open("Lower");
    ProbeWindow::s_onOpen = [](ProbeWindow& window) { window.OnClickClose(); };
    ProbeWindow& upper = Open("Upper");
    EXPECT_FALSE(upper.Owner().IsActive());
    EXPECT_EQ(upper.windowStatus, WindowStatus::Close);
    EXPECT_EQ(lower.windowStatus, WindowStatus::Open);
}

TEST_F(Windows, FailingHooksAndCallbacksStopNeitherTheOpenNorTheClose) {
    ProbeWindow::s_onOpen = [](ProbeWindow&) { throw std::runtime_error("hook"); };
    ProbeWindow& upper = Open("Upper");
    EXPECT_EQ(upper.windowStatus, WindowStatus::Open);
    UIManager::CloseUIWindow(upper, true, [](auto&, auto&) { throw std::runtime_error("callback"); });
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    EXPECT_FALSE(upper.Owner().IsActive());
    // A failing hook is logged with the window's name and the hook's, a failing callback with its
    // message alone.
    EXPECT_THAT(log, ElementsAre("Upper OnOpen Exception: hook", "callback"));
    EXPECT_ANY_THROW(UIManager::OpenUIWindow("Missing"));
}

// The toast is asked for first and opens during the frames of the first tap. At the second tap the
// mask is gone and the toast is in view, so the counted purchase shows that touches pass it.
TEST_F(Windows, TheMaskSwallowsTouchesAndAToastDoesNot) {
    ProbeWindow& lower = Open("Lower");
    UIManager::OpenTip("tip");
    UIManager::OpenUIWindow<UIMaskWindow>();
    Tap(lower.GetGameObject("Buy"));
    EXPECT_EQ(lower.purchases, 0);
    UIManager::CloseUIWindow<UIMaskWindow>();
    Tap(lower.GetGameObject("Buy"));
    EXPECT_TRUE(Shows("tip"));
    EXPECT_EQ(lower.purchases, 1);
}

// At half speed 1.5 s of frames make 0.75 s of game time, and the toast is still there. Another
// 0.3 s brings the total to 0.9 s and it is gone; "second" does not follow, because it was
// dropped, not queued.
TEST_F(Windows, AToastOpensLaterDropsTheNextAndLastsInGameTime) {
    Time::SetScale(0.5f);
    UIManager::OpenTip("first");
    UIManager::OpenTip("second");
    EXPECT_EQ(UIManager::GetUI<TipWindow>(), nullptr);
    Play(1.5f);
    EXPECT_TRUE(Shows("first"));
    Play(0.3f);
    EXPECT_TRUE(Inspect::Texts().empty());
}

TEST_F(Windows, APausedToastStillClosesAndAnEarlyCloseCancelsItsTimer) {
    UIManager::OpenTip("paused");
    Play(0.1f);
    // Opens while the toast is still up. The toast's time must run on beneath it, since after 0.9
    // s more Popup is the sole open window.
    ProbeWindow& popup = Open("Popup");
    Play(0.9f);
    EXPECT_THAT(UIManager::OpenWindows(), ElementsAre(&popup));

    UIManager::OpenTip("cut short");
    Play(0.1f);
    UIManager::CloseAllUI(false);
    // Drops what was logged so far, so that a message in the next second can come just from a
    // timer that outlived its toast.
    log.clear();
    Play(1);
    EXPECT_THAT(log, ElementsAre());
}

// Follows one queue through several closes. Lower opens at once, because a toast does not count as
// modal; Upper and Popup then wait in the order they were asked for.
TEST_F(Windows, WaitingPopupsOpenOneAtATimeWhileToastsHoldNothingAndAScreenChangeForgetsThem) {
    const auto openNames = [] {
        std::vector<std::string> names;
        for (const UIWindowBase* window : UIManager::OpenWindows()) names.push_back(window->Owner().Name());
        return names;
    };
    int uppers = 0;
    UIManager::OpenTip("tip");
    Play(0.1f);
    UIManager::WhenNoModal([] { Open("Lower"); }, "Lower");
    const auto upper = [&uppers] {
        ++uppers;
        Open("Upper");
    };
    // The same name is asked for twice while waiting, and the second request is dropped: the
    // counter ends at 1.
    UIManager::WhenNoModal(upper, "Upper");
    UIManager::WhenNoModal(upper, "Upper");
    UIManager::WhenNoModal([] { Open("Popup"); });
    EXPECT_THAT(openNames(), ElementsAre("TipWindow", "Lower"));
    // Lets the toast run out, so that the lists below hold no TipWindow.
    Play(1);

    // Each close lets the next one in on the following frame, in the order asked; a close without animation does so
    // too. What the closing window opens itself comes first.
    UIManager::CloseUIWindow("Lower");
    Play(kFrame);
    EXPECT_THAT(openNames(), ElementsAre("Upper"));
    UIManager::CloseUIWindow("Upper", false);
    // Opened before the next frame, so Popup finds the screen taken again and goes on waiting
    // until Instant closes.
    Open("Instant");
    Play(kFrame);
    EXPECT_THAT(openNames(), ElementsAre("Instant"));
    UIManager::CloseUIWindow("Instant");
    Play(kFrame);
    EXPECT_THAT(openNames(), ElementsAre("Popup"));
    // A window opened on top by the player's own tap is no waiting popup: closing it leaves the one beneath alone.
    Open("Lower");
    UIManager::CloseUIWindow("Lower");
    Play(kFrame);
    EXPECT_THAT(openNames(), ElementsAre("Popup"));
    UIManager::CloseUIWindow("Popup");
    Play(kFrame);
    EXPECT_EQ(uppers, 1);

    // The touch mask of a fly-in holds them too; leaving the screen forgets what still waits.
    UIManager::OpenUIWindow<UIMaskWindow>();
    UIManager::WhenNoModal([] { Open("Lower"); });
    EXPECT_THAT(openNames(), ElementsAre("UIMaskWindow"));
    UIManager::CloseAllUI(false);
    // An ordinary open and close would let a waiting popup in on the next frame, so an empty list
    // proves that Lower was forgotten.
    Open("Upper").OnClickClose();
    Play(kFrame);
    EXPECT_THAT(openNames(), ElementsAre());
}

// The lookups count differently: the key "Lower0_Cell1" ends in a number from zero and means the
// second item, while GetItemByIndex counts from one, so 1 means the first and 0 is out of range.
TEST_F(Windows, ItemsAreNamedAfterTheirWindowAndFoundByIndexKeyOrPath) {
    ProbeWindow& window = Open("Lower");
    Object& content = window.GetGameObject("Content");
    UIBase& first = window.CreateItem(window.GetGameObject("Cell"), content);
    UIBase& second = window.CreateItem(window.GetGameObject("Cell"), content);
    EXPECT_EQ(&window.GetItemByKey("Lower0_Cell1"), &second);
    EXPECT_EQ(&window.GetItemByIndex("Cell", 1), &first);
    EXPECT_EQ(&window.GetItem("Content[0].Cell[2]"), &second.Owner());
    EXPECT_THROW(window.GetItemByIndex("Cell", 0), std::out_of_range);
    EXPECT_THROW(window.GetItem("Cell[1]"), std::out_of_range);
    EXPECT_THROW(window.GetSlider("Buy"), std::runtime_error);

    window.CleanItem();
    // The children are counted after a frame has passed. The one that remains was not made by
    // CreateItem.
    Play(kFrame);
    EXPECT_EQ(content.ChildCount(), 1);
}

TEST_F(Windows, AHighlightedButtonIsReachedThroughTheMaskUntilItIsLowered) {
    ProbeWindow& window = Open("Lower");
    UIManager::OpenUIWindow<UIMaskWindow>();
    window.SetGuideMode("Buy");
    // Raising the button twice must not need two calls to lower it: after a single ClearGuideModel
    // the mask takes the tap again.
    window.SetGuideMode("Buy");
    Tap(window.GetGameObject("Buy"));
    EXPECT_EQ(window.purchases, 1);
    window.ClearGuideModel();
    Tap(window.GetGameObject("Buy"));
    EXPECT_EQ(window.purchases, 1);
}

// The first round counts one refresh, though the listener was added twice, and one click. The
// close then removes both listeners, so the second round, on the same reopened window, adds
// nothing.
TEST_F(Windows, ClosingRemovesBusAndClickListeners) {
    ProbeWindow& window = Open("Lower");
    std::vector<std::string> keys;
    window.AddEventListener(GameEventEnum::GoldChange);
    window.AddEventListener(GameEventEnum::GoldChange);
    window.AddOnClickListener("Buy", [&](InputUIOnClickEvent& event) { keys.push_back(event.EventKey()); });
    for (int round = 0; round < 2; ++round) {
        GlobalEvent::DispatchEvent(GameEventEnum::GoldChange);
        Tap(window.GetGameObject("Buy"));
        window.OnClickClose();
        Open("Lower");
    }
    EXPECT_EQ(window.refreshes, 1);
    // No parameter was given for this listener, so its part of the key is empty and two dots meet.
    EXPECT_THAT(keys, ElementsAre("Lower0.Buy..Click"));
}

} // namespace
} // namespace game
