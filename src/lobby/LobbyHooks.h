#pragma once

// What the boot object, the lobby and the result window need from outside their layer: the build's settings, and the
// reports and adverts of the platform services. The application fills the settings and connects the signals; a
// signal that nothing listens to reports to nobody.

#include "core/Game.h"
#include "engine/base/Signal.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
class Object;
}

namespace game {

/// Hosts and words from the settings file. Empty means "not set": nothing is requested.
struct LobbySettings {
    /// Host (and optional port) of the time service; empty for the stand-in that answers from the device clock.
    static inline std::string timeHost;
    static inline std::string trackingHost;
    static inline std::string trackingAppKey;
    static inline std::string publisherHost;
    /// Host of the developers' page on the local network.
    static inline std::string developerHost;
    static inline std::string debugLockWord;
    static inline std::string qqGroup;
    static inline std::string version = "1.0.0";
};

/// Reports to analytics and logs; the names follow the services that receive them.
struct LobbyReports {
    using Text = const std::string&;

    /// `SensorsManager.Login`: seconds that the first scene took.
    static inline Signal<float> login;
    static inline Signal<> setUserProperties;
    /// `SensorsManager.TotalOnlineTime`: seconds.
    static inline Signal<int> totalOnlineTime;
    /// `SensorsManager.Guide`: step and name.
    static inline Signal<int, Text> guide;
    static inline Signal<Text> setLoginId;
    static inline Signal<> reYunActivation;
    static inline Signal<const std::map<std::string, std::string>&> reYunCallBack;
    /// `AliyunLog.LoginLog`: "opengame", "leavegame", "entergame", "startgame".
    static inline Signal<Text> loginLog;
    /// `AliyunLog.LifeLog`: state, type, amount.
    static inline Signal<Text, Text, int> lifeLog;
    /// `AliyunLog.Fightlog`: "overnone" or "overvideo", map id, match number, star total.
    static inline Signal<Text, int, int, int> fightLog;
    /// `AndroidManager.LevelEvent`: new and old star totals.
    static inline Signal<Text, Text> levelEvent;
    /// `DataPlayer.Event` with no properties.
    static inline Signal<Text> dataPlayerEvent;
    static inline Signal<> initBattleSDK;
    /// `AndroidManager.Corvaneliucun`.
    static inline Signal<> dailyRetention;
    /// `AndroidManager.CopyQQ`.
    static inline Signal<> copyQQ;
};

/// The rewarded adverts, by the purpose's name ("ADWin", "ADChest3", "ADChest3AddSpeed"...).
struct LobbyAdverts {
    /// Asks for an advert; true when one was asked for. Unset, the reward is paid at once, as on a desktop.
    static inline std::function<bool(const std::string& adType)> showRewardVideoAD;
    /// The purpose of the advert being shown or last asked for.
    static inline std::function<std::string()> currentAdType = [] { return std::string(); };

    static bool Show(const std::string& adType);
    /// Pays a reward at once, as the advert service does where there are no adverts.
    static void PayAtOnce(const std::string& adType);
};

/// The time service that answers when no host is set: from the device clock, through the same request code. Tests
/// and the play-test tool can make it fail, dawdle or answer nonsense.
struct TimeStandIn {
    enum class Mode { Answer, Down, Nonsense };
    static inline Mode mode = Mode::Answer;
    /// Game seconds that each request takes.
    static inline float delay = 0;
};

/// Calls a handler that a component of the object declares, with its argument as text; false when none does.
bool CallHandler(engine::Object& object, const std::string& handler, const std::string& argument = {});

/// Opens a window by class name. A window that a later feature brings may not exist yet: then it is only logged.
void OpenWindowByName(const std::string& name);

} // namespace game
