#include "playtest/Gallery.h"

#include "core/ApplicationManager.h"
#include "core/Game.h"
#include "core/persistence/RecordManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Scenes.h"
#include "playtest/ChallengeSamples.h"
#include "playtest/Script.h"
#include "playtest/SkillStages.h"
#include "ui/TipWindow.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game::playtest {
namespace {

/// Which object of the showroom holds each kind of template, and how long it runs before its picture is taken.
struct Exhibit {
    std::string_view rootTag;
    const char* holder;
    float seconds;
};

constexpr std::array kExhibits{Exhibit{"model", "Pedestal", 0.3f}, Exhibit{"effect", "Pedestal", 0.2f}};
constexpr std::string_view kSceneFolder = "Scenes/";
/// Battlefields are seen from high above, since the showroom's camera would show a few tufts of one.
constexpr std::string_view kFieldFolder = "Battlefields/";

void ShowField(const std::string& path) {
    Scenes::LoadNow("Showroom");
    Instantiate(path);
    Camera& camera = *Camera::Main();
    camera.Owner().SetLocalPosition({0, 45, -64});
    camera.orthographicSize = 40;
    RunFor(1);
}
constexpr std::string_view kWindowTag = "window";
/// Long enough for a window's opening bounce, short enough for a toast to be still there.
constexpr float kWindowSeconds = 0.5f;

std::map<std::string, std::function<void(UIWindowBase&)>>& Samples() {
    static std::map<std::string, std::function<void(UIWindowBase&)>> samples;
    return samples;
}

std::map<std::string, std::function<float()>>& Stages() {
    static std::map<std::string, std::function<float()>> stages;
    return stages;
}

std::map<std::string, std::function<void()>>& SceneSamples() {
    static std::map<std::string, std::function<void()>> samples;
    return samples;
}

void AddOwnSamples() {
    AddEconomySamples();
    AddDevtoolsSamples();
    AddSkillStages();
    AddProgressionSamples();
    AddGallerySample("TipWindow",
                     [](UIWindowBase& window) { window.Owner().Require<TipWindow>().InitTip("体力不足，请稍后再来"); });
    AddChallengeSamples();
    // The skill variant of the tutorial, at the step that marks the skill button.
    AddGalleryStage("TutorialScene-skill", [] {
        RecordManager::SaveRecord("Guid", "isGuidByLevelScen_SkillEnd", true);
        ApplicationManager::SceneName = ApplicationManager::TutorialScene;
        // Only the tutorial reads the switch, and the gallery's records are thrown away.
        Scenes::LoadNow(ApplicationManager::TutorialScene);
        return 2.5f;
    });
}

/// The scene that each window is seen in, where it is not the lobby: some windows read it to choose their buttons.
std::string HomeScene(const std::string& windowClass) {
    static const std::map<std::string, std::string, std::less<>> homes{
        {"ActivityWinWindow", ApplicationManager::GameScene}, {"FailWindow", ApplicationManager::GameScene},
        {"GameEndWindow", ApplicationManager::GameScene},     {"WinWindow", ApplicationManager::GameScene},
        {"BattleWinWindow", ApplicationManager::BattleScene}, {"BattleLoseWindow", ApplicationManager::BattleScene},
    };
    const auto home = homes.find(windowClass);
    return home == homes.end() ? ApplicationManager::LevelScene : home->second;
}

constexpr const char* kTaskTips = "DayTaskTipsWindow";

/// Opens the window as the game does, so that it reads the records and plays its opening, then fills it.
void ShowWindow(const std::string& windowClass) {
    // Toasts, banners and the touch mask neither dim nor frame anything: they are seen over the lobby.
    static const std::set<std::string, std::less<>> overLobby{"DayTaskTipsWindow", "TipWindow", "UIMaskWindow"};
    ApplicationManager::SceneName = HomeScene(windowClass);
    if (overLobby.contains(windowClass)) {
        // The lobby as a player sees it after its guide; the gallery's own records keep their guide for later pages.
        std::vector<std::pair<std::string, bool>> guides;
        for (const char* key : {"isGuidByLevelScen", "isGuidByLevelScen_GuideEnd"}) {
            guides.emplace_back(key, RecordManager::GetBoolRecord("Guid", key, false));
            RecordManager::SaveRecord("Guid", key, true);
        }
        Scenes::LoadNow(ApplicationManager::LevelScene);
        RunFor(1);
        for (const auto& [key, done] : guides) RecordManager::SaveRecord("Guid", key, done);
    } else {
        Scenes::LoadNow("Showroom");
    }
    UIManager::CloseAllUI();
    UIWindowBase* window = UIManager::OpenUIWindow(windowClass);
    if (!window) throw std::runtime_error(fmt::format("the window {} did not open", windowClass));
    if (const auto sample = Samples().find(windowClass); sample != Samples().end()) sample->second(*window);
    RunFor(kWindowSeconds);
}

} // namespace

void AddGallerySample(const std::string& windowClass, std::function<void(UIWindowBase&)> fill) {
    Samples()[windowClass] = std::move(fill);
}

void AddGalleryStage(const std::string& name, std::function<float()> stage) {
    Stages()[name] = std::move(stage);
}

void AddGallerySceneSample(const std::string& scene, std::function<void()> prepare) {
    SceneSamples()[scene] = std::move(prepare);
}

void WriteGallery(const std::string& folder) {
    AddOwnSamples();
    // A fresh profile's first change of day comes once the time service answers, with its login banner: let it pass,
    // so that it hangs over none of the pictures.
    RunFor(3);
    UIManager::CloseAllUI();
    for (const std::string& path : Resources::List(".xml")) {
        const auto markup = Resources::Require<Markup>(path);
        const auto exhibit = std::ranges::find(kExhibits, markup->root.tag, &Exhibit::rootTag);
        if (path.starts_with(kSceneFolder)) {
            // Each scene is shown as the one being entered, so that the loading scene waits with its tip.
            ApplicationManager::SceneName = path.substr(kSceneFolder.size());
            if (const auto sample = SceneSamples().find(ApplicationManager::SceneName); sample != SceneSamples().end())
                sample->second();
            Scenes::LoadNow(ApplicationManager::SceneName);
            RunFor(1);
        } else if (markup->root.tag == kWindowTag && !markup->isPiece) {
            // Windows are known by the name of their resource, "UI/Name/Name".
            ShowWindow(path.substr(path.rfind('/') + 1));
        } else if (path.starts_with(kFieldFolder) && !markup->isPiece) {
            ShowField(path);
        } else if (exhibit != kExhibits.end() && !markup->isPiece) {
            Scenes::LoadNow("Showroom");
            Instantiate(path, Object::Find(exhibit->holder));
            RunFor(exhibit->seconds);
        } else {
            continue;
        }
        // A sample may count toward a daily task, whose banner would hide the top of the picture.
        if (!path.ends_with(kTaskTips) && UIManager::GetUI(kTaskTips)) UIManager::CloseUIWindow(kTaskTips, false);
        Renderer::SaveScreenshot(fmt::format("{}/{}.png", folder, ReplaceAll(path, "/", "-")));
    }
    for (const auto& [name, stage] : Stages()) {
        RunFor(stage());
        Renderer::SaveScreenshot(fmt::format("{}/{}.png", folder, name));
    }
    UIManager::CloseAllUI();
    WriteLobbyPages(folder);
    UIManager::CloseAllUI();
}

} // namespace game::playtest
