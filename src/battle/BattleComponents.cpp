/*
 * Ties each battle component class to the string by which markup asks for it, in one call that
 * must run before such markup is loaded.
 */
#include "battle/BattleComponents.h"

#include "battle/AIManager.h"
#include "battle/BattleView.h"
#include "battle/CharacterAttachments.h"
#include "battle/PlayerManager.h"
#include "engine/scene/Description.h"
#include "match/ShootMove.h"

namespace game {
void RegisterBattleComponents() {
    // The string is independent of the C++ name: after renaming a class, keep its string or change
    // the markup with it.
    RegisterComponent<Character>("Character");
    RegisterComponent<CharacterUI>("CharacterUI");
    RegisterComponent<ResManager>("ResManager");
    RegisterComponent<CharacterPoolObject>("CharacterPoolObject");
    RegisterComponent<RecruitCharacterTrigger>("RecruitCharacterTrigger");
    RegisterComponent<CharacterAttackTrigger>("CharacterAttackTrigger");
    RegisterComponent<CharacterAlertTrigger>("CharacterAlertTrigger");
    RegisterComponent<TeamManager>("TeamManager");
    RegisterComponent<AIManager>("AIManager");
    RegisterComponent<PlayerManager>("PlayerManager");
    RegisterComponent<ShootMove>("ShootMove");
}

} // namespace game
