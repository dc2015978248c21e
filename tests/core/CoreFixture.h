#pragma once

#include "core/ApplicationManager.h"
#include "engine/base/Console.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace game {

/// A running core with an empty data folder and a simulated clock. It collects what is logged.
class CoreFixture : public testing::Test {
protected:
    CoreFixture() {
        Folders::SetData(m_folder);
        Clock::Simulate({2026, 12, 8, 9, 5, 7});
        Console::SetEnabled(true);
        Console::Logged().Add(this, [this](Severity, const std::string& message) { logged.push_back(message); });
        RegisterCoreComponents();
        ApplicationManager::Init();
    }
    ~CoreFixture() override {
        Console::Logged().Remove(this);
        World::Clear();
        Files::Remove(m_folder);
    }

    /// Frames of an eighth of a second, which adds up without rounding.
    static void RunSeconds(float seconds) {
        for (; seconds > 0; seconds -= 0.125f) World::RunFrame(0.125f);
    }

    std::vector<std::string> logged;

private:
    std::string m_folder = testing::TempDir() + "brindova-core-" + std::to_string(getpid());
};

template <class Function>
std::string ErrorOf(Function function) {
    try {
        function();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

} // namespace game
