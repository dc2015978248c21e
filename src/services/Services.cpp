/*
 * Starts the services in a fixed order and routes the profile's reports to them. The listeners
 * capture nothing and look up their service object when a report arrives, so connecting them
 * touches no service. Money, item and user-property reports go to SensorsManager, flow events to
 * AndroidManager, and skill, piece and prop records to AliyunLog.
 */
#include "services/Services.h"

#include "data/profile/ProfileEvents.h"
#include "services/ADManager.h"
#include "services/AliyunLog.h"
#include "services/AndroidManager.h"
#include "services/DataPlayer.h"
#include "services/GDTAgent.h"
#include "services/GamePush.h"
#include "services/SensorsManager.h"
#include "services/ServiceSettings.h"

namespace game {

std::string ServiceSettings::AppVersion() {
    return BRINDOVA_VERSION;
}

void InitServices() {
    // The loop runs the list from left to right, so a service that reads another during its Init
    // must stand after it. The entries must share one function type, or the list's type cannot be
    // deduced.
    for (const auto init : {&ADManager::Init, &AndroidManager::Init, &GDTAgent::Init, &GDTEventAgent::Init,
                            &SensorsManager::Init, &GamePush::Init, &DataPlayer::Init})
        init();
}

void ConnectProfileToServices() {
    using Text = const std::string&;
    ProfileEvents::obtainMoney.Add(
        [](OutputWay way, int num, Text coin) { SensorsManager::Get().ObtainMoney(way, num, coin); });
    ProfileEvents::costMoney.Add(
        [](ConsumeWay way, int num, Text coin) { SensorsManager::Get().CostMoney(way, num, coin); });
    ProfileEvents::obtainItems.Add(
        [](Text name, int num, OutputWay way) { SensorsManager::Get().ObtainItems(name, num, way); });
    ProfileEvents::costItems.Add(
        [](Text name, int num, ConsumeWay way) { SensorsManager::Get().CostItems(name, num, way); });
    ProfileEvents::setUserProperties.Add([] { SensorsManager::Get().SetUserProperties(); });
    // All four arguments are texts, so the compiler would not notice two of them swapped; keep the
    // order the same on both sides.
    ProfileEvents::moneyFlowEvent.Add([](Text type, Text left, Text change, Text direction) {
        AndroidManager::Get().MoneyFlowEvent(type, left, change, direction);
    });
    ProfileEvents::actionflowEvent.Add(
        [](Text scene, Text action) { AndroidManager::Get().ActionflowEvent(scene, action); });
    ProfileEvents::skillLog.Add([](ESkillState state, Text name) { AliyunLog::Instance().SkillLog(state, name); });
    ProfileEvents::piecelog.Add([](EPiecestate state, Text hero, int num, int stage, int unlocked) {
        AliyunLog::Instance().Piecelog(state, hero, num, stage, unlocked);
    });
    ProfileEvents::proplog.Add(
        [](EPropstate state, int id, int num) { AliyunLog::Instance().Proplog(state, id, num); });
}

} // namespace game
