#pragma once

// The bridge to the game's own Android activity, the Java layer that hosts the game and the distribution channel's
// SDKs. It starts those SDKs at boot, shows rewarded adverts, forwards app-log events, and takes the Java layer's
// reports, which arrive as messages to the object "AndroidManager". Off Android no Java call is made.

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "services/ADType.h"
#include "services/NativeMessages.h"
#include "services/OutsideSdks.h"

#include <boost/describe/enum.hpp>

namespace game {

BOOST_DEFINE_ENUM_CLASS(AndroidPlatform, CORVANE, TOUTIAOJUHE, HUAWEI, TOUTIAODULI, MI, PANGLE)
BOOST_DEFINE_ENUM_CLASS(CorvaneChannel, corvanetou_topon, zitou_topon, dujia_topon, dujia)

/// The mediation SDK's rewarded-video reports.
class ATCallbackListener {
public:
    /// Nothing reads it.
    bool isReward = false;

    void OnRewardedVideoAdLoaded(const std::string& unitId);
    void OnRewardedVideoAdLoadFail(const std::string& unitId, const std::string& error);
    void OnRewardedVideoAdPlayStart(const std::string& unitId, const std::string& info);
    void OnRewardedVideoAdPlayEnd(const std::string& unitId, const std::string& info);
    void OnRewardedVideoAdPlayFail(const std::string& unitId, const std::string& error);
    void OnRewardedVideoAdPlayClicked(const std::string& unitId, const std::string& info);
    void OnReward(const std::string& unitId, const std::string& info);
    void OnRewardedVideoAdPlayClosed(const std::string& unitId, bool isReward, const std::string& info);
};

/// The mediation SDK's start-up reports.
struct InitListener {
    void initSuccess();
    void initFail(const std::string& msg);
};
struct GetLocationListener {
    /// The SDK's values for a user inside the EU and for a consent not yet given.
    static constexpr int kInsideEu = 1, kConsentUnknown = 2;
    void didGetUserLocation(int location, int consentLevel);
};

class AndroidManager : public Component, public NativeReceiver {
public:
    static inline Ref<AndroidManager> Instance;
    static inline std::unique_ptr<ATCallbackListener> callbackListener;

    AndroidPlatform platform = AndroidPlatform::PANGLE;
    CorvaneChannel corVaneChannel = CorvaneChannel::dujia;
    /// Passed to the SDKs; the lobby's version label shows it.
    std::string channel = "douying";
    /// 32 lower-case hexadecimal characters.
    std::string TrackingAppKey;
    std::string mPlacementId_rewardvideo_all;
    std::string toutiaoAppid;
    bool isVerifyAd = false;
    ADType adType = ADType::None;

    static void Init();
    /// The instance, made when there is none yet.
    static AndroidManager& Get();

    /// The channel's start-up; the boot object calls it once, on Android.
    void InitBattleSDK();
    void ShowAd(ADType adType);
    bool _isReady();
    void _showVideo();
    void _loadVideo();
    /// Shows the mediated advert when it is ready, else starts loading it.
    void ShowOrLoadVideo();
    void _cleanad();

    void EventV3(const std::string& event, const std::string& param);
    void TrackInstallation();
    void SetAppLogUserid(const std::string& uuid);
    /// The Android API level; 0 off Android.
    int GetSdkInt();
    /// Puts the community contact number on the clipboard.
    void CopyQQ();
    void ExitGame();

    // Reports of the publisher's own channel; they act only there.
    void CorvaneEvent(const std::string& actingName, const std::string& eventName, const std::string& eventId);
    void Corvaneliucun();
    void GuideEvent(const std::string& eventId);
    void LevelEvent(const std::string& level, const std::string& befLevel);
    void MoneyFlowEvent(const std::string& type, const std::string& moneyLeft, const std::string& changeNum,
                        const std::string& addOrReduce);
    void ActionflowEvent(const std::string& actionScene, const std::string& actionId);
    void ShowBanner(bool isShow);
    void AdCorvaneEvent(const std::string& /*eventId*/) {}

    // Messages from the Java layer.
    /// "state|advert name|code id|eCPM".
    void OnShowAdCallback(const std::string& str);
    void OnAdReward(const std::string& code);
    void toutiaoCallBack();

    bool ReceiveMessage(std::string_view method, const std::string& text) override;

private:
    void OnAlive() override;
    Routine RewardCallBack();
    CallValue CallJava(const std::string& method, const std::vector<CallValue>& arguments = {});
    bool IsCorvaneDujia() const;
    /// Starts the mediation SDK, asking first where the player is.
    void StartMediation(const std::string& appId, const std::string& appKey);
};

} // namespace game
