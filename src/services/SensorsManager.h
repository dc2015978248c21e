#pragma once

// The game's analytics: game moments become events of a fixed vocabulary, the player's analytics profile and the
// properties sent with every event are kept up, and each rewarded advert is followed from click to show to end.
// Events leave only on Android and iOS; elsewhere they are built and dropped.

#include "core/Game.h"
#include "data/Enums.h"
#include "engine/platform/OutsideCalls.h"
#include "engine/scene/Component.h"
#include "services/ADType.h"

#include <map>

namespace game {

class SensorsManager : public Component {
public:
    static inline Ref<SensorsManager> Instance;
    /// The instance, made when there is none yet.
    static SensorsManager& Get();
    /// Needs the bridge, which it makes when there is none yet.
    static void Init();

    /// The collector's address; nothing reads it.
    static std::string SensorsUrl();

    /// The advert funnel: a click starts it afresh, and each later event carries every key so far.
    CallProperties adData;
    /// Whether the collector was added, which it is on a phone of any channel but the publisher's own.
    bool hasCollector = false;

    void Track(const std::string& eventName, const CallProperties& properties);

    void SetPublicProperties();
    void Login(float duration);
    void SetLoginId(const std::string& deviceId);
    void SetUserProperties();
    void SetGeneralProperties();
    void AppLanuch(float duration);
    void TrackAppInstall();

    void ShowADButtonClick(ADType adType);
    void AdButtonClick(const std::string& positionType, const std::string& position);
    void AdButtonShow(const std::string& adName, const std::string& RitId, double ecpm);
    void AdShowClick();
    void AdShowFail();
    void AdShowEnd(const std::string& result, const std::string& adName);
    void AdLoad() {}
    void AdLoadCallback(const std::string& /*result*/, const std::string& /*adName*/) {}

    void StartPlay(const std::string& mapName, int levId);
    /// `rank` counts from 1 and must lie within the level's list of scores.
    void EndPlay(const std::string& mapName, int levId, const std::string& result, int duration, int rank,
                 int kill_num);
    void Guide(int Id, const std::string& guideName);
    void GeneralLevelUp();
    void GeneralAwake();
    void SoldierLevelUp(CharacterProfession profession);
    void SoldierLevelAwake(CharacterProfession profession);
    void PvPBattle(float myfighting, float enemyfighting, bool result, const std::string& name1,
                   const std::string& name2);
    void ActivityLog(GameType type, int duration, int rank, bool result, int killnum);
    void SignInLog();
    void ObtainMoney(OutputWay way, int num, const std::string& coinType);
    void CostMoney(ConsumeWay way, int num, const std::string& coinType);
    void ObtainItems(const std::string& name, int num, OutputWay way);
    void CostItems(const std::string& name, int num, ConsumeWay way);
    void TotalOnlineTime(int time);
    void GetTaskLog(int index, int nengliang);
    void ReYunActivation();
    /// The attribution answer, by the service's own keys.
    void ReYunCallBackData(const std::map<std::string, std::string>& dict);

private:
    /// Whether anything may leave: a phone with the collector.
    bool Sends() const;
    void SetProfile(const CallProperties& properties);
};

} // namespace game
