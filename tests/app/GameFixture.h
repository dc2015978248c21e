#pragma once

#include "app/Launch.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/platform/Clock.h"
#include "engine/scene/World.h"
#include "kit/Kit.h"
#include "lobby/LevelScene.h"
#include "lobby/MainScene.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

namespace game {

/// The whole game on simulated time, with the console's lines kept.
class GameFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    GameFixture() {
        Clock::Simulate(CalendarTime{2026, 12, 18, 10, 0, 0});
        InstallGame();
        Console::SetEnabled(true);
        Console::Logged().Add(this, [this](Severity, const std::string& line) { log.push_back(line); });
    }
    ~GameFixture() override {
        Console::Logged().Remove(this);
        World::Clear();
    }

    /// Boots with the tutorial done, ticks the consent box and waits for the lobby.
    static void EnterLobby() {
        UserData::Instance().SetGuid1();
        StartGame();
        kit::Run(0.2f);
        MainScene::Instance()->togobtn->SetOn(true);
        ASSERT_TRUE(kit::RunUntil([] { return LevelScene::Instance() != nullptr; }, 10));
        kit::Run(0.5f);
    }
    template <class Window>
    static Window& Open(const std::string& name) {
        return dynamic_cast<Window&>(*UIManager::OpenUIWindow(name));
    }

    std::vector<std::string> log;
};

} // namespace game
