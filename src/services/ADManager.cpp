/*
 * Runs rewarded video adverts from the click to the payout. `ShowRewardVideoAD` takes a short
 * click lock, keeps the type in `adType` and hands over to Android or iOS; on other platforms, or
 * with adverts switched off, it pays at once. Advert events arrive as text in
 * `RewardVideoAdCallBack`, where a close pays only if `isVerifyAd` is set.
 * `RewardVideoFinishCallBack` pays by type, through a case in `Pay` or a handler from
 * `AdvertPayouts`, and frees the service. Since these steps share `adType`, `isVerifyAd` and the
 * lock, their order matters.
 */
#include "services/ADManager.h"

#include "core/PersistentObject.h"
#include "core/persistence/RecordManager.h"
#include "data/DebugSwitches.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "services/AliyunLog.h"
#include "services/AndroidManager.h"
#include "services/DataPlayer.h"
#include "services/GDTAgent.h"
#include "services/SensorsManager.h"
#include "services/ServiceSettings.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

// How long a click blocks further ones when no payout frees the lock sooner.
constexpr float kClickLockSeconds = 5;
// `CancelInvoke` finds the timer by this name, so it has to match the one given to `Invoke`.
constexpr const char* kLockName = "RefreshAdButtonState";
/// The diamonds and stamina of the meal double, the diamonds and activity points of a task's triple claim.
constexpr int kMealDiamonds = 50, kMealLife = 100, kTaskDiamonds = 30, kTaskPoints = 60;

/// Diamonds fly into the lobby where there is one; elsewhere they are credited as they are.
void CreditDiamonds(int diamonds, OutputWay way) {
    if (AdvertPayouts::flyDiamonds)
        AdvertPayouts::flyDiamonds(diamonds, way);
    else
        UserData::Instance().AddDiamond(diamonds, way);
}

void PayMealDouble() {
    const int hour = UserData::Instance().GetDateTime().hour;
    // Hours 12 and 13 give `eat1`, 18 and 19 give `eat2`. At other hours there is no meal record
    // to test or mark, and the reward is paid without one.
    const char* meal = hour == 12 || hour == 13 ? "eat1" : hour == 18 || hour == 19 ? "eat2" : nullptr;
    // A late advert for a meal that was taken meanwhile pays nothing.
    if (meal && RecordManager::GetBoolRecord("eat", meal, false)) return;
    CreditDiamonds(kMealDiamonds, OutputWay::AdEat);
    UserData::Instance().AddCurLife(kMealLife);
    AdvertPayouts::lifeChanged();
    if (!meal) return;
    RecordManager::SaveRecord("eat", meal, true);
    DataPlayer::Get().Event("gt_supply", "isdouble", "true", "isGet", "true", "time",
                            meal == std::string_view("eat1") ? "At noon" : "At dusk");
}

void PayTaskTriple(int task) {
    // Only a claimable task pays: a late advert, or one for a task claimed since, pays nothing.
    if (RecordManager::GetIntRecord("daytast", "tast" + std::to_string(task), 0) != 1) return;
    CreditDiamonds(kTaskDiamonds, OutputWay::DayTask);
    RecordManager::AddToCount("daytast", "nengliang", kTaskPoints);
    // State 2 replaces the claimable 1, so a second payout for the task stops at the check above.
    RecordManager::SaveRecord("daytast", "tast" + std::to_string(task), 2);
    AdvertPayouts::dayTasksChanged();
    SensorsManager::Get().GetTaskLog(task, kTaskPoints);
}

} // namespace

ADManager& ADManager::Get() {
    if (!Instance) Init();
    return *Instance;
}

void ADManager::Init() {
    Instance = &CreatePersistentObject("ADManager").Add<ADManager>();
}

// False means that no advert was started: an earlier click still holds the lock, or `ShowIos` had
// none ready. In the second case the lock just taken stays until its timer ends, so clicks are
// refused for up to five seconds.
bool ADManager::ShowRewardVideoAD(ADType type) {
    if (isClickAdBtn) {
        UIManager::OpenTip("广告加载中...");
        return false;
    }
    isClickAdBtn = true;
    // An advert closed without verification does not reach the payout that frees the lock, so the
    // timer has to.
    Invoke(kLockName, kClickLockSeconds, [this] { RefreshAdButtonState(); });
    // Set before every path below, because the click report and the payout read the type from
    // here.
    adType = type;
    if (!DebugSwitches::ADShow) {
        RewardVideoFinishCallBack();
        return true;
    }
    if (Device::IsAndroid() || Device::IsIOS()) ReportClick();
    SensorsManager::Get().ShowADButtonClick(type);
    if (Device::IsAndroid()) {
        AndroidManager::Get().ShowAd(type);
        return true;
    }
    if (Device::IsIOS()) return ShowIos();
    RewardVideoFinishCallBack();
    return true;
}

// Needs `adType` to be set already. On the CORVANE platform only the attribution event is left
// out.
void ADManager::ReportClick() {
    const std::string name = EnumName(adType);
    DataPlayer::Get().Event("ClickAD");
    DataPlayer::Get().AdClickEventWithADType("RewardVideo", name, "");
    Sdks().counter->Count("ClickAD_" + name);
    AliyunLog::Instance().Adlog(EADstate::click, name);
    if (AndroidManager::Get().platform != AndroidPlatform::CORVANE) Sdks().attribution->Event("event_1");
}

void ADManager::RewardVideoFinishCallBack(const std::string&) {
    // Whatever the payout does, the service ends free and the verified report is used up, so that a repeated close
    // pays nothing.
    struct Release {
        ADManager& manager;
        ~Release() {
            manager.adType = ADType::None;
            manager.isVerifyAd = false;
            if (AndroidManager::Instance) AndroidManager::Instance->isVerifyAd = false;
            AliyunLog::Instance().Adlog(EADstate::reward, EnumName(manager.adType));
            manager.RefreshAdButtonState();
        }
    } release{*this};
    // `release` resets `adType` only when the function is left, so the type is still there to be
    // paid; it does so even if a payout throws.
    Pay(adType);
}

void ADManager::Pay(ADType type) {
    const std::string day = UserData::Instance().GetDay();
    switch (type) {
    // A finish that arrives after the service was freed finds `None` and pays nothing.
    case ADType::None: return;
    case ADType::RandomTeam:
        RecordManager::SaveRecord("BattleInfo", "GetResetHero_" + day, true);
        AdvertPayouts::teamsRandomised();
        return;
    case ADType::AddBattleNum:
        // The day's battle count starts again at 0, while the advert's use is counted under a key
        // of its own.
        RecordManager::SaveRecord("BattleInfo", "BattleNum_" + day, 0);
        RecordManager::AddToCount("BattleInfo", "AddBattleNum_" + day);
        AdvertPayouts::battleNumAdded();
        return;
    case ADType::Addeat: return PayMealDouble();
    case ADType::TaskDouble1:
    case ADType::TaskDouble2:
    case ADType::TaskDouble3:
    case ADType::TaskDouble4:
    case ADType::TaskDouble5:
    // The task number is the distance from `Addeat`, so the six enumerators must follow it
    // directly and in order: `TaskDouble1` gives 1, `TaskDouble6` gives 6.
    case ADType::TaskDouble6: return PayTaskTriple(static_cast<int>(type) - static_cast<int>(ADType::Addeat));
    default: break;
    }
    // Types without a case above depend on a registered handler; with none, the advert pays
    // nothing and leaves a warning.
    if (const auto& pay = AdvertPayouts::handlers[static_cast<int>(type)])
        pay();
    else
        Console::Warning("nothing pays the advert " + EnumName(type));
}

// Called by the timer and after a payout. Cancelling keeps an old timer from cutting a later lock
// short: if a payout frees the button after 2 seconds and a new click follows at once, the old
// timer would end that lock after 3.
void ADManager::RefreshAdButtonState() {
    CancelInvoke(kLockName);
    isClickAdBtn = false;
}

bool ADManager::ShowIos() {
    if (IsPangolinUnionPlatformM) return true;
    if (isLoadVideo) {
        UIManager::OpenTip("广告正在加载中...");
        return false;
    }
    if (!rewardAd) {
        UIManager::OpenTip("广告加载中...");
        LoadRewardAd();
        return false;
    }
    rewardAd->Show();
    return true;
}

void ADManager::InitAD() {
    if (!IsPangolinUnionPlatformM) DataPlayer::Get().InitCSJ(ServiceSettings::Get("ios.advertAppId"));
}

void ADManager::LoadRewardVideo(const std::string&) {
    if (!Device::IsIOS()) return;
    if (isLoadVideo) return Console::Info("==========  广告正在加载中...");
    // A new request gets the full number of retries in `OnError`.
    loadIndex = 0;
    LoadRewardAd();
}

void ADManager::LoadRewardAd() {
    if (rewardAd) Console::Info("==========  广告已经加载");
}

void ADManager::RewardVideoCompleteLoadAD(const std::string& s) {
    GDTAgent::Get().LoadRewardVideoAD(s);
}

// Created on first use and owned by the manager, so callers must not keep the reference beyond its
// life.
IosAdNative& ADManager::AdNative() {
    if (!m_adNative) m_adNative = std::make_unique<IosAdNative>();
    return *m_adNative;
}

// `msg` is a state, optionally followed by a bar and a name: `closed|x` gives `closed` and `x`, a
// plain `shown` an empty name. An unlisted state is only logged.
void ADManager::RewardVideoAdCallBack(const std::string& msg) {
    Console::Info("-----RewardVideoAdCallBack " + msg);
    const std::vector<std::string> fields = Split(msg, '|');
    const std::string state = fields.empty() ? std::string() : fields[0];
    const std::string name = fields.size() > 1 ? fields[1] : std::string();
    if (state == "closed") {
        Sdks().attribution->Event("event_3");
        DataPlayer::Get().ADShowEndEventWithADType("success");
        SensorsManager::Get().AdShowEnd("success", name);
        // Verification alone pays nothing; the payout waits for the close and needs both.
        if (isVerifyAd) RewardVideoFinishCallBack();
    } else if (state == "shown") {
        // Each showing starts unverified, so a report left over from an earlier advert cannot pay
        // for this one.
        isVerifyAd = false;
        Sdks().attribution->Event("event_2");
        DataPlayer::Get().ADShowEventWithADType();
        SensorsManager::Get().AdButtonShow(name, "", 0);
        UserData::Instance().SetShowADTime();
        AdvertPayouts::shown(adType);
    } else if (state == "clicked") {
        SensorsManager::Get().AdShowClick();
    } else if (state == "invalid") {
        UIManager::OpenTip("广告正在加载中...");
    } else if (state == "verify") {
        isVerifyAd = true;
    }
}

void ExpressRewardVideoAdListener::OnError(int code, const std::string& message) {
    Console::Error(fmt::format("==========  OnRewardError: code = {}   {}", code, message));
    // Only code 107 is retried, and `loadIndex` 0 to 9 allows ten retries. Otherwise the attempt
    // ends, and clearing `isLoadVideo` stops `ShowIos` from answering that an advert is loading.
    if (code == 107 && admanager->loadIndex <= 9) {
        ++admanager->loadIndex;
        admanager->LoadRewardAd();
    } else {
        admanager->isLoadVideo = false;
    }
}

void ExpressRewardVideoAdListener::OnRewardVideoAdLoad(const std::shared_ptr<IosRewardAd>& ad) {
    ad->interactionListener = std::make_shared<RewardAdInteractionListener>(*admanager);
    ad->downloadListener = std::make_shared<AppDownloadListener>();
}

// The listeners are attached before `rewardAd` is set, so an advert that `ShowIos` can reach
// already reports its events.
void ExpressRewardVideoAdListener::OnExpressRewardVideoAdLoad(const std::shared_ptr<IosRewardAd>& ad) {
    OnRewardVideoAdLoad(ad);
    admanager->rewardAd = ad;
    admanager->isLoadVideo = false;
}

void ExpressRewardVideoAdListener::OnRewardVideoCached() {
    Console::Info("==========  OnRewardVideoCached");
}

void RewardAdInteractionListener::OnAdShow() {
    Sdks().counter->Count("Show_" + EnumName(admanager->adType));
    Sdks().counter->Count("A_ShowCount");
    admanager->RewardVideoAdCallBack("shown");
}

void RewardAdInteractionListener::OnAdVideoBarClick() {
    admanager->RewardVideoAdCallBack("clicked");
}

void RewardAdInteractionListener::OnAdClose() {
    // Counted before `closed` is passed on, since a payout resets `adType` to `None` and the type
    // would be lost.
    Sdks().counter->Count("Reward_" + EnumName(admanager->adType));
    Sdks().counter->Count("A_RewardCount");
    admanager->RewardVideoAdCallBack("closed");
    admanager->rewardAd = nullptr;
    admanager->loadIndex = 0;
    admanager->LoadRewardAd();
}

void RewardAdInteractionListener::OnVideoComplete() {
    Console::Info("==========  OnVideoComplete");
}

void RewardAdInteractionListener::OnVideoError() {
    Console::Info("==========  OnVideoError");
}

// A failed verification leaves `isVerifyAd` as `shown` set it, so the close that follows does not
// pay.
void RewardAdInteractionListener::OnRewardVerify(bool verify, int amount, const std::string& name) {
    Console::Info(fmt::format("==========  verify:{} amount:{} name:{}", verify, amount, name));
    // Only a reward that the network has verified counts.
    if (verify) admanager->RewardVideoAdCallBack("verify");
}

// The download callbacks from here on only log; the advert's state and payout do not depend on
// them.
void AppDownloadListener::OnDownloadActive(long, long, const std::string&, const std::string&) {
    Console::Info("下载中，点击下载区域暂停");
}
void AppDownloadListener::OnDownloadPaused(long, long, const std::string&, const std::string&) {
    Console::Info("下载暂停，点击下载区域继续");
}
void AppDownloadListener::OnDownloadFailed(long, long, const std::string&, const std::string&) {
    Console::Error("下载失败，点击下载区域重新下载");
}
void AppDownloadListener::OnDownloadFinished(long, const std::string&, const std::string&) {
    Console::Info("下载完成，点击下载区域重新下载");
}
void AppDownloadListener::OnInstalled(const std::string&, const std::string&) {
    Console::Info("安装完成，点击下载区域打开");
}

} // namespace game
