/*
 * Runs the first scene: it loads the next scene in the background behind a progress bar and lets
 * it in once the player has given consent. OnStart sets up the canvas and starts LoadingText and
 * LoadScene; LoadScene fills the bar and keeps the loaded scene back, and OnFrame releases it when
 * the bar is full and IsConsentGiven holds. LoadCSV is a separate routine that downloads table
 * files and passes their text by name to InitNetData.
 */
#include "lobby/MainScene.h"

#include "core/ApplicationManager.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/gui/Canvas.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "lobby/LobbyHooks.h"
#include "services/AndroidManager.h"
#include "services/SensorsManager.h"
#include "services/ServiceSettings.h"

#include <fmt/format.h>

namespace game {
namespace {

// One step a frame, so the bar takes about a hundred frames even if the scene loads sooner: some
// 1.7 s at 60 frames a second.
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
    // A 1080 x 1920 screen gives exactly 0.5625 and so Shrink; a wider 3:4 one gives 0.75 and
    // Expand.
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
    // Has no end of its own: the four texts repeat every two seconds.
    for (int step = 0;; ++step) {
        loadinCSVText->SetText(std::string("正在努力加载游戏") + kDots[static_cast<std::size_t>(step % 4)]);
        co_await Seconds(0.5f);
    }
}

Routine MainScene::LoadScene() {
    const std::string target = FirstTarget();
    ApplicationManager::SceneName = target;
    async = Scenes::LoadAsync(target);
    // Holds the loaded scene back until OnFrame sets this to true after the consent.
    async->allowActivation = false;
    // The routine starts before the first frame has ended, so a wait for the end of the frame would end within that
    // frame and let the bar take two steps in it. Waiting for that end first keeps the bar to one step a frame.
    co_await EndOfFrame();
    float shown = 0;
    // The bar first climbs to kReady whatever the real progress is. If the load is slower, later
    // rounds skip the inner loop and wait a frame at a time until it catches up.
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
        // Steps of 0.01 need not add up to exactly 1 in floating point, so the last one may pass
        // it; the cap leaves the fill at 1, which OnFrame waits for.
        loadingLoadingProgress->SetFillAmount(std::min(shown, 1.0f));
        co_await EndOfFrame();
    }
    Console::Info("加载完成");
    UserData::Instance().maxLife = DataGameData::Get(GameDataType::MaxLife).Int();
    UserData::Instance().SetLoginTime();
    SensorsManager::Get().Login(Time::Now() - startTime);
}

void MainScene::OnFrame() {
    // The handle stays null until LoadScene has started the load. Until the bar is full showobj is
    // left as it is; from then on it follows the consent.
    if (!async || loadingLoadingProgress->FillAmount() < 1) return;
    const bool ticked = IsConsentGiven();
    showobj->SetActive(!ticked);
    if (ticked) async->allowActivation = true;
}

namespace {

// Gives the table classes one common function type, so that InitNetData can keep them in a single
// map.
template <class Table>
void Refill(std::string_view text) {
    Table::Instance().InitNetData(text);
}

/// The configuration server's folder for this build, or nothing when it downloads no tables.
std::optional<std::string> TableFolder() {
    // The folder ends with a slash, ready for the version to follow. Systems other than iOS and
    // Android, and Android platforms without a case below, get nothing.
    const std::string host = ServiceSettings::Get("configHost");
    if (host.empty()) return std::nullopt;
    if (Device::IsIOS()) return host + "/";
    if (!Device::IsAndroid()) return std::nullopt;
    switch (AndroidManager::Get().platform) {
    case AndroidPlatform::TOUTIAOJUHE: return host + "/toutiaojuhe/";
    case AndroidPlatform::CORVANE: return host + "/corvane/";
    case AndroidPlatform::MI: return host + "/mi/";
    default: return std::nullopt;
    }
}

} // namespace

bool MainScene::InitNetData(const std::string& name, const std::string& data) {
    static const std::map<std::string, void (*)(std::string_view)> kTables{
        {"ConfigSoldierProbability", &Refill<DataConfigSoldierProbability>},
        {"ConfigSignin", &Refill<DataConfigSignin>},
        {"ConfigBox", &Refill<DataConfigBox>},
        {"ConfigStage", &Refill<DataConfigStage>},
        {"ConfigLevelG", &Refill<DataConfigLevelG>},
        {"HeroConfig", &Refill<DataHeroConfig>},
        {"HeroSkill", &Refill<DataHeroSkill>},
        {"HeroStage", &Refill<DataHeroStage>},
        {"ConfigLevel", &Refill<DataConfigLevel>},
        {"GameData", &Refill<DataGameData>},
        {"ConfigEquip", &Refill<DataConfigEquip>},
        {"ConfigAudio", &Refill<DataConfigAudio>},
        {"AI_Level", &Refill<DataAI_Level>},
        {"AI_A", &Refill<DataAI_A>},
        {"ConfigName", &Refill<DataConfigName>},
        {"SoldiersConfig", &Refill<DataSoldiersConfig>},
        {"ConfigSkillInfo", &Refill<DataConfigSkillInfo>}};
    const auto table = kTables.find(name);
    if (table == kTables.end()) return false;
    // A text that the table rejects with an exception is logged and reported as false, so one bad
    // file does not end LoadCSV for the rest.
    try {
        table->second(data);
        return true;
    } catch (const std::exception& error) {
        Console::Warning(fmt::format("========  文件格式不符  {} ({})", name, error.what()));
        return false;
    }
}

Routine MainScene::LoadCSV() {
    dataList = {"SoldiersConfig",
                "HeroConfig",
                "ConfigLevel",
                "AI_Level",
                "ConfigLevelG",
                "ConfigAudio",
                "ConfigSkillInfo",
                "ConfigEquip",
                "ConfigBox",
                "GameData",
                "HeroSkill",
                "HeroStage",
                "ConfigStage",
                "ConfigSoldierProbability",
                "ConfigSignin",
                "ConfigName",
                "AI_A",
                "UpStar",
                "ActivityConfig",
                "Activity"};
    if (const auto folder = TableFolder()) {
        for (std::size_t i = 0; i < dataList.size(); ++i) {
            // This reference is held across the waits below, so dataList must not change while the
            // routine runs.
            const std::string& name = dataList[i];
            // For version 1.0.0 and HeroConfig the path after the folder is 1.0.0/HeroConfig.csv.
            // The files are fetched one after another, so a slow one delays the rest.
            HttpRequest request(*folder + LobbySettings::version + "/" + name + ".csv");
            while (!request.IsDone()) co_await NextFrame();
            loadinCSVText->SetText(fmt::format("加载文件{}/{}", i + 1, dataList.size()));
            // Counts finished requests, failed ones included.
            ++loadCount;
            // A blank answer counts as a failure: it does not reach InitNetData, and the table
            // keeps what it had.
            if (!request.Succeeded() || Trim(request.Text()).empty())
                Console::Warning("========  文件加载失败  " + name);
            else
                InitNetData(name, request.Text());
        }
    }
    Console::Info("版本号 == " + LobbySettings::version);
    // Cleared when the routine is through, also if files failed or there was no folder to ask.
    isLoadCsv = false;
}

void MainScene::OnClickbtn1() {
    OpenPublisherPage("/policy");
}

void MainScene::OnClickbtn2() {
    OpenPublisherPage("/privacy");
}

} // namespace game
