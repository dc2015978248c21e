/*
 * Runs adverts and event reporting on Android, with `platform` and `corVaneChannel` choosing the
 * SDKs to start and the way an advert is shown. `InitBattleSDK` has to run before `ShowAd`, since
 * it sets the placement and starts the SDKs that `ShowAd` relies on. An advert goes either through
 * the Java bridge, whose reports arrive as text in `ReceiveMessage`, or through the mediation SDK,
 * whose reports arrive in `ATCallbackListener`. Both ways end in
 * `ADManager::RewardVideoFinishCallBack`, which pays the reward. Off Android, `CallJava` returns
 * an empty string and `InitBattleSDK` does nothing.
 */
#include "services/AndroidManager.h"

#include "core/ApplicationManager.h"
#include "core/PersistentObject.h"
#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "services/ADManager.h"
#include "services/DataPlayer.h"
#include "services/SensorsManager.h"
#include "services/ServiceSettings.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

// Kept as text because it is passed to Java unchanged; a player with no record yet is reported
// with "0".
std::string StarTotal() {
    return RecordManager::GetStringRecord("GameData", "GameStar", "0");
}

} // namespace

void AndroidManager::Init() {
    Instance = &CreatePersistentObject("AndroidManager").Add<AndroidManager>();
}

// Creates the manager on first use. The SDK listeners test `Instance` instead, so a report that
// arrives without a manager does not create one.
AndroidManager& AndroidManager::Get() {
    if (!Instance) Init();
    return *Instance;
}

// Loads the default keys. `InitBattleSDK` later replaces the placement for the platforms that use
// the mediation; HUAWEI, TOUTIAODULI, PANGLE and the dujia channel keep this one.
void AndroidManager::OnAlive() {
    Instance = this;
    TrackingAppKey = ServiceSettings::Get("trackingAppKey");
    mPlacementId_rewardvideo_all = ServiceSettings::Get("rewardVideoPlacement");
    toutiaoAppid = ServiceSettings::Get("toutiaoAppId");
}

// The empty string returned off Android is not an int, so a caller that expects a number has to
// check which type it got, as `GetSdkInt` does.
CallValue AndroidManager::CallJava(const std::string& method, const std::vector<CallValue>& arguments) {
    if (!Device::IsAndroid()) return std::string();
    return Sdks().java->Call(method, arguments);
}

// Both values are tested because `corVaneChannel` holds a value on other platforms too. The
// Corvane event methods below use this as their gate and do nothing when it is false.
bool AndroidManager::IsCorvaneDujia() const {
    return platform == AndroidPlatform::CORVANE && corVaneChannel == CorvaneChannel::dujia;
}

// Starts the SDKs of the chosen platform. Where `channel` is used it is set first, because the app
// log and the attribution SDK receive it as an argument.
void AndroidManager::InitBattleSDK() {
    if (!Device::IsAndroid()) return;
    Console::Info("InitAppLogSDK");
    const auto get = [](const char* name) { return ServiceSettings::Get(name); };
    switch (platform) {
    case AndroidPlatform::CORVANE: {
        // `at` throws for a channel that is not in this map, so a new Corvane channel needs an
        // entry here before it can start.
        static const std::map<CorvaneChannel, const char*> kAppLogChannels{
            {CorvaneChannel::corvanetou_topon, "corvane_corvanetou"},
            {CorvaneChannel::zitou_topon, "corvane_zitou"},
            {CorvaneChannel::dujia_topon, "corvane_dujia_topon"},
            {CorvaneChannel::dujia, "corvane_dujia"}};
        CallJava("initChannelSDK");
        CallJava("initAppLog", {get("corvane.appLogId"), corVaneChannel != CorvaneChannel::dujia,
                                std::string(kAppLogChannels.at(corVaneChannel))});
        // The dujia channel shows its adverts through Java in `ShowAd`, so it needs neither a
        // placement nor the mediation.
        if (corVaneChannel == CorvaneChannel::dujia) break;
        // The setting's name is built from the enumerator: `corvanetou_topon` reads
        // "corvane.placement.corvanetou_topon". Renaming an enumerator means renaming its setting
        // as well.
        mPlacementId_rewardvideo_all = get(("corvane.placement." + EnumName(corVaneChannel)).c_str());
        if (corVaneChannel == CorvaneChannel::dujia_topon)
            StartMediation(get("corvane.dujia_topon.appId"), get("corvane.dujia_topon.appKey"));
        else
            StartMediation(get("mediation.appId"), get("mediation.appKey"));
        break;
    }
    case AndroidPlatform::TOUTIAOJUHE:
        channel = "iqiyi";
        CallJava("initBattleSDK");
        CallJava("initAppLog", {get("toutiaojuhe.appLogId"), false, channel});
        // Set before the mediation starts, because `initSuccess` loads an advert with this
        // placement straight away. The same order holds in the other branches that call
        // `StartMediation`.
        mPlacementId_rewardvideo_all = get("toutiaojuhe.placement");
        Sdks().attribution->Start(get("toutiaojuhe.trackingAppKey"), channel);
        StartMediation(get("toutiaojuhe.appId"), get("mediation.appKey"));
        break;
    // Nothing is started from here; `ShowAd` reaches this platform's adverts through the Java call
    // "rewardAdShow".
    case AndroidPlatform::HUAWEI: break;
    case AndroidPlatform::TOUTIAODULI:
        channel = "taptap";
        CallJava("InitAd", {get("android.advertAppId"), get("toutiaoduli.codeId")});
        Sdks().attribution->Start(TrackingAppKey, channel);
        CallJava("initAppLog", {get("android.appLogId"), false, channel});
        break;
    // No attribution SDK is started for this platform, and its branch in `ShowAd` sends no
    // attribution event either.
    case AndroidPlatform::MI:
        channel = "xiaomi";
        CallJava("initBattleSDK");
        CallJava("initAppLog", {get("mi.appLogId"), false, channel});
        mPlacementId_rewardvideo_all = get("mi.placement");
        StartMediation(get("mi.appId"), get("mi.appKey"));
        break;
    case AndroidPlatform::PANGLE:
        TrackingAppKey = get("trackingAppKey");
        channel = "taptap";
        CallJava("initAds", {get("android.advertAppId"), get("pangle.codeId"), std::string(Device::kProductName)});
        CallJava("initAppLog", {get("android.appLogId"), ApplicationManager::isDeveloping(), channel});
        CallJava("setPublicProperties", {std::string(Device::kProductName), ServiceSettings::AppVersion()});
        Sdks().attribution->Start(TrackingAppKey, channel);
        break;
    }
}

// The location is requested before the start; `didGetUserLocation` handles the answer and may open
// the consent dialog.
void AndroidManager::StartMediation(const std::string& appId, const std::string& appKey) {
    Sdks().mediation->RequestLocation();
    Sdks().mediation->Start(appId, appKey);
}

// Loads the first advert in advance, so that a later `ShowAd` can find one ready.
void InitListener::initSuccess() {
    Console::Info("================= Developer Develop callback SDK initSuccess");
    if (AndroidManager::Instance) AndroidManager::Instance->_loadVideo();
}

void InitListener::initFail(const std::string& msg) {
    Console::Info("================= Developer callback SDK initFail:" + msg);
}

// The dialog opens just for a user inside the EU whose consent is still unknown, so someone who
// has already chosen is not asked again.
void GetLocationListener::didGetUserLocation(int location, int consentLevel) {
    Console::Info(fmt::format("================= Developer callback didGetUserLocation(): {}", location));
    if (location == kInsideEu && consentLevel == kConsentUnknown) Sdks().mediation->ShowConsentDialog();
}

// Routes the request and returns without paying. The reward is later chosen by
// `ADManager::adType`, not by the copy stored here, so the service's own field must be set for the
// request as well.
void AndroidManager::ShowAd(ADType type) {
    adType = type;
    switch (platform) {
    case AndroidPlatform::CORVANE:
        if (corVaneChannel == CorvaneChannel::dujia)
            CallJava("showAD");
        else
            ShowOrLoadVideo();
        break;
    case AndroidPlatform::MI: ShowOrLoadVideo(); break;
    case AndroidPlatform::TOUTIAOJUHE:
        Sdks().attribution->Event("event_1");
        ShowOrLoadVideo();
        break;
    case AndroidPlatform::HUAWEI: CallJava("rewardAdShow"); break;
    case AndroidPlatform::TOUTIAODULI:
        CallJava("showAD");
        Sdks().attribution->Event("event_1");
        break;
    case AndroidPlatform::PANGLE: CallJava("showAD"); break;
    }
}

// When no advert is ready, this request only starts a load. `OnRewardedVideoAdLoaded` just logs,
// so the loaded advert appears on a later request.
void AndroidManager::ShowOrLoadVideo() {
    if (_isReady())
        _showVideo();
    else
        _loadVideo();
}

bool AndroidManager::_isReady() {
    return Sdks().mediation->IsReady(mPlacementId_rewardvideo_all);
}

void AndroidManager::_showVideo() {
    Console::Info("Developer show video....");
    Sdks().mediation->Show(mPlacementId_rewardvideo_all);
}

// The listener is created and registered once, for the placement in force at the first call. The
// placement therefore has to be final by then; later calls go straight to the load. The manager
// owns the listener and keeps it for the reports that follow.
void AndroidManager::_loadVideo() {
    if (!callbackListener) {
        callbackListener = std::make_unique<ATCallbackListener>();
        Console::Info("========  Developer init video....unitid:" + mPlacementId_rewardvideo_all);
        Sdks().mediation->SetRewardListener(mPlacementId_rewardvideo_all, *callbackListener);
    }
    Sdks().mediation->Load(mPlacementId_rewardvideo_all);
}

void AndroidManager::_cleanad() {
    Console::Info("Developer cleanad ....");
    Sdks().mediation->Clean(mPlacementId_rewardvideo_all);
}

// This report and the four after it only write to the console. The start, reward and close reports
// further down carry the advert's flow.
void ATCallbackListener::OnRewardedVideoAdLoaded(const std::string& unitId) {
    Console::Info("OnRewardedVideoAdLoaded " + unitId);
}
void ATCallbackListener::OnRewardedVideoAdLoadFail(const std::string& unitId, const std::string& error) {
    Console::Info("OnRewardedVideoAdLoadFail " + unitId + " " + error);
}
void ATCallbackListener::OnRewardedVideoAdPlayEnd(const std::string& unitId, const std::string& info) {
    Console::Info("OnRewardedVideoAdPlayEnd " + unitId + " " + info);
}
void ATCallbackListener::OnRewardedVideoAdPlayFail(const std::string& unitId, const std::string& error) {
    Console::Info("OnRewardedVideoAdPlayFail " + unitId + " " + error);
}
void ATCallbackListener::OnRewardedVideoAdPlayClicked(const std::string& unitId, const std::string& info) {
    Console::Info("OnRewardedVideoAdPlayClicked " + unitId + " " + info);
}

void ATCallbackListener::OnRewardedVideoAdPlayStart(const std::string& unitId, const std::string& info) {
    Console::Info("OnRewardedVideoAdPlayStart " + unitId + " " + info);
    // Cleared at each start, so the flag of an earlier advert does not carry over to this one.
    isReward = false;
    DataPlayer::Get().ADShowEventWithADType();
    if (AndroidManager::Instance && AndroidManager::Instance->platform == AndroidPlatform::TOUTIAOJUHE)
        Sdks().attribution->Event("event_2");
}

// Marks the advert as rewarded and reports its success, but pays nothing: the payment waits for
// `OnRewardedVideoAdPlayClosed`. On TOUTIAOJUHE this sends the last of three attribution events,
// after "event_1" at the request and "event_2" at the start.
void ATCallbackListener::OnReward(const std::string& unitId, const std::string& info) {
    Console::Info("OnReward " + unitId + " " + info);
    isReward = true;
    DataPlayer::Get().ADShowEndEventWithADType("success");
    if (AndroidManager::Instance && AndroidManager::Instance->platform == AndroidPlatform::TOUTIAOJUHE)
        Sdks().attribution->Event("event_3");
}

// Pays according to the `rewarded` argument, not the `isReward` flag. The next advert is loaded
// whether or not this one was rewarded, so that a following request can find one ready. Without a
// manager it neither pays nor loads.
void ATCallbackListener::OnRewardedVideoAdPlayClosed(const std::string& unitId, bool rewarded,
                                                     const std::string& info) {
    Console::Info("OnRewardedVideoAdPlayClosed " + unitId + " " + info);
    if (!AndroidManager::Instance) return;
    if (rewarded) AndroidManager::Instance->toutiaoCallBack();
    Sdks().mediation->Load(AndroidManager::Instance->mPlacementId_rewardvideo_all);
}

void AndroidManager::EventV3(const std::string& event, const std::string& param) {
    if (platform == AndroidPlatform::PANGLE) CallJava("eventV3", {event, param});
}

void AndroidManager::TrackInstallation() {
    CallJava("trackInstallationGAID");
}

void AndroidManager::SetAppLogUserid(const std::string& uuid) {
    CallJava("setUserId", {uuid});
}

// `get_if` gives null when the result is not an int, as with the empty string returned off
// Android, so 0 means that the level is not known.
int AndroidManager::GetSdkInt() {
    const CallValue level = CallJava("getSDKInt");
    const int* number = std::get_if<int>(&level);
    return number ? *number : 0;
}

// Off Android the text goes to the device clipboard directly, because `CallJava` would do nothing
// there.
void AndroidManager::CopyQQ() {
    const std::string number = ServiceSettings::Get("contactNumber");
    if (!Device::IsAndroid()) return Device::SetClipboard(number);
    CallJava("copyTextToClipboard", {number});
    CallJava("getTextFromClipboard");
}

void AndroidManager::ExitGame() {
    if (platform == AndroidPlatform::HUAWEI) CallJava("exitGame", {std::string()});
}

void AndroidManager::CorvaneEvent(const std::string& actingName, const std::string& eventName,
                                  const std::string& eventId) {
    if (IsCorvaneDujia()) CallJava("corVaneEvent", {actingName, eventName, eventId});
}

void AndroidManager::Corvaneliucun() {
    if (IsCorvaneDujia()) CallJava("showciliu");
}

void AndroidManager::GuideEvent(const std::string& eventId) {
    if (IsCorvaneDujia()) CallJava("guideEvent", {eventId});
}

void AndroidManager::LevelEvent(const std::string& level, const std::string& befLevel) {
    if (IsCorvaneDujia()) CallJava("levelEvent", {level, befLevel});
}

// Java receives the star total first, ahead of this method's own arguments, so the order there is
// stars, type, money left, change, direction. `ActionflowEvent` puts the stars first in the same
// way.
void AndroidManager::MoneyFlowEvent(const std::string& type, const std::string& moneyLeft, const std::string& changeNum,
                                    const std::string& addOrReduce) {
    if (platform != AndroidPlatform::CORVANE) return;
    const std::string stars = StarTotal();
    if (IsCorvaneDujia()) CallJava("moneyFlowEvent", {stars, type, moneyLeft, changeNum, addOrReduce});
}

void AndroidManager::ActionflowEvent(const std::string& actionScene, const std::string& actionId) {
    if (platform != AndroidPlatform::CORVANE) return;
    const std::string stars = StarTotal();
    if (IsCorvaneDujia()) CallJava("actionflowEvent", {stars, actionScene, actionId});
}

void AndroidManager::ShowBanner(bool isShow) {
    if (IsCorvaneDujia()) CallJava("showBanner", {isShow});
}

// Handles one report of the form "state|field|field". An advert is paid after "shown", "verify",
// "closed"; with "shown", "closed" alone nothing is paid. For "shown|a|b|0.5" the sensors service
// receives "a", "b" and 0.5.
void AndroidManager::OnShowAdCallback(const std::string& str) {
    // A short report reads its missing fields as empty, and an eCPM that is no number as 0, so that a verified
    // advert is still paid.
    const std::vector<std::string> fields = Split(str, '|');
    const auto field = [&](std::size_t index) { return index < fields.size() ? fields[index] : std::string(); };
    const std::string state = field(0);
    if (state == "shown") {
        // Cleared when an advert appears, because "closed" leaves the flag as it is. Otherwise the
        // verification of the previous advert would also pay for this one.
        isVerifyAd = false;
        DataPlayer::Get().ADShowEventWithADType();
        Sdks().attribution->Event("event_2");
        SensorsManager::Get().AdButtonShow(field(1), field(2), TryParse<double>(field(3)).value_or(0));
        UserData::Instance().SetShowADTime();
        // The type is read from the service, which still holds it at this point and frees it only
        // after the payment.
        AdvertPayouts::shown(ADManager::Get().adType);
    } else if (state == "clicked") {
        SensorsManager::Get().AdShowClick();
    } else if (state == "verify") {
        isVerifyAd = true;
    } else if (state == "closed") {
        DataPlayer::Get().ADShowEndEventWithADType("success");
        Sdks().attribution->Event("event_3");
        SensorsManager::Get().AdShowEnd("success", field(1));
        // The flag is read just here, so "verify" has to arrive before "closed" for the reward to
        // be paid.
        if (isVerifyAd) ADManager::Get().RewardVideoFinishCallBack();
    } else if (state == "loading") {
        UIManager::OpenTip("广告加载中...");
    } else if (state == "error") {
        SensorsManager::Get().AdShowFail();
    }
}

// Pays as soon as the message arrives, without waiting for a close report or looking at
// `isVerifyAd`; the text is ignored.
void AndroidManager::OnAdReward(const std::string&) {
    ADManager::Get().RewardVideoFinishCallBack();
}

// Reached from the mediation's close report and from a Java message of the same name. It starts
// the routine and returns, so the caller does not wait for the payment.
void AndroidManager::toutiaoCallBack() {
    StartRoutine(RewardCallBack());
}

// The payment comes 0.1 s after the report, outside the listener's own call. When an advert
// closes, the load of the next one is thus requested before the reward is paid.
Routine AndroidManager::RewardCallBack() {
    co_await Seconds(0.1f);
    ADManager::Get().RewardVideoFinishCallBack();
}

// Maps a message's name to its handler. The names must match the sender's text exactly, so
// renaming a method here does not change them. False tells the caller that the message was not
// handled.
bool AndroidManager::ReceiveMessage(std::string_view method, const std::string& text) {
    if (method == "OnShowAdCallback")
        OnShowAdCallback(text);
    else if (method == "OnAdReward")
        OnAdReward(text);
    else if (method == "toutiaoCallBack")
        toutiaoCallBack();
    else
        return false;
    return true;
}

} // namespace game
