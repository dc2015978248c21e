/*
 * Connects the progression pages to the rest of the game in one call. It first registers the
 * component classes under the names that markup uses, then subscribes callbacks to events of the
 * profile, the lobby and the loading scene. The callbacks look up a page through its static
 * instance at the moment the event fires, so they hold no page themselves and do nothing while
 * that page is absent.
 */
#include "progression/ProgressionComponents.h"

#include "data/profile/ProfileEvents.h"
#include "economy/RewardManager.h"
#include "engine/scene/Description.h"
#include "lobby/LevelScene.h"
#include "match/LoadingScene.h"
#include "progression/DormantSoldierWindows.h"
#include "progression/Equipment.h"
#include "progression/HeroPage.h"
#include "progression/HeroTabs.h"
#include "progression/HeroWindows.h"
#include "progression/SkillPanel.h"
#include "progression/SoldierPage.h"
#include "progression/SoldierWindows.h"

namespace game {

void RegisterProgressionComponents() {
    RegisterComponent<UpSoldierBox>("UpSoldierBox");
    RegisterComponent<Soldier>("Soldier");
    RegisterComponent<UpSoldierWindow>("UpSoldierWindow");
    RegisterComponent<UpSoldierStageWindow>("UpSoldierStageWindow");
    RegisterComponent<UnLockSoldierWindow>("UnLockSoldierWindow");
    RegisterComponent<AwakenWindow>("AwakenWindow");
    RegisterComponent<General>("General");
    RegisterComponent<HeroScrollView>("HeroScrollView");
    RegisterComponent<SelcetHeroItem>("SelcetHeroItem");
    RegisterComponent<PageView>("PageView");
    RegisterComponent<HeroSkillItem>("HeroSkillItem");
    RegisterComponent<HeroSkillInfo>("HeroSkillInfo");
    RegisterComponent<UpStarWindow>("UpStarWindow");
    RegisterComponent<UnLockHeroWindow>("UnLockHeroWindow");
    RegisterComponent<HeroWindow>("HeroWindow");
    RegisterComponent<EquipBtn>("EquipBtn");
    RegisterComponent<EquipWearWindow>("EquipWearWindow");
    RegisterComponent<EquipWearInfoItem>("EquipWearInfoItem");
    RegisterComponent<EquipInfoWindow>("EquipInfoWindow");
    RegisterComponent<EquipWindow>("EquipWindow");
    RegisterComponent<GeneralEquipItem>("GeneralEquipItem");
    RegisterComponent<DebrisItem>("DebrisItem");
    RegisterComponent<EquipmentWindow>("EquipmentWindow");
    RegisterComponent<Skill>("Skill");
    RegisterComponent<SkillItem>("SkillItem");
    RegisterComponent<TopSkillItem>("TopSkillItem");
    RegisterComponent<SelectSkillItem>("SelectSkillItem");
    RegisterComponent<SkillInfoWindow>("SkillInfoWindow");
    RegisterComponent<GuidRewardSkillWindow>("GuidRewardSkillWindow");
    RegisterDormantSoldierWindows();
    RewardManager::ConnectGates();

    // The instance is fetched when the event fires, not when the callback is added, so a page
    // created later is still reached and a null one is skipped.
    ProfileEvents::debrisChanged.Add([] {
        if (General* page = General::Instance()) page->InitHero();
    });
    ProfileEvents::equipChanged.Add([] {
        if (General* page = General::Instance()) page->RefreshEquip();
    });
    // The lobby asks for a header refresh without knowing the soldier page; UpSoldier rewrites the
    // player's name, hero icon and fighting power.
    LevelScene::s_refreshSoldierHeader.Add([] {
        if (Soldier* page = Soldier::Instance()) page->UpSoldier();
    });
    // These three pages keep themselves in static references that outlive a scene. Clearing them
    // here makes Instance() return null until a new page sets itself again.
    LoadingScene::s_forgetInstances.Add([] {
        General::Forget();
        Soldier::Forget();
        Skill::Forget();
    });
}

} // namespace game
