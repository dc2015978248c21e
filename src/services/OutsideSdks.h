#pragma once

// The outside code that the services talk to: the Android activity's Java methods, the advert mediation, the two
// analytics collectors, the attribution tracker and the iOS advert and push SDKs. None of them exists in this build, so
// each is a small interface whose stand-in records every call it gets (see `engine::OutsideCalls`). A port to a phone
// replaces the stand-ins with bindings.

#include "engine/platform/OutsideCalls.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class ATCallbackListener;

using engine::CallProperties;
using engine::CallValue;

/// The Android activity that hosts the game. Each call names an instance method of it.
class JavaActivity {
public:
    virtual ~JavaActivity() = default;
    /// Returns what the method returns; an empty text for a method without a result.
    virtual CallValue Call(const std::string& method, const std::vector<CallValue>& arguments);
};

/// The rewarded-video mediation SDK. Its reports reach `ATCallbackListener`, `InitListener` and `GetLocationListener`.
class AdvertMediation {
public:
    virtual ~AdvertMediation() = default;
    virtual void Start(const std::string& appId, const std::string& appKey);
    virtual void RequestLocation();
    virtual bool IsReady(const std::string& placement);
    virtual void Show(const std::string& placement);
    virtual void Load(const std::string& placement);
    /// Where the rewarded-video reports of the placement go from now on.
    virtual void SetRewardListener(const std::string& placement, ATCallbackListener& listener);
    virtual void Clean(const std::string& placement);
    virtual void ShowConsentDialog();
};

/// The analytics collector: events with properties, properties sent with every event, and the player's profile.
class AnalyticsCollector {
public:
    virtual ~AnalyticsCollector() = default;
    virtual void Track(const std::string& event, const CallProperties& properties);
    virtual void RegisterSuperProperties(const CallProperties& properties);
    virtual void SetProfile(const CallProperties& properties);
    virtual void TrackInstall(const CallProperties& properties);
};

/// The second collector, which only counts events by name, and which knows the device's id.
class CountingCollector {
public:
    virtual ~CountingCollector() = default;
    virtual void Start(const std::string& appKey, const std::string& channel);
    virtual void Count(const std::string& event);
    /// The iOS build reports each finished level by name.
    virtual void FinishLevel(const std::string& level);
    /// The iOS build tells it the player's level at each lobby entry.
    virtual void SetUserLevel(int level);
    /// Read from the SDK's own state, so nothing leaves the game.
    virtual std::string DeviceId();
};

/// The install attribution tracker.
class AttributionTracker {
public:
    virtual ~AttributionTracker() = default;
    virtual void Start(const std::string& appKey, const std::string& channel, bool logging = false);
    virtual void Event(const std::string& name);
    /// Read from the SDK's own state, so nothing leaves the game.
    virtual std::string DeviceId();
    virtual void Register(const std::string& deviceId);
};

/// The local push SDK of the iOS build.
class PushSdk {
public:
    virtual ~PushSdk() = default;
    virtual void SetDebug(bool on);
    virtual void Start(const std::string& name);
};

/// Where the services find the outside code; tests and ports swap the parts.
struct OutsideSdks {
    std::unique_ptr<JavaActivity> java = std::make_unique<JavaActivity>();
    std::unique_ptr<AdvertMediation> mediation = std::make_unique<AdvertMediation>();
    std::unique_ptr<AnalyticsCollector> analytics = std::make_unique<AnalyticsCollector>();
    std::unique_ptr<CountingCollector> counter = std::make_unique<CountingCollector>();
    std::unique_ptr<AttributionTracker> attribution = std::make_unique<AttributionTracker>();
    std::unique_ptr<PushSdk> push = std::make_unique<PushSdk>();
};

OutsideSdks& Sdks();

} // namespace game
