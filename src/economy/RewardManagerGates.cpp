/*
 * Connects the six unlock adverts to the RewardManager methods that answer them, and holds the
 * closing steps of an unlock. A finished unlock first ends the gate of its profession and then
 * opens the stage window for that same profession.
 */
#include "data/profile/UserData.h"
#include "economy/RewardManager.h"
#include "progression/HeroPage.h"
#include "progression/ProgressionRules.h"
#include "progression/SoldierWindows.h"
#include "services/ADManager.h"
#include "services/SensorsManager.h"
#include "ui/UIManager.h"

namespace game {

void RewardManager::ConnectGates() {
    using enum ADType;
    using Handler = void (RewardManager::*)();
    // The singleton is fetched when the advert pays, not here, and the lambda keeps its own copy
    // of the member pointer, since the loop variable is gone by then.
    for (const auto& [type, handler] : {std::pair<ADType, Handler>{ADUnlockSoldier1, &RewardManager::UnLockSoldier1},
                                        {ADUnlockSoldier2, &RewardManager::UnLockSoldier2},
                                        {ADUnlockSoldier3, &RewardManager::UnLockSoldier3},
                                        {ADUnlockSoldier4, &RewardManager::UnLockSoldier4},
                                        {ADUnlockSoldier5, &RewardManager::UnLockSoldier5},
                                        {ADUnlockHero, &RewardManager::UnLockHero}})
        AdvertPayouts::Connect(type, [handler = handler] { (Get().*handler)(); });
}

void RewardManager::SoldierCountDown(CharacterProfession kind) {
    Gate::End(kind);
    // The gate has already ended here, so a window that fails to open costs the player just the
    // popup.
    if (auto* window = UIManager::OpenUIWindow<UpSoldierStageWindow>()) window->InitWindow(kind);
    SensorsManager::Get().SoldierLevelUp(kind);
}

void RewardManager::UnLockHero() {
    const CharacterProfession hero = UserData::Instance().GetSelectHero();
    Gate::End(hero);
    if (General* page = General::Instance()) page->Step();
    if (auto* window = UIManager::OpenUIWindow<UpSoldierStageWindow>()) window->InitWindow(hero);
}

} // namespace game
