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
#include "kit/Kit.h"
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
    }
    ~ShowroomFixture() override { World::Clear(); }
    template <class T>
    static T& Open() {
        T* window = UIManager::OpenUIWindow<T>();
        if (!window) throw std::logic_error("not opened");
        return *window;
    }
};

} // namespace game
