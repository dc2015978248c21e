/*
 * Brings the game up in two stages, which must run in order. The first installs the components,
 * connects the layers, takes the settings, claims the data folder and sets up the log; the second
 * loads a scene and runs the hooks. Settings travel two ways: some are copied into the lobby,
 * debug window and device, while the services get a function to ask.
 */
#include "app/Launch.h"

#include "app/Settings.h"
#include "battle/BattleComponents.h"
#include "challenge/ChallengeComponents.h"
#include "core/ApplicationManager.h"
#include "core/CountDown.h"
#include "core/Log.h"
#include "core/audio/AudioPlayManager.h"
#include "core/language/LanguageManager.h"
#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "data/tables/TableChecks.h"
#include "data/tables/Tables.h"
#include "devtools/DebugWindow.h"
#include "devtools/DevtoolsComponents.h"
#include "economy/EconomyComponents.h"
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scenes.h"
#include "lobby/LobbyComponents.h"
#include "lobby/LobbyHooks.h"
#include "match/MatchComponents.h"
#include "progression/ProgressionComponents.h"
#include "services/ServiceSettings.h"
#include "services/Services.h"
#include "skills/SkillManager.h"
#include "ui/UIManager.h"
#include "ui/UiComponents.h"

namespace game {
namespace {

constexpr const char* kFirstScene = "MainScene";

/// In the order they run.
constexpr std::array kStartUpHooks{
    &ApplicationManager::Init, &UIManager::Init, &AudioPlayManager::Init, &InitServices, &StartLobby, &StartEconomy};

void ConnectCoreToData() {
    // The profile is looked up when the clock is read, not while it is being connected.
    CountDown::SetClock([] { return UserData::Instance().GetTimeStamp(); });
    LanguageManager::SetTable([](const std::string& key, const std::string& column) {
        return DataLanguage::Row(key)[ParseEnum<LanguageType>(column).value()].Text();
    });
}

void ReadLobbySettings() {
    LobbySettings::timeHost = Settings::Get("timeHost");
    LobbySettings::trackingHost = Settings::Get("trackingHost");
    LobbySettings::publisherHost = Settings::Get("publisherHost");
    LobbySettings::developerHost = Settings::Get("developerHost");
    LobbySettings::debugLockWord = Settings::Get("debugLockWord");
    DebugWindow::exportFile = Settings::Get("developerExportFile");
    // A name absent from the settings reads as empty, so without a `timeHost` the network is not
    // required.
    Device::SetNetworkRequired(!LobbySettings::timeHost.empty());
}

} // namespace

void InstallGame() {
    static bool installed = false;
    // The flag is raised before the work starts, so a repeated call leaves here and registers
    // nothing twice.
    if (std::exchange(installed, true)) return;

    InstallEngine();
    RegisterCoreComponents();
    AddTableChecks();
    ConnectCoreToData();
    RegisterUiComponents();
    RegisterMatchComponents();
    // Only the function's address is stored, so the settings file can still be loaded afterwards,
    // as PrepareGame does.
    ServiceSettings::source = &Settings::Get;
    ConnectProfileToServices();
    RegisterBattleComponents();
    RegisterLobbyComponents();
    RegisterDevtoolsComponents();
    InstallSkills();
    RegisterEconomyComponents();
    RegisterProgressionComponents();
    RegisterChallengeComponents();
}

void PrepareGame(const LaunchOptions& options) {
    InstallGame();
    // Must precede ReadLobbySettings, which copies the values: a file loaded later would not reach
    // those copies.
    if (!options.settingsFile.empty()) Settings::Load(options.settingsFile);
    ReadLobbySettings();
    if (!options.dataFolder.empty()) Folders::SetData(options.dataFolder);
    // Claimed after the folder is chosen, or the claim would fall on the player's own folder
    // instead.
    Folders::ClaimData();
    // Once this copy holds the folder, an action that the last run ended in the middle of is finished or dropped.
    RecordManager::Recover();
    ApplicationManager::appMode = options.develop ? AppMode::Developing : AppMode::Release;
    // Switched before anything loads, so that the release build drops every message and a development file holds the
    // whole run.
    Log::Init(!ApplicationManager::isRelease());
}

void StartGame() {
    Scenes::LoadNow(kFirstScene);
    for (const auto hook : kStartUpHooks) hook();
}

} // namespace game
