/*
 * Answers the game's calls to the Java layer and the SDKs inside the process: most calls are only
 * noted through `OutsideCalls::Record`, and a few return a fixed value. A "showAD" call also posts
 * the advert reports that the chosen `AdvertAnswer` stands for. Posted messages wait in
 * `NativeQueue`, whose `OnFrame` passes them one by one to `NativeMessages::Send`, which finds the
 * receiver by object name. `Send` can also be called directly and then delivers at once.
 */
#include "services/OutsideSdks.h"

#include "core/PersistentObject.h"
#include "engine/base/Console.h"
#include "engine/platform/Device.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "services/NativeMessages.h"

#include <deque>
#include <fmt/format.h>

namespace game {
namespace {

void Record(const char* target, std::string name, std::vector<CallValue> arguments = {},
            CallProperties properties = {}) {
    OutsideCalls::Record({target, std::move(name), std::move(arguments), std::move(properties)});
}

// A missing argument or one that is not text gives an empty string, so callers need no check of
// their own.
std::string TextOf(const std::vector<CallValue>& arguments, std::size_t index) {
    if (index >= arguments.size()) return {};
    const auto* text = std::get_if<std::string>(&arguments[index]);
    return text ? *text : std::string();
}

struct Message {
    std::string object, method, text;
    // The frame in which the message was posted; it is delivered in a later one.
    int postedFrame;
};

/// Hands the posted messages over, one a frame, from a persistent object of its own.
class NativeQueue : public Component {
public:
    static NativeQueue& Get() {
        // Made on first use, by `Post` or by `Pending`.
        if (!s_instance) s_instance = &CreatePersistentObject("[NativeLayer]").Add<NativeQueue>();
        return *s_instance;
    }

    std::deque<Message> messages;

private:
    void OnFrame() override {
        // The front message is the oldest, so if it was posted in this frame, all the others were
        // too. Three messages posted in frame 10 arrive in frames 11, 12 and 13.
        if (messages.empty() || messages.front().postedFrame >= Time::FrameCount()) return;
        // Taken off the queue before delivery, so the receiver may post new messages and `Pending`
        // no longer counts this one.
        const Message message = std::move(messages.front());
        messages.pop_front();
        // The result is not used: a message that nobody takes is dropped after the warning in
        // `Send`.
        NativeMessages::Send(message.object, message.method, message.text);
    }

    static inline Ref<NativeQueue> s_instance;
};

// Read when an advert is requested, not when its reports arrive, so a change leaves reports
// already posted as they are.
AdvertAnswer s_advertAnswer = AdvertAnswer::watch;

/// What a watched advert of the stand-in reports: network, slot and eCPM.
constexpr const char* kStandInAdvert = "|StandIn|900000001|1000";

void AnswerShowAd() {
    // The constant begins with a bar, so the state goes straight in front:
    // "shown|StandIn|900000001|1000", the four fields `OnShowAdCallback` expects.
    const auto post = [](const std::string& state) {
        NativeMessages::Post("AndroidManager", "OnShowAdCallback", state + kStandInAdvert);
    };
    // The order within each case is the order of arrival, one report a frame, with "closed" last.
    // Only `watch` reports "verify"; `close` gives no verdict between "shown" and "closed", and
    // `none` leaves the caller without any report.
    switch (s_advertAnswer) {
    case AdvertAnswer::watch:
        for (const char* state : {"shown", "verify", "closed"}) post(state);
        break;
    case AdvertAnswer::skip:
        for (const char* state : {"shown", "skipped", "closed"}) post(state);
        break;
    case AdvertAnswer::fail: post("error"); break;
    case AdvertAnswer::close:
        for (const char* state : {"shown", "closed"}) post(state);
        break;
    case AdvertAnswer::none: break;
    }
}

} // namespace

CallValue JavaActivity::Call(const std::string& method, const std::vector<CallValue>& arguments) {
    // Noted first, so every call is on record whatever its answer.
    Record("bridge", method, arguments);
    // The reports are posted, not sent, so this call returns to the game before the first of them
    // arrives.
    if (method == "showAD") AnswerShowAd();
    // The one answer that is a number; the other methods return text, which is empty when they
    // have nothing to say.
    if (method == "getSDKInt") return 33;
    if (method == "copyTextToClipboard") Device::SetClipboard(TextOf(arguments, 0));
    if (method == "getTextFromClipboard") return Device::Clipboard();
    return std::string();
}

void AdvertMediation::Start(const std::string& appId, const std::string& appKey) {
    Record("mediation", "start", {appId, appKey});
}
void AdvertMediation::RequestLocation() {
    Record("mediation", "requestLocation");
}
bool AdvertMediation::IsReady(const std::string& placement) {
    Record("mediation", "isReady", {placement});
    // No placement is ever ready, so a caller that shows only ready adverts goes on to load
    // instead.
    return false;
}
void AdvertMediation::Show(const std::string& placement) {
    Record("mediation", "show", {placement});
}
void AdvertMediation::Load(const std::string& placement) {
    Record("mediation", "load", {placement});
}
// The listener is not kept, so no report comes back through it.
void AdvertMediation::SetRewardListener(const std::string& placement, ATCallbackListener&) {
    Record("mediation", "setRewardListener", {placement});
}
void AdvertMediation::Clean(const std::string& placement) {
    Record("mediation", "clean", {placement});
}
void AdvertMediation::ShowConsentDialog() {
    Record("mediation", "showConsentDialog");
}

void AnalyticsCollector::Track(const std::string& event, const CallProperties& properties) {
    // The event name goes in as an argument and its properties separately, so a record keeps the
    // two apart.
    Record("analytics", "track", {event}, properties);
}
void AnalyticsCollector::RegisterSuperProperties(const CallProperties& properties) {
    Record("analytics", "registerSuperProperties", {}, properties);
}
void AnalyticsCollector::SetProfile(const CallProperties& properties) {
    Record("analytics", "profileSet", {}, properties);
}
void AnalyticsCollector::TrackInstall(const CallProperties& properties) {
    Record("analytics", "trackAppInstall", {}, properties);
}

void CountingCollector::Start(const std::string& appKey, const std::string& channel) {
    Record("counter", "start", {appKey, channel});
}
void CountingCollector::Count(const std::string& event) {
    Record("counter", "event", {event});
}
void CountingCollector::FinishLevel(const std::string& level) {
    Record("counter", "finishLevel", {level});
}
void CountingCollector::SetUserLevel(int level) {
    Record("counter", "setUserLevel", {level});
}
std::string CountingCollector::DeviceId() {
    // The same fixed id as `AttributionTracker::DeviceId` returns; neither call is recorded.
    return "stand-in-device";
}

void AttributionTracker::Start(const std::string& appKey, const std::string& channel, bool logging) {
    Record("attribution", "start", {appKey, channel, logging});
}
void AttributionTracker::Event(const std::string& name) {
    Record("attribution", "event", {name});
}
std::string AttributionTracker::DeviceId() {
    return "stand-in-device";
}
void AttributionTracker::Register(const std::string& deviceId) {
    Record("attribution", "register", {deviceId});
}

void PushSdk::SetDebug(bool on) {
    Record("push", "setDebug", {on});
}
void PushSdk::Start(const std::string& name) {
    Record("push", "start", {name});
}

OutsideSdks& Sdks() {
    // Built on the first call and kept until the program ends, so every caller shares one set and
    // may hold the reference.
    static OutsideSdks sdks;
    return sdks;
}

bool NativeMessages::Send(const std::string& object, const std::string& method, const std::string& text) {
    for (Object* top : Object::TopLevel()) {
        // Several objects may share a name, so the search goes on past one that does not take the
        // message. It stops at the first component that does, and a message therefore takes effect
        // once at most.
        if (top->Name() != object) continue;
        for (const auto& component : top->Components())
            if (auto* receiver = dynamic_cast<NativeReceiver*>(component.get());
                receiver && receiver->ReceiveMessage(method, text))
                return true;
    }
    Console::Warning(fmt::format("no object {} takes the message {}", object, method));
    return false;
}

void NativeMessages::Post(std::string object, std::string method, std::string text) {
    // Stamped with the current frame, which is what holds delivery back to a later one.
    NativeQueue::Get().messages.push_back({std::move(object), std::move(method), std::move(text), Time::FrameCount()});
}

std::size_t NativeMessages::Pending() {
    return NativeQueue::Get().messages.size();
}

void JavaStandIn::SetAdvertAnswer(AdvertAnswer answer) {
    s_advertAnswer = answer;
}

AdvertAnswer JavaStandIn::GetAdvertAnswer() {
    return s_advertAnswer;
}

} // namespace game
