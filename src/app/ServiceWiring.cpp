/*
 * Forwards what a match reports through its hooks to the analytics and log services. Each handler
 * captures nothing and fetches its service when the hook fires, so the match code needs no
 * knowledge of the services.
 */
#include "app/ServiceWiring.h"

#include "engine/platform/Device.h"
#include "match/MatchHooks.h"
#include "services/AliyunLog.h"
#include "services/DataPlayer.h"
#include "services/OutsideSdks.h"
#include "services/SensorsManager.h"

namespace game {

void ConnectMatchToServices() {
    using Text = const std::string&;
    MatchHooks::startPlayEvent.Add([](Text name) { DataPlayer::Get().StartPlayEventWithName(name); });
    MatchHooks::startPlay.Add([](Text map, int level) { SensorsManager::Get().StartPlay(map, level); });
    MatchHooks::fightLog.Add([](int state, int map, int match, int stars) {
        // The hook carries the state as a plain int and the cast checks no range, so callers must
        // pass a value of EFightstate.
        AliyunLog::Instance().Fightlog(static_cast<EFightstate>(state), map, match, stars);
    });
    MatchHooks::endPlayEvent.Add(
        [](Text name, Text result, int seconds) { DataPlayer::Get().EndPlayEventWithName(name, result, seconds); });
    MatchHooks::endPlay.Add([](Text map, int level, Text result, int seconds, int place, int beaten) {
        SensorsManager::Get().EndPlay(map, level, result, seconds, place, beaten);
    });
    MatchHooks::activityLog.Add([](GameType type, int seconds, int place, bool won, int kills) {
        SensorsManager::Get().ActivityLog(type, seconds, place, won, kills);
    });
    MatchHooks::levelFinished.Add([](Text level) {
        // The platform is tested at each finished level; anywhere but on iOS the report is
        // dropped.
        if (Device::IsIOS()) Sdks().counter->FinishLevel(level);
    });
}

} // namespace game
