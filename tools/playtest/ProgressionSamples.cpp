#include "core/persistence/RecordManager.h"
#include "data/profile/EquipData.h"
#include "data/profile/UserData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "lobby/LevelScene.h"
#include "playtest/Gallery.h"
#include "playtest/Script.h"
#include "progression/Equipment.h"
#include "progression/HeroWindows.h"
#include "progression/SkillPanel.h"
#include "progression/SoldierWindows.h"
#include "ui/UIManager.h"

#include <fmt/format.h>
#include <functional>
#include <optional>

namespace game::playtest {
namespace {

/// The best item held, or the first chain's best when nothing is.
int SampleItem() {
    const Inventory backpack = EquipData::Instance().GetBackpackEquip();
    return backpack.empty() ? 3 : backpack.front().id;
}

/// Runs `fill` with the unit at a level or stage for the moment, as the step that opens the window leaves it.
void WithUnit(CharacterProfession unit, std::optional<int> level, std::optional<int> stage,
              const std::function<void()>& fill) {
    UserData& user = UserData::Instance();
    const int oldLevel = user.GetSoldierLevel(unit);
    const int oldStage = user.GetSoldierStage(unit);
    if (level) user.SetSoldierLevel(unit, *level);
    if (stage) user.SetSoldierStage(unit, *stage);
    fill();
    if (level) user.SetSoldierLevel(unit, oldLevel);
    if (stage) user.SetSoldierStage(unit, oldStage);
}

} // namespace

void AddProgressionSamples() {
    using enum CharacterProfession;
    // Just past the gate at 20.
    AddGallerySample("UpSoldierStageWindow", [](UIWindowBase& window) {
        WithUnit(Archer, 21, std::nullopt, [&] { window.Owner().Require<UpSoldierStageWindow>().InitWindow(Archer); });
    });
    AddGallerySample("UnLockSoldierWindow",
                     [](UIWindowBase& window) { window.Owner().Require<UnLockSoldierWindow>().InitData(2); });
    // Awakened from common to excellent.
    AddGallerySample("AwakenWindow", [](UIWindowBase& window) {
        WithUnit(Knight, 40, 2, [&] { window.Owner().Require<AwakenWindow>().InitWindow(Knight); });
    });
    // Just past the second star level.
    AddGallerySample("UpStarWindow", [](UIWindowBase& window) {
        WithUnit(DW, 14, std::nullopt, [&] { window.Owner().Require<UpStarWindow>().InitWindow(DW); });
    });
    AddGallerySample("UnLockHeroWindow", [](UIWindowBase& window) {
        window.Owner().Require<UnLockHeroWindow>().InitHero(LB);
        RunFor(0.5f);
    });
    AddGallerySample("HeroWindow", [](UIWindowBase& window) {
        // As most players see it: after the lobby's guide, without the guide's veil and hint.
        const bool guided = RecordManager::GetBoolRecord("Guid", "isGuidByLevelScen", false);
        RecordManager::SaveRecord("Guid", "isGuidByLevelScen", true);
        window.Owner().Require<HeroWindow>().Init(320, 4100);
        RecordManager::SaveRecord("Guid", "isGuidByLevelScen", guided);
    });
    AddGallerySample("EquipWearWindow",
                     [](UIWindowBase& window) { window.Owner().Require<EquipWearWindow>().InitEquip(0, "1"); });
    AddGallerySample("EquipInfoWindow", [](UIWindowBase& window) {
        const int item = SampleItem();
        window.Owner().Require<EquipInfoWindow>().InitEuiqpInfo(
            item, std::max(1, EquipData::Instance().GetEquipInfo(item).num), false, 1, false);
    });
    AddGallerySample("SkillInfoWindow",
                     [](UIWindowBase& window) { window.Owner().Require<SkillInfoWindow>().InitData(nullptr, 4); });
}

void WriteLobbyPages(const std::string& folder) {
    Scenes::LoadNow("LevelScene");
    RunFor(2);
    // Each page is shown bare: without the windows that opened by themselves and without the guide's veil.
    UIManager::CloseAllUI();
    LevelScene::Instance()->gameGuid->SetActive(false);
    for (int page = 0; page < 5; ++page) {
        LevelScene::Instance()->ChangePage(page, true);
        RunFor(1.5f);
        Renderer::SaveScreenshot(fmt::format("{}/Scenes-LevelScene-page{}.png", folder, page));
    }
}

} // namespace game::playtest
