#pragma once

// The persistent hub that passes the engine's lifecycle on as static signals, so that plain classes can run each frame
// or hear of the quit. It also holds the names of the scenes and the build mode.

#include "core/Game.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace game {

enum class AppMode { Developing, Release };

class ApplicationManager : public Component {
public:
    static constexpr const char* MainScene = "MainScene";
    static constexpr const char* GameScene = "GameScene";
    static constexpr const char* LevelScene = "LevelScene";
    static constexpr const char* LoadingScene = "LoadingScene";
    static constexpr const char* TutorialScene = "TutorialScene";
    static constexpr const char* SoldiersScene = "SoldiersScene";
    static constexpr const char* BattleScene = "BattleScene";

    /// The scene being entered; during the loading scene it already names the target.
    static inline std::string SceneName = MainScene;
    static inline AppMode appMode = AppMode::Release;

    static inline Signal<> s_OnApplicationQuit;
    static inline Signal<bool> s_OnApplicationPause;
    static inline Signal<bool> s_OnApplicationFocus;
    static inline Signal<> s_OnApplicationUpdate;
    static inline Signal<> s_OnApplicationFixedUpdate;
    static inline Signal<> s_OnApplicationOnGUI;
    /// Raised in the GUI pass, in the editor only.
    static inline Signal<> s_OnApplicationOnDrawGizmos;
    static inline Signal<> s_OnApplicationLateUpdate;
    /// A phone's back key was pressed in the lobby: the exit window should open.
    static inline Signal<> s_OnBackKeyInLobby;

    /// Creates the hub and starts the memory watch and the timers. Call it once.
    static void Init();
    /// Null before `Init`.
    static ApplicationManager* Instance();

    static bool isRelease() { return appMode == AppMode::Release; }
    static bool isDeveloping() { return appMode == AppMode::Developing; }

private:
    static void AppLaunch();

    void OnFrame() override;
    void OnFixedStep() override;
    void OnGui() override;
    void OnLateFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    static inline Ref<ApplicationManager> s_instance;
};

} // namespace game
