// The server-corrected clock, the resume checks and the attribution query of the boot object.

#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "lobby/LobbyHooks.h"
#include "match/GameView.h"
#include "services/AndroidManager.h"
#include "services/OutsideSdks.h"
#include "services/SensorsManager.h"
#include "ui/UIManager.h"

#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

/// The offline gold waits for any dialog on the screen, such as the day's sign-in. A return can ask twice; once the
/// first window has paid, the absence is gone and the second asks for nothing.
void OfferOfflineReward(double due) {
    const auto isDue = [due] { return GameData::Instance().OfflineTime > due; };
    UIManager::WhenNoModal(
        [isDue] {
            if (isDue() && !UIManager::GetUI("OfflineRewardWindow")) OpenWindowByName("OfflineRewardWindow");
        },
        "OfflineRewardWindow");
}

constexpr const char* kStandInAddress = "standin://time";
constexpr const char* kTimePath = "/getCurrentTime";
constexpr float kRetryDelay = 5;
constexpr float kRecoverDelay = 0.5f;

std::string StandInAnswer(const std::string&) {
    switch (TimeStandIn::mode) {
    case TimeStandIn::Mode::Down: return "";
    case TimeStandIn::Mode::Nonsense: return "<html>busy</html>";
    case TimeStandIn::Mode::Answer: break;
    }
    return fmt::format(R"({{"code":0,"data":{{"t":{}}}}})", Clock::UtcMilliseconds());
}

/// The device clock in whole seconds, rounded as `UserData::GetTimeStamp` rounds it.
std::int64_t DeviceSeconds() {
    return std::llrint(static_cast<double>(Clock::UtcMilliseconds()) / 1000);
}

bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

/// The address without its query, for the log: the query holds the app key and the device id.
std::string WithoutQuery(const std::string& address) {
    return address.substr(0, address.find('?'));
}

/// Whether a plain address leads to this machine: its host, the part between the scheme and the port, path or query,
/// must be the machine's own name. A user part ("127.0.0.1@elsewhere") would send the request to the host after it.
bool IsThisMachine(std::string_view address) {
    constexpr std::string_view kScheme = "http://";
    if (!address.starts_with(kScheme)) return false;
    address.remove_prefix(kScheme.size());
    const std::string_view authority = address.substr(0, address.find_first_of("/?#"));
    const std::string_view host = authority.substr(0, authority.find(':'));
    if (authority.find('@') != authority.npos) return false;
    return host == "127.0.0.1" || host == "localhost";
}

/// The milliseconds of 2020-01-01 and of 2200-01-01: a time outside them is no answer a time service gives.
constexpr double kEarliestTime = 1'577'836'800'000.0;
constexpr double kLatestTime = 7'258'118'400'000.0;

} // namespace

std::string GameEntry::TimeAddress() {
    static const bool installed = (HttpRequest::AddStandIn(kStandInAddress, StandInAnswer), true);
    (void)installed;
    const std::string& host = LobbySettings::timeHost;
    if (host.empty()) return std::string(kStandInAddress) + kTimePath;
    // A whole base address may name its scheme, but only the machine itself is asked without encryption.
    if (host.starts_with("https://") || IsThisMachine(host)) return host + kTimePath;
    if (host.starts_with("http://")) return "https://" + host.substr(std::strlen("http://")) + kTimePath;
    return fmt::format("https://{}{}{}", host, host.find(':') == std::string::npos ? ":8002" : "", kTimePath);
}

double GameEntry::ParseServerMilliseconds(const std::string& answer) {
    const nlohmann::json json = nlohmann::json::parse(answer);
    const nlohmann::json& t = json.at("data").at("t");
    const auto parsed = t.is_number() ? t.get<double>() : TryParse<double>(t.get<std::string>());
    // "inf", "nan" or a time centuries away would spoil every corrected time and day after it.
    if (!parsed || !(*parsed >= kEarliestTime && *parsed <= kLatestTime))
        throw std::runtime_error("the time is not a plausible number");
    return *parsed;
}

void GameEntry::MeasureLaunchAbsence() {
    const UserData& user = UserData::Instance();
    GameData& data = GameData::Instance();
    // The stand-in answers from the device clock, so the absence is known at once.
    if (LobbySettings::timeHost.empty()) {
        data.OfflineTime = user.GetOfflineTime();
        return;
    }
    launchAbsence.emplace(user.GetOfflineMoment(), DeviceSeconds());
    data.OfflineTime = 0;
}

bool GameEntry::TakeLaunchAbsence() {
    if (!launchAbsence) return false;
    const auto [moment, deviceSeconds] = *std::exchange(launchAbsence, std::nullopt);
    const auto offset = static_cast<std::int64_t>(GameData::Instance().networkTimeDifference);
    GameData::Instance().OfflineTime = UserData::OfflineSeconds(moment, deviceSeconds - offset);
    return true;
}

Routine GameEntry::GetTime(bool isrecover) {
    if (TimeStandIn::delay > 0 && LobbySettings::timeHost.empty()) co_await Seconds(TimeStandIn::delay);
    auto request = std::make_unique<HttpRequest>(TimeAddress());
    while (!request->IsDone()) co_await NextFrame();
    GameData& data = GameData::Instance();

    std::optional<double> serverMilliseconds;
    if (!IsBlank(request->Text())) {
        // An answer of another shape counts as a failed request, so that the retries and the timers go on.
        try {
            serverMilliseconds = ParseServerMilliseconds(request->Text());
        } catch (const std::exception& error) {
            Console::Warning(fmt::format("服务器时差 解析失败 {}", error.what()));
        }
    }
    request.reset();
    if (!serverMilliseconds) {
        Console::Info("服务器时差 失败  ");
        co_await Seconds(kRetryDelay);
        StartRoutine(GetTime(false));
    } else {
        const double device = static_cast<double>(Clock::UtcMilliseconds());
        data.networkTimeDifference = (device - *serverMilliseconds) / 1000;
        Console::Info(fmt::format("服务器时差 成功  {}", data.networkTimeDifference));
        data.initGameTime = true;
    }

    const double latest = UserData::Instance().GetOfflineTime();
    const std::string& scene = ApplicationManager::SceneName;
    if (serverMilliseconds && TakeLaunchAbsence()) {
        if (isrecover) data.OfflineTime += latest;
        // The lobby may have opened before the time was known and found no absence then.
        else if (scene == ApplicationManager::LevelScene && LevelScene::Instance() &&
                 data.OfflineTime > LevelScene::kOfflineWindowDue)
            OfferOfflineReward(LevelScene::kOfflineWindowDue);
    } else if (!launchAbsence) {
        // A return can start two requests; each adds the kept absence to the new one, which the next focus loss
        // renews.
        data.OfflineTime = latest + pendingOfflineTime;
    }
    Console::Info(fmt::format("离线时间 = {}", data.OfflineTime));
    if (!isrecover) co_return;
    try {
        if (scene == ApplicationManager::LevelScene && data.OfflineTime > kOfflinePayDue)
            OfferOfflineReward(kOfflinePayDue);
        if (scene == ApplicationManager::GameScene && (latest > kMatchAbandoned || !Device::IsNetworkReachable()))
            if (GameView::Instance) GameView::Instance->GameLose(static_cast<int>(data.allTeam.size()), false);
    } catch (const std::exception& error) {
        Console::Warning(fmt::format("resume check: {}", error.what()));
    }
}

Routine GameEntry::GameRecover() {
    co_await Seconds(kRecoverDelay);
    StartRoutine(GetTime(true));
}

void GameEntry::TrackingRegist() {
    if (!Device::IsAndroid() && !Device::IsIOS()) return;
    const std::string deviceId = Sdks().attribution->DeviceId();
    Console::Info("----Tracking deviceId " + deviceId);
    if (RecordManager::GetBoolRecord("UserData", "ReYunCallBack", false)) return;
    Sdks().attribution->Register(deviceId);
    RecordManager::SaveRecord("UserData", "deviceId", deviceId);
    SensorsManager::Get().SetLoginId(deviceId);
    SensorsManager::Get().ReYunActivation();
    StartRoutine(RequestTrackingData(deviceId));
}

Routine GameEntry::RequestTrackingData(std::string deviceId) {
    if (LobbySettings::trackingHost.empty()) co_return;
    std::string address =
        fmt::format("http://{}/tkio/attributionquery?os=android&appkey={}", LobbySettings::trackingHost,
                    EscapeQueryValue(AndroidManager::Get().TrackingAppKey));
    if (Device::IsAndroid())
        address += (AndroidManager::Get().GetSdkInt() < 10 ? "&imei=" : "&oaid=") + EscapeQueryValue(deviceId);
    else
        address += "&idfa=";
    if (Device::IsIOS()) co_await NextFrame();
    Console::Info("---Tracking url " + WithoutQuery(address));
    HttpRequest request(address);
    while (!request.IsDone()) co_await NextFrame();
    if (!request.Succeeded()) {
        Console::Warning(request.Status() >= 400 ? fmt::format("错误: responseCode   {}", request.Status())
                                                 : "错误:" + request.Error());
        co_return;
    }
    Console::Info(request.Text());
    try {
        const nlohmann::json json = nlohmann::json::parse(request.Text());
        const auto info = json.find("info");
        if (info == json.end() || info->is_null()) co_return;
        std::map<std::string, std::string> values;
        for (const auto& [key, value] : info->items())
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        SensorsManager::Get().ReYunCallBackData(values);
    } catch (const std::exception& error) {
        Console::Warning(fmt::format("错误:{}", error.what()));
    }
}

} // namespace game
