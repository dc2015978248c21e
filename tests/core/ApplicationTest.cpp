/*
 * Exercises the core services on CoreFixture's simulated clock: instance holders, the back key,
 * the log, batch loading and delayed actions. Time moves in frames of 0.125 seconds through
 * RunSeconds, so anything that waits needs such a call before its result can be checked.
 */
#include "core/CoreFixture.h"
#include "core/Log.h"
#include "core/MemoryManager.h"
#include "core/RoutineHelper.h"
#include "core/Singleton.h"
#include "core/SingletonComponent.h"
#include "core/resources/ResourceManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

using Application = CoreFixture;

// Its first Init throws and the next succeeds. The counter is static, so it survives the instance
// that failed.
struct Shaky : Singleton<Shaky> {
    void Init() override {
        if (++s_attempts == 1) throw std::runtime_error("not yet");
    }
    static inline int s_attempts = 0;
};
struct Overlay : SingletonComponent<Overlay> {};
struct Service : DDOLSingleton<Service> {};

TEST_F(Application, HoldersKeepExactlyOneInstance) {
    EXPECT_ANY_THROW(Shaky::Instance());
    // The first of these two calls runs Init again and the second reuses the result, which makes
    // two attempts in all. A failed instance is thus not kept.
    EXPECT_EQ(&Shaky::Instance(), &Shaky::Instance());
    EXPECT_EQ(Shaky::s_attempts, 2);
    EXPECT_THROW(Shaky(), SingletonException);

    // This kind of holder does not create its component: Instance() is null until someone adds
    // one. DDOLSingleton, by contrast, makes its own owner on first use.
    EXPECT_EQ(Overlay::Instance(), nullptr);
    Overlay& first = Object::Create("First").Add<Overlay>();
    // The Ref turns false once its component is destroyed, which shows that a late duplicate is
    // removed within a frame while the first one stays.
    const Ref second(&Object::Create("Second").Add<Overlay>());
    RunSeconds(0.125f);
    EXPECT_EQ(Overlay::Instance(), &first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Service::Instance().Owner().Name(), "DDOLGameObject");
}

TEST_F(Application, TheBackKeyActsOnlyInAPhonesLobby) {
    int presses = 0;
    ApplicationManager::s_OnBackKeyInLobby.Add([&] { ++presses; });
    const std::tuple<Platform, const char*, int> cases[] = {{Platform::Desktop, "LevelScene", 0},
                                                            {Platform::Android, "GameScene", 0},
                                                            {Platform::Android, "LevelScene", 1},
                                                            {Platform::IOS, "LevelScene", 1}};
    for (const auto& [platform, scene, expected] : cases) {
        Device::SetIdentity(platform);
        ApplicationManager::SceneName = scene;
        Input::PushKey(Key::Escape, true);
        // The key is held for two frames but must count as one press. The frame after its release
        // lets the next case begin with a fresh press.
        RunSeconds(0.25f);
        Input::PushKey(Key::Escape, false);
        RunSeconds(0.125f);
        EXPECT_EQ(std::exchange(presses, 0), expected) << scene;
    }
}

TEST_F(Application, AnOffLogStaysOffAndWritesNoFile) {
    Log::Init(false);
    Console::Error("dropped");
    // The first Init decides, so this later one cannot turn the log on again.
    Log::Init(true);
    Console::Error("dropped too");
    EXPECT_FALSE(Console::IsEnabled());
    EXPECT_FALSE(Files::Exists(Folders::Data() + "/Log"));
}

TEST_F(Application, TheLogFileHoldsEachMessageOnceInItsFrame) {
    Log::Init(true);
    // A repeated Init must not add a second writer, or each message would appear twice in the
    // file.
    Log::Init(true);
    Console::Warning("mild");
    Console::Error("grave");
    World::DeliverQuit();
    Console::Warning("late");
    // The file name uses the simulated time without padding, 2026128#9_5_7, while the stamps
    // inside are padded. An error is followed by two empty lines before the dashes, a warning by
    // none. The message sent after the quit is absent.
    EXPECT_EQ(Files::Read(fmt::format("{}/Log/Brindova_Android_{}_2026128#9_5_7.txt", Folders::Data(), Device::Name())),
              fmt::format("{0}\tmild\n{1}\n{0}\tgrave\n\n\n{1}\n", "2026/12/08 09:05:07", std::string(117, '-')));
}

TEST_F(Application, ABatchOfLoadsReportsEachStepThenCompletion) {
    std::vector<float> reports;
    // Completion is noted as -1 to tell it from the last step, whose progress is 1.
    const auto note = [&](const LoadState& state) { reports.push_back(state.isDone ? -1 : state.progress); };
    MemoryManager::LoadRes({"Pool/Arrow"}, note);
    ResourceManager::m_gameLoadType = ResLoadLocation::Streaming;
    // Four paths give steps of a quarter. The missing one still counts as a step, so a bad path
    // cannot keep the batch from completing.
    MemoryManager::LoadRes({"Pool/Arrow", "Missing", "LanguageConfig", "Pool/Plain"}, note);
    RunSeconds(3);
    EXPECT_THAT(reports, testing::ElementsAre(-1, 0.25f, 0.5f, 0.75f, 1, -1));
}

TEST_F(Application, ADelayedActionFollowsTheTimeScale) {
    bool hasRun = false;
    Time::SetScale(0.5f);
    RoutineHelper::Instance().Invoke([&] { hasRun = true; }, 2);
    // At half speed the 2 seconds take 4: after 3.75 only 1.875 have passed, and after 4.25 it is
    // 2.125.
    RunSeconds(3.75f);
    EXPECT_FALSE(hasRun);
    RunSeconds(0.5f);
    EXPECT_TRUE(hasRun);
}

} // namespace
} // namespace game
