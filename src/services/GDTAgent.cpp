/*
 * Turns the native layer's rewarded-video messages into state, counts, events and a payout.
 * `ReceiveMessage` looks the method name up in a table and calls the handler with the message
 * text, which the handlers use as the advert unit id. A payout needs two reports in order: the
 * reward report raises `isShowEnd`, and the close report reads it, lowers it and pays through
 * `ADManager`. The other handlers keep the readiness flags, report the exposure or only write to
 * the console.
 */
#include "services/GDTAgent.h"

#include "core/PersistentObject.h"
#include "engine/base/Console.h"
#include "engine/platform/Device.h"
#include "services/ADManager.h"
#include "services/DataPlayer.h"
#include "services/OutsideSdks.h"

namespace game {

GDTAgent& GDTAgent::Get() {
    if (!Instance) Init();
    return *Instance;
}

void GDTAgent::Init() {
    Instance = &CreatePersistentObject("GDTAgent").Add<GDTAgent>();
}

void GDTAgent::ClearAllADState() {
    // The units stay in the map and only their flags go down.
    for (auto& [unit, ready] : dicIsRewardReady) ready = false;
}

void GDTAgent::gdt_rewardVideoAdVideoDidLoad(const std::string& id) {
    Console::Info("GDTAgent::激励视频回调()" + id);
    // A unit seen for the first time gets its entry here.
    dicIsRewardReady[id] = true;
}

void GDTAgent::gdt_rewardVideoAdDidLoad(const std::string& s) {
    Console::Info("GDTAgent::广告加载成功" + s);
}

void GDTAgent::gdt_rewardVideoAdWillVisible(const std::string& id) {
    Console::Info("GDTAgent::视频播放页即将展示回调()" + id);
    // The loaded advert is used up once it is shown. `find` is used because `operator[]` would add
    // an entry for a unit that never reported a load.
    if (const auto found = dicIsRewardReady.find(id); found != dicIsRewardReady.end()) found->second = false;
}

void GDTAgent::gdt_rewardVideoAdDidExposed(const std::string& s) {
    Console::Info("GDTAgent::视频广告曝光回调()" + s);
    Sdks().counter->Count("Exposed_" + s);
    // Sends the properties stored by the last advert click, so the event names the place the
    // player clicked.
    DataPlayer::Get().ADShowEventWithADType();
}

void GDTAgent::gdt_rewardVideoAdDidRewardEffective(const std::string& s) {
    // One flag serves all units. It only marks the reward as earned; nothing is paid until the
    // close report.
    isShowEnd = true;
    Console::Info("GDTAgent::视频广告播放达到激励条件回调()" + s);
}

void GDTAgent::gdt_rewardVideoAdDidClose(const std::string& s) {
    Console::Info("GDTAgent::视频播放页关闭回调() " + s);
    // Closed before the reward condition: the end event goes out, but there is no payout, no count
    // and no call to load the next advert.
    if (!isShowEnd) return DataPlayer::Get().ADShowEndEventWithADType("skip");
    // Lowered before the payout, so one reward report pays for one close; a second close report
    // would take the branch above.
    isShowEnd = false;
    ADManager::Get().RewardVideoFinishCallBack(s);
    Sdks().counter->Count("A_RewardCount");
    Sdks().counter->Count("Reward_" + s);
    DataPlayer::Get().ADShowEndEventWithADType("success");
    ADManager::RewardVideoCompleteLoadAD(s);
}

void GDTAgent::gdt_rewardVideoAdDidClicked(const std::string& s) {
    Console::Info("GDTAgent::视频广告信息点击回调()" + s);
}

void GDTAgent::gdt_rewardVideoAd(const std::string& s) {
    Console::Info("GDTAgent::视频广告各种错误信息回调()" + s);
}

void GDTAgent::gdt_rewardVideoAdDidPlayFinish(const std::string& s) {
    Console::Info("GDTAgent::视频广告视频播放完成()" + s);
}

void GDTAgent::IsHasRewardVideo(const std::string& s) {
    Console::Info("GDTAgent::IsHasRewardVideo()" + s);
}

bool GDTAgent::ReceiveMessage(std::string_view method, const std::string& text) {
    using Report = void (GDTAgent::*)(const std::string&);
    // The keys must match the method names sent by the native layer letter for letter. They view
    // string literals, which live as long as the program, so the map may hold them as
    // `string_view`.
    static const std::map<std::string_view, Report> kReports{
        {"gdt_rewardVideoAdVideoDidLoad", &GDTAgent::gdt_rewardVideoAdVideoDidLoad},
        {"gdt_rewardVideoAdDidLoad", &GDTAgent::gdt_rewardVideoAdDidLoad},
        {"gdt_rewardVideoAdWillVisible", &GDTAgent::gdt_rewardVideoAdWillVisible},
        {"gdt_rewardVideoAdDidExposed", &GDTAgent::gdt_rewardVideoAdDidExposed},
        {"gdt_rewardVideoAdDidRewardEffective", &GDTAgent::gdt_rewardVideoAdDidRewardEffective},
        {"gdt_rewardVideoAdDidClose", &GDTAgent::gdt_rewardVideoAdDidClose},
        {"gdt_rewardVideoAdDidClicked", &GDTAgent::gdt_rewardVideoAdDidClicked},
        {"gdt_rewardVideoAd", &GDTAgent::gdt_rewardVideoAd},
        {"gdt_rewardVideoAdDidPlayFinish", &GDTAgent::gdt_rewardVideoAdDidPlayFinish},
        {"IsHasRewardVideo", &GDTAgent::IsHasRewardVideo},
    };
    if (const auto found = kReports.find(method); found != kReports.end()) {
        (this->*found->second)(text);
        // True ends the search in `NativeMessages::Send`; false lets it try the next receiver and
        // warn when there is none.
        return true;
    }
    // The interstitial reports are taken and do nothing.
    return method.starts_with("unifiedInterstitial");
}

void GDTEventAgent::Init() {
    // This object has the same name as the one of `GDTAgent`. Messages still arrive there, because
    // `Send` passes over components that are not a `NativeReceiver`.
    Instance = &CreatePersistentObject("GDTAgent").Add<GDTEventAgent>();
}

std::string GDTEventAgent::AgentLogAction(const std::string&, const std::map<std::string, std::string>& actionParam) {
    if (!Device::IsIOS()) return {};
    std::string text;
    // The map sorts by key, so {b: 2, a: 1} gives "a:1,b:2".
    for (const auto& [key, value] : actionParam) text += (text.empty() ? "" : ",") + key + ":" + value;
    return text;
}

std::string GDTEventAgent::AgentLogAction(EMActionName actionName,
                                          const std::map<std::string, std::string>& actionParam) {
    return AgentLogAction(EnumName(actionName), actionParam);
}

} // namespace game
