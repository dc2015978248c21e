#pragma once

// What the game can ask of the device that it runs on. Requests are only noted here; the display, where there is one,
// acts on those that a desktop can honour.

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <string>
#include <string_view>

namespace engine {

BOOST_DEFINE_ENUM_CLASS(Platform, Desktop, Android, IOS, Editor)
BOOST_DEFINE_ENUM_CLASS(Haptic, Selection, Success, Warning, Failure, Light, Medium, Heavy)

/// What the game has asked of the screen.
struct ScreenRequests {
    int frameRate = 60; ///< frames a second; kept whatever the monitor does
    /// Frames a second while only idle animations move, below `frameRate`; 0 never rests. A new scene clears it.
    int restingFrameRate = 0;
    int qualityLevel = 2; ///< 0 to 2, the cheapest first: what each draws is in `engine/render/Quality.h`
    int verticalSync = 0;
    glm::ivec2 resolution{0, 0}; ///< never changes the display mode or the window
    bool multiTouch = true;
    bool keepAwake = false; ///< a window keeps the screen saver off in any case
};

namespace Device {

inline constexpr std::string_view kProductName = "Brindova";

Platform Identity();
void SetIdentity(Platform identity);
inline bool IsAndroid() {
    return Identity() == Platform::Android;
}
inline bool IsIOS() {
    return Identity() == Platform::IOS;
}
inline bool IsEditor() {
    return Identity() == Platform::Editor;
}

std::string Name();
/// The system's language by its English name: "ChineseSimplified", "ChineseTraditional", "English" or "Unknown".
std::string Language();
/// Memory that the process holds, in bytes.
std::size_t MemoryInUse();

/// Connected unless a network is required and no interface is up.
bool IsNetworkReachable();
/// Set where a host is configured; until then nothing needs a network.
void SetNetworkRequired(bool required);
/// Fixes the answer, whatever the machine's interfaces say.
void SimulateNetwork(bool reachable);

/// In pixels; 720 x 1280 until a window or a tool says otherwise.
glm::ivec2 ScreenSize();
void SetScreenSize(glm::ivec2 pixels);
ScreenRequests& Requests();

std::string Clipboard();
void SetClipboard(const std::string& text);
/// Opens a web address in the system's browser. An empty address is never requested.
void OpenAddress(const std::string& address);
/// One continuous pulse: intensity and sharpness from 0 to 1, the length in seconds. A phone without continuous
/// haptics plays the fallback preset instead. A desktop has nothing to shake; on a phone the pulse leaves the game as
/// an outside call that carries all four.
void VibrateContinuous(double intensity, double sharpness, double seconds, Haptic fallback);

/// Asks the main loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();

} // namespace Device
} // namespace engine
