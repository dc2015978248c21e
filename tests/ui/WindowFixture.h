/*
 * Gives the window tests a scripted window and a small set of player actions. An action pushes
 * pointer input and runs world frames, so its effects are in place when the helper returns.
 */
#pragma once

#include "engine/base/Console.h"
#include "engine/gui/Box.h"
#include "engine/platform/Input.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"
#include "ui/UIManager.h"
#include "ui/UiComponents.h"

#include <gmock/gmock.h>

namespace game {

/// The class of the test windows "Lower", "Upper", "Instant" and "Popup".
struct ProbeWindow : UIWindowBase {
    static void Describe(Description<ProbeWindow>& d) {
        d.Extends<UIWindowBase>();
        d.Handler("OnClickBuy", &ProbeWindow::OnClickBuy);
    }

    void OnOpen() override {
        if (s_onOpen) s_onOpen(*this);
    }
    void OnRefresh() override { ++refreshes; }
    void OnClickBuy() { ++purchases; }

    // Static because a window is created and opened in one call, leaving no moment to set a hook
    // on the instance.
    static inline std::function<void(ProbeWindow&)> s_onOpen;
    int purchases = 0;
    int refreshes = 0;
};

class WindowFixture : public testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    WindowFixture() {
        RegisterUiComponents();
        RegisterComponent<ProbeWindow>("ProbeWindow");
        Console::SetEnabled(true);
        // Registered under this, so the destructor can remove it before the callback would write
        // to a destroyed log.
        Console::Logged().Add(this, [this](Severity, const std::string& message) { log.push_back(message); });
    }
    ~WindowFixture() override { Console::Logged().Remove(this); }

    // The window must not already be on top, since OpenUIWindow then returns null.
    static ProbeWindow& Open(const std::string& name) {
        return dynamic_cast<ProbeWindow&>(*UIManager::OpenUIWindow(name));
    }

    static void Play(float seconds) {
        // Rounds, because a quotient such as 0.9 / 0.02 may fall just below 45 and truncation
        // would lose a frame.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) World::RunFrame(kFrame);
    }
    static Vec2 CentreOf(const Object& object) { return object.Require<Box>().ScreenRect().Center(); }
    static void Touch(PointerInput::Kind kind, Vec2 point) {
        Input::Push(PointerInput{kind, point});
        Play(kFrame);
    }
    static void Tap(Vec2 point) {
        Touch(PointerInput::Kind::Down, point);
        Touch(PointerInput::Kind::Up, point);
    }
    static void Tap(const Object& object) { Tap(CentreOf(object)); }

    std::vector<std::string> log;
};

} // namespace game
