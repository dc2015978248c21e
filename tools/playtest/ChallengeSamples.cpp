/*
 * Registers what the gallery needs for its pictures of the hero challenge: a fight put into the
 * game data before the battle scene loads, and a lose window filled once it is open.
 */
#include "playtest/ChallengeSamples.h"

#include "challenge/BattleResultWindows.h"
#include "core/ApplicationManager.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "engine/scene/Scenes.h"
#include "playtest/Gallery.h"
#include "ui/UIManager.h"

namespace game::playtest {

namespace {

void PrepareFight() {
    using enum CharacterProfession;
    for (const CharacterProfession hero : {LB, DC, ZhaoYun}) UserData::Instance().SetHeroUnlock(hero, 1);
    BattleTeam opponent;
    opponent.professions = {DW, DC, ZhaoYun, ZhouYu};
    opponent.level = {12, 10, 11, 13};
    opponent.name = "会飞的包子";
    opponent.stageLevel = 20;
    GameData::Instance().battleTeam = opponent;
}

} // namespace

void AddChallengeSamples() {
    AddGallerySceneSample(ApplicationManager::BattleScene, PrepareFight);
    // The same fight in full swing.
    AddGalleryStage("Challenge-Fight", [] {
        // Stages run after the loop over the resources, so leftover windows are closed and the
        // fight is set up again before the load.
        UIManager::CloseAllUI();
        PrepareFight();
        ApplicationManager::SceneName = ApplicationManager::BattleScene;
        Scenes::LoadNow(ApplicationManager::BattleScene);
        // The gallery runs this many seconds more before the screenshot, against 1 s for the plain
        // scene.
        return 3.5f;
    });
    AddGallerySample("BattleLoseWindow",
                     [](UIWindowBase& window) { window.Owner().Require<BattleLoseWindow>().InitType(1); });
}

} // namespace game::playtest
