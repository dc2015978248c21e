// A development launch, from the first scene through the lobby into a match, and the log file it leaves.

#include "app/GameFixture.h"
#include "core/ApplicationManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scenes.h"
#include "lobby/FightPage.h"

#include <fmt/format.h>
#include <iterator>
#include <regex>
#include <unistd.h>

namespace game {
namespace {

using DevelopmentLog = GameFixture;

TEST_F(DevelopmentLog, AWholeLaunchIntoAMatchLeavesEveryMessageInTheFileOnceInItsFrame) {
    const std::string folder = testing::TempDir() + "brindova-log-" + std::to_string(getpid());
    PrepareGame({.dataFolder = folder, .develop = true});
    EnterLobby();
    Main::Instance()->PlayGame();
    ASSERT_TRUE(kit::RunUntil([] { return Scenes::ActiveName() == ApplicationManager::GameScene; }, 20));
    kit::Run(2);
    Console::Warning("mild in the match");
    Console::Error("grave in the match");
    World::DeliverQuit();

    // Started at 10:00:00 on 18 December 2026, the simulated clock's start.
    const auto text =
        Files::Read(fmt::format("{}/Log/Brindova_Android_{}_20261218#10_0_0.txt", folder, Device::Name()));
    Files::Remove(folder);
    ASSERT_TRUE(text.has_value());
    const std::string stamp = R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2})", rule(117, '-');
    const auto count = [&](const std::string& pattern) {
        const std::regex expression(pattern);
        return std::distance(std::sregex_iterator(text->begin(), text->end(), expression), std::sregex_iterator());
    };
    // The first scene's message and the match's own, each once: no second subscription doubles them.
    EXPECT_EQ(count("(^|\n)" + stamp + "\t加载完成\n"), 1) << *text;
    EXPECT_EQ(count("(^|\n)" + stamp + "\tmild in the match\n"), 1) << *text;
    EXPECT_EQ(count(rule + "\n" + stamp + "\tgrave in the match\n\n\n" + rule + "\n"), 1) << *text;
    EXPECT_EQ(count("grave in the match"), 1);
    EXPECT_EQ(count("LogOutPutThread"), 0);
}

} // namespace
} // namespace game
