#pragma once

// The one way in for a rewarded advert, and the one place where a watched advert becomes a reward. A window asks with
// `ShowRewardVideoAD`; once the platform reports an advert that was verified and closed, `RewardVideoFinishCallBack`
// pays what the stored type buys. On a desktop there is no advert: the reward is paid inside the request.

#include "core/Game.h"
#include "data/Enums.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "services/ADType.h"

#include <array>
#include <functional>
#include <memory>

namespace game {

/// Who pays each type. The payouts of the reward service and the windows are connected here from above, the windows'
/// ones only while the window is up; the types that the service pays itself have their displays here.
struct AdvertPayouts {
    /// Set for each type that is paid elsewhere. An empty one pays nothing.
    static inline std::array<std::function<void()>, kADTypeCount> handlers;
    static void Connect(ADType type, std::function<void()> pay) { handlers[static_cast<int>(type)] = std::move(pay); }

    /// The lobby's diamond fly-in, which credits as it lands; empty while there is no lobby.
    static inline std::function<void(int diamonds, OutputWay way)> flyDiamonds;
    /// The lobby's stamina display.
    static inline Signal<> lifeChanged;
    /// The daily-task window's `RefreshView` while it is open.
    static inline Signal<> dayTasksChanged;
    /// The challenge window's `RandomTeamCallback` and `AddBattleNumCallback` while it is open.
    static inline Signal<> teamsRandomised, battleNumAdded;
    /// An advert of the type is on the screen, as the platform reports it.
    static inline Signal<ADType> shown;
};

class RewardAdInteractionListener;
class AppDownloadListener;

/// What the iOS advert SDK hands over: a loaded advert, shown on request, with the listeners of its reports.
class IosRewardAd {
public:
    virtual ~IosRewardAd() = default;
    virtual void Show() {}

    std::shared_ptr<RewardAdInteractionListener> interactionListener;
    std::shared_ptr<AppDownloadListener> downloadListener;
};
/// The iOS advert SDK's loader.
class IosAdNative {
public:
    virtual ~IosAdNative() = default;
};

class ADManager : public Component {
public:
    static inline Ref<ADManager> Instance;
    /// The instance, made when there is none yet.
    static ADManager& Get();

    /// The advert under way; `None` when there is none.
    ADType adType = ADType::None;
    /// Refuses requests for 5 s after one was accepted.
    bool isClickAdBtn = false;
    /// iOS: the advert network has reported the reward as verified.
    bool isVerifyAd = false;
    /// iOS: while true, the advert SDK is neither started nor used.
    bool IsPangolinUnionPlatformM = true;
    bool isLoadVideo = false;
    int loadIndex = 0;
    std::shared_ptr<IosRewardAd> rewardAd;

    static void Init();

    /// False when the request is refused or cannot start now. The reward comes later, never through the result.
    bool ShowRewardVideoAD(ADType type);
    /// Pays the reward of `adType`, then frees the service. The argument is not used.
    void RewardVideoFinishCallBack(const std::string& strEmpty = {});
    void RefreshAdButtonState();
    bool isHaveRewardVideo(ADType) { return true; }

    // The iOS branch.
    void InitAD();
    void LoadRewardVideo(const std::string& adID);
    void LoadRewardAd();
    static void RewardVideoCompleteLoadAD(const std::string& s);
    void RewardVideoAdCallBack(const std::string& msg);
    IosAdNative& AdNative();

private:
    /// Step 7 of a request on iOS.
    bool ShowIos();
    void ReportClick();
    void Pay(ADType type);

    std::unique_ptr<IosAdNative> m_adNative;
};

/// The iOS advert SDK's reports, each holding the service.
class ExpressRewardVideoAdListener {
public:
    explicit ExpressRewardVideoAdListener(ADManager& manager) : admanager(&manager) {}
    void OnError(int code, const std::string& message);
    void OnRewardVideoAdLoad(const std::shared_ptr<IosRewardAd>& ad);
    void OnExpressRewardVideoAdLoad(const std::shared_ptr<IosRewardAd>& ad);
    void OnRewardVideoCached();

    ADManager* admanager;
};

class RewardAdInteractionListener {
public:
    explicit RewardAdInteractionListener(ADManager& manager) : admanager(&manager) {}
    void OnAdShow();
    void OnAdVideoBarClick();
    void OnAdClose();
    void OnVideoComplete();
    void OnVideoError();
    void OnRewardVerify(bool verify, int amount, const std::string& name);

    ADManager* admanager;
};

class AppDownloadListener {
public:
    void OnIdle() {}
    void OnDownloadActive(long totalBytes, long currBytes, const std::string& fileName, const std::string& appName);
    void OnDownloadPaused(long totalBytes, long currBytes, const std::string& fileName, const std::string& appName);
    void OnDownloadFailed(long totalBytes, long currBytes, const std::string& fileName, const std::string& appName);
    void OnDownloadFinished(long totalBytes, const std::string& fileName, const std::string& appName);
    void OnInstalled(const std::string& fileName, const std::string& appName);
};

} // namespace game
