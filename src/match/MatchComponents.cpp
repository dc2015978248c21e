/*
 * Binds the match's component classes to the names by which markup refers to them, installs the
 * tutorial hooks and gives the profile data a way to ask whether a match is running. It has to run
 * before any markup that uses these names is loaded.
 */
#include "match/MatchComponents.h"

#include "data/profile/UserData.h"
#include "engine/scene/Description.h"
#include "match/CameraMovement.h"
#include "match/FlageImage.h"
#include "match/FogOfWar.h"
#include "match/GameManager.h"
#include "match/GameTeamPoint.h"
#include "match/GameView.h"
#include "match/MatEffects.h"
#include "match/TutoriaView.h"
#include "match/TutorialManager.h"
#include "match/UnopenedWindows.h"

namespace game {

void RegisterMatchComponents() {
    // The string is the markup's name for the class and is independent of the C++ name: a class
    // can be renamed freely, but changing its string breaks the scenes that use it.
    RegisterComponent<GameManager>("GameManager");
    RegisterComponent<GameTeamPoint>("GameTeamPoint");
    RegisterComponent<GameView>("GameView");
    RegisterComponent<FlageImage>("FlageImage");
    RegisterComponent<DamageUI>("DamageUI");
    RegisterComponent<AddLifeUI>("AddLifeUI");
    RegisterComponent<LookAtCameraTextDamage>("LookAtCameraTextDamage");
    RegisterComponent<CameraFacingCtrl>("CameraFacingCtrl");
    RegisterComponent<Building>("Building");
    RegisterComponent<FightingCapacityUI>("FightingCapacityUI");
    RegisterComponent<PlayerColorObj>("PlayerColorObj");
    RegisterComponent<CameraMovement>("CameraMovement");
    RegisterComponent<HittedMatEffect>("HittedMatEffect");
    RegisterComponent<JiansuMatEffect>("JiansuMatEffect");
    RegisterComponent<FogOfWarUnit>("FogOfWarUnit");
    RegisterComponent<FogOfWarTeam>("FogOfWarTeam");
    RegisterComponent<FogOfWarPass>("FogOfWarPass");
    RegisterUnopenedWindows();
    RegisterComponent<TutorialManager>("TutorialManager");
    RegisterComponent<TutoriaView>("TutoriaView");
    InstallTutorialHooks();
    // The player's units stand the table's bonus above their stored level while a match runs.
    UserData::Instance().scenes.inMatch = [] { return static_cast<bool>(GameManager::Instance); };
}

} // namespace game
