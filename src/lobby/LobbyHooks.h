#pragma once

// What the boot object, the lobby and the result window take from outside: the build's settings, which the
// application fills in, the stand-in time service, and two ways to reach windows that later features bring.

#include "core/Game.h"

#include <string>

namespace engine {
class Object;
}

namespace game {

class UIWindowBase;

/// Hosts and words from the settings file. Empty means "not set": nothing is requested.
struct LobbySettings {
    /// Host (and optional port) of the time service; empty for the stand-in that answers from the device clock.
    static inline std::string timeHost;
    static inline std::string trackingHost;
    static inline std::string publisherHost;
    /// Host of the developers' page on the local network.
    static inline std::string developerHost;
    static inline std::string debugLockWord;
    static inline std::string version = "1.0.0";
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

/// Opens a window by class name. A window that a later feature brings may not exist yet: then it is only logged, and
/// the result is null, as it is when the window is already on top.
UIWindowBase* OpenWindowByName(const std::string& name);

} // namespace game
