/*
 * Ties the names used in markup to the component types of the challenge.
 */
#include "challenge/ChallengeComponents.h"

#include "challenge/BattleObj.h"
#include "challenge/BattleResultWindows.h"
#include "challenge/BattleScene.h"
#include "challenge/BattleWindow.h"
#include "engine/scene/Description.h"

namespace game {

// The string, not the class name, is what markup refers to, so the two can change separately.
// HeroStars gets no name of its own; it serves as the base of the two hero rows registered here.
void RegisterChallengeComponents() {
    RegisterComponent<BattleWindow>("BattleWindow");
    RegisterComponent<ChallengeObj>("ChallengeObj");
    RegisterComponent<ChallengeHeroObj>("ChallengeHeroObj");
    RegisterComponent<BattleWindowHeroObj>("BattleWindowHeroObj");
    RegisterComponent<BattleWinWindow>("BattleWinWindow");
    RegisterComponent<BattleLoseWindow>("BattleLoseWindow");
    RegisterComponent<BattleScene>("BattleScene");
    RegisterComponent<BattleObj>("BattleObj");
    RegisterComponent<ShootMoveBattle>("ShootMoveBattle");
    RegisterComponent<CameraFacingCtrlBattle>("CameraFacingCtrlBattle");
}

} // namespace game
