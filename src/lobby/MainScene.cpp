#include "lobby/MainScene.h"

#include "core/ApplicationManager.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Console.h"
#include "engine/gui/Canvas.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "lobby/LobbyHooks.h"
#include "services/AndroidManager.h"
#include "services/SensorsManager.h"

namespace game {
namespace {

constexpr float kBarStep = 0.01f;
constexpr float kDesignAspect = 0.5625f;

void OpenPublisherPage(const char* path) {
    if (LobbySettings::publisherHost.empty()) return;
    Device::OpenAddress("http://" + LobbySettings::publisherHost + path);
}

} // namespace

void MainScene::Describe(Description<MainScene>& d) {
    d.Field("loadingLoadingProgress", &MainScene::loadingLoadingProgress);
    d.Field("loadinCSVText", &MainScene::loadinCSVText);
    d.Field("logoImg", &MainScene::logoImg);
    d.Field("showzi", &MainScene::showzi);
    d.Field("togobtn", &MainScene::togobtn);
    d.Field("showobj", &MainScene::showobj);
    d.Handler("OnClickbtn1", &MainScene::OnClickbtn1);
    d.Handler("OnClickbtn2", &MainScene::OnClickbtn2);
    d.Handler("OnClickConsent", &MainScene::OnClickConsent);
}

std::string MainScene::FirstTarget() {
    if (UserData::Instance().GetIsGuid1()) return ApplicationManager::LevelScene;
    // Until the tutorial match exists a new player starts in the lobby.
    return Scenes::Exists(ApplicationManager::TutorialScene) ? ApplicationManager::TutorialScene
                                                             : ApplicationManager::LevelScene;
}

void MainScene::OnStart() {
    showzi->SetActive(false);
    const glm::ivec2 screen = Device::ScreenSize();
    if (Canvas* canvas = Canvas::RootOf(Owner()))
        canvas->match = static_cast<float>(screen.x) / static_cast<float>(screen.y) > kDesignAspect
                            ? ScreenMatch::Expand
                            : ScreenMatch::Shrink;
    loadCount = 0;
    isLoadCsv = true;
    if (Device::IsAndroid() && AndroidManager::Get().platform == AndroidPlatform::CORVANE) showzi->SetActive(true);
    startTime = Time::Now();
    StartRoutine(LoadingText());
    StartRoutine(LoadScene());
}

Routine MainScene::LoadingText() {
    static constexpr std::array kDots{"", ".", "..", "..."};
    for (int step = 0;; ++step) {
        loadinCSVText->SetText(std::string("正在努力加载游戏") + kDots[static_cast<std::size_t>(step % 4)]);
        co_await Seconds(0.5f);
    }
}

Routine MainScene::LoadScene() {
    const std::string target = FirstTarget();
    ApplicationManager::SceneName = target;
    async = Scenes::LoadAsync(target);
    async->allowActivation = false;
    float shown = 0;
    do {
        while (shown < SceneLoad::kReady) {
            shown += kBarStep;
            loadingLoadingProgress->SetFillAmount(shown);
            co_await EndOfFrame();
        }
        co_await EndOfFrame();
    } while (async->progress < SceneLoad::kReady);
    while (shown < 1) {
        shown += kBarStep;
        loadingLoadingProgress->SetFillAmount(std::min(shown, 1.0f));
        co_await EndOfFrame();
    }
    Console::Info("加载完成");
    UserData::Instance().maxLife = DataGameData::Get(GameDataType::MaxLife).Int();
    UserData::Instance().SetLoginTime();
    SensorsManager::Get().Login(Time::Now() - startTime);
}

void MainScene::OnFrame() {
    if (!async || loadingLoadingProgress->FillAmount() < 1) return;
    const bool ticked = IsConsentGiven();
    showobj->SetActive(!ticked);
    if (ticked) async->allowActivation = true;
}

void MainScene::OnClickbtn1() {
    OpenPublisherPage("/policy");
}

void MainScene::OnClickbtn2() {
    OpenPublisherPage("/privacy");
}

} // namespace game
