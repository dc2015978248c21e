#pragma once

// The whole game installed, with the reward service running and the clock trusted, in the showroom scene, where a
// test opens the economy's windows itself.

#include "app/Launch.h"
#include "core/ApplicationManager.h"
#include "data/GameData.h"
#include "economy/RewardManager.h"
#include "engine/base/Console.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace game {

class ShowroomFixture : public testing::Test {
public:
    ShowroomFixture() {
        InstallGame();
        ApplicationManager::Init();
        UIManager::Init();
        Scenes::LoadNow("Showroom");
        GameData::Instance().initGameTime = true;
        RewardManager::Init();
        Console::ExceptionCaught().Add(this, [this](const std::string& message) { caught.push_back(message); });
    }
    ~ShowroomFixture() override {
        Console::ExceptionCaught().Remove(this);
        World::Clear();
    }
    static void Run(float seconds) {
        constexpr float kFrame = 1.f / 60;
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) World::RunFrame(kFrame);
    }
    template <class T>
    static T& Open() {
        T* window = UIManager::OpenUIWindow<T>();
        if (!window) throw std::logic_error("not opened");
        return *window;
    }

    std::vector<std::string> caught;
};

} // namespace game
