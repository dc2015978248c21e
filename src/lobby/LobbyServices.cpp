// Connects the reports and adverts of the boot object, the lobby and the result window to the platform services.

#include "data/profile/UserData.h"
#include "engine/base/Enum.h"
#include "lobby/LevelSceneBtn.h"
#include "lobby/LevelSceneFX.h"
#include "lobby/LobbyComponents.h"
#include "lobby/LobbyHooks.h"
#include "match/GameEndWindow.h"
#include "services/ADManager.h"
#include "services/AliyunLog.h"
#include "services/AndroidManager.h"
#include "services/DataPlayer.h"
#include "services/SensorsManager.h"

namespace game {

void ConnectLobbyToServices() {
    LobbyReports::login.Add([](float seconds) { SensorsManager::Get().Login(seconds); });
    LobbyReports::setUserProperties.Add([] { SensorsManager::Get().SetUserProperties(); });
    LobbyReports::totalOnlineTime.Add([](int seconds) { SensorsManager::Get().TotalOnlineTime(seconds); });
    LobbyReports::guide.Add([](int step, const std::string& name) { SensorsManager::Get().Guide(step, name); });
    LobbyReports::setLoginId.Add([](const std::string& id) { SensorsManager::Get().SetLoginId(id); });
    LobbyReports::reYunActivation.Add([] { SensorsManager::Get().ReYunActivation(); });
    LobbyReports::reYunCallBack.Add(
        [](const std::map<std::string, std::string>& answer) { SensorsManager::Get().ReYunCallBackData(answer); });
    LobbyReports::loginLog.Add([](const std::string& state) {
        if (const auto parsed = ParseEnum<EMLoginState>(state)) AliyunLog::Instance().LoginLog(*parsed);
    });
    LobbyReports::lifeLog.Add([](const std::string& state, const std::string& type, int amount) {
        const auto how = ParseEnum<ELifeState>(state);
        const auto way = ParseEnum<ELifeType>(type);
        if (how && way) AliyunLog::Instance().LifeLog(*how, *way, amount);
    });
    LobbyReports::fightLog.Add([](const std::string& state, int map, int match, int stars) {
        if (const auto parsed = ParseEnum<EFightstate>(state))
            AliyunLog::Instance().Fightlog(*parsed, map, match, stars);
    });
    LobbyReports::levelEvent.Add(
        [](const std::string& level, const std::string& before) { AndroidManager::Get().LevelEvent(level, before); });
    LobbyReports::dataPlayerEvent.Add([](const std::string& name) { DataPlayer::Get().Event(name); });
    LobbyReports::initBattleSDK.Add([] { AndroidManager::Get().InitBattleSDK(); });
    LobbyReports::dailyRetention.Add([] { AndroidManager::Get().Corvaneliucun(); });
    LobbyReports::copyQQ.Add([] { AndroidManager::Get().CopyQQ(); });

    LobbyAdverts::showRewardVideoAD = [](const std::string& name) {
        const auto type = ParseEnum<ADType>(name);
        return type && ADManager::Get().ShowRewardVideoAD(*type);
    };
    LobbyAdverts::currentAdType = [] { return ADManager::Instance ? EnumName(ADManager::Instance->adType) : ""; };
    AdvertPayouts::Connect(ADType::ADWin, [] {
        if (GameEndWindow* window = GameEndWindow::Instance()) window->VideoCallBack();
    });
    AdvertPayouts::Connect(ADType::ADChest3AddSpeed, [] {
        if (LevelSceneBtn* buttons = LevelSceneBtn::Instance()) buttons->ADChest3SpeedCallback();
    });
    AdvertPayouts::flyDiamonds = [](int diamonds, OutputWay way) {
        if (LevelSceneFX* fx = LevelSceneFX::Instance())
            fx->AddDiamond(diamonds, way);
        else
            UserData::Instance().AddDiamond(diamonds, way);
    };
}

} // namespace game
