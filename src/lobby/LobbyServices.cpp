// Lets the rewarded adverts pay into the result window and the lobby while they are there.

#include "data/profile/UserData.h"
#include "lobby/LevelScene.h"
#include "lobby/LevelSceneBtn.h"
#include "lobby/LevelSceneFX.h"
#include "lobby/LobbyComponents.h"
#include "match/GameEndWindow.h"
#include "services/ADManager.h"

namespace game {

void ConnectLobbyToServices() {
    AdvertPayouts::Connect(ADType::ADWin, [] {
        if (GameEndWindow* window = GameEndWindow::Instance()) window->VideoCallBack();
    });
    AdvertPayouts::Connect(ADType::ADChest3AddSpeed, [] {
        if (LevelSceneBtn* buttons = LevelSceneBtn::Instance()) buttons->ADChest3SpeedCallback();
    });
    AdvertPayouts::lifeChanged.Add([] {
        if (LevelScene* lobby = LevelScene::Instance()) lobby->RefreshUserLife();
    });
    AdvertPayouts::flyDiamonds = &LevelSceneFX::FlyDiamonds;
}

} // namespace game
