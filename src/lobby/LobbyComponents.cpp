/*
 * Joins the lobby's classes to the rest of the program at start-up. RegisterLobbyComponents ties
 * class names to component types and subscribes callbacks that refresh the lobby's counters and
 * drop the static instances. StartLobby installs the back key handler and the lobby query, then
 * creates the boot object through GameEntry.
 */
#include "lobby/LobbyComponents.h"

#include "core/ApplicationManager.h"
#include "data/profile/ProfileEvents.h"
#include "data/profile/UserData.h"
#include "engine/scene/Description.h"
#include "lobby/FightPage.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "lobby/LevelSceneBtn.h"
#include "lobby/LevelSceneFX.h"
#include "lobby/LevelSceneGuid.h"
#include "lobby/LevelScrollView.h"
#include "lobby/LobbyHooks.h"
#include "lobby/MainScene.h"
#include "lobby/SelectMapWindow.h"
#include "lobby/SettingWindows.h"
#include "match/GameEndWindow.h"
#include "match/GameManager.h"
#include "match/GameView.h"
#include "match/LoadingScene.h"

namespace game {

void RegisterLobbyComponents() {
    RegisterComponent<GameEntry>("GameEntry");
    RegisterComponent<MainScene>("MainScene");
    RegisterComponent<LoadingScene>("LoadingScene");
    RegisterComponent<LevelScene>("LevelScene");
    RegisterComponent<LevelScrollView>("LevelScrollView");
    RegisterComponent<LevelSceneFX>("LevelSceneFX");
    RegisterComponent<LevelSceneGuid>("LevelSceneGuid");
    RegisterComponent<GuidMask>("GuidMask");
    RegisterComponent<LevelSceneBtn>("LevelSceneBtn");
    RegisterComponent<LevelSceneUITxt>("LevelSceneUITxt");
    RegisterComponent<LevelScene1>("LevelScene1");
    RegisterComponent<Main>("Main");
    RegisterComponent<MainBtn>("MainBtn");
    RegisterComponent<StarObj>("StarObj");
    RegisterComponent<TierEmblem>("TierEmblem");
    RegisterComponent<GameEndWindow>("GameEndWindow");
    RegisterComponent<Setting>("Setting");
    RegisterComponent<SelectMapWindow>("SelectMapWindow");
    RegisterComponent<SelectMapItem>("SelectMapItem");
    RegisterComponent<SelectMapScrollView>("SelectMapScrollView");
    RegisterComponent<SettingWindow>("SettingWindow");
    RegisterComponent<PlayerNameWindow>("PlayerNameWindow");
    RegisterComponent<YinsiWindow>("YinsiWindow");
    RegisterComponent<ExitGameWindow>("ExitGameWindow");
    ConnectLobbyToServices();
    // The lobby is looked up when the event fires, not when it is subscribed, so the callback fits
    // whichever lobby exists then and does nothing without one.
    ProfileEvents::coinChanged.Add([] {
        if (LevelScene* lobby = LevelScene::Instance()) lobby->RefreshUserCoin();
    });
    ProfileEvents::diamondChanged.Add([] {
        if (LevelScene* lobby = LevelScene::Instance()) lobby->RefreshUserDiamond();
    });
    LoadingScene::s_forgetInstances.Add([] {
        GameView::Instance = nullptr;
        GameManager::Instance = nullptr;
        LevelScene::Forget();
        LevelSceneGuid::Forget();
    });
}

void StartLobby() {
    ApplicationManager::s_OnBackKeyInLobby.Add([] { OpenWindowByName("ExitGameWindow"); });
    // Kept as a function so that UserData gets the answer of the moment it asks, with no need to
    // know LevelScene.
    UserData::Instance().scenes.inLobby = [] { return LevelScene::Instance() != nullptr; };
    // Comes last, so that the back key handler and inLobby are in place before the boot object
    // starts.
    GameEntry::Init();
}

} // namespace game
