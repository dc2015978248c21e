/*
 * Answers questions about the machine from two sources: values kept in the variables below, which
 * setters change, and the system itself, asked afresh on each call. Identity, screen size and the
 * quit flag are plain stored values. The network answer mixes both sources, and the clipboard and
 * web addresses go through SDL only while the display has a window.
 */
#include "engine/platform/Device.h"

#include "engine/base/Console.h"
#include "engine/platform/Display.h"
#include "engine/platform/OutsideCalls.h"

#include <SDL.h>
#include <fstream>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <optional>
#include <unistd.h>

namespace engine::Device {
namespace {

Platform s_identity = Platform::Desktop;
bool s_networkRequired = false;
// Empty until a simulation is set; nothing here empties it again.
std::optional<bool> s_simulatedNetwork;
glm::ivec2 s_screenSize{720, 1280};
std::string s_clipboard;
bool s_quitRequested = false;

bool IsAnyInterfaceUp() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Owns the list, so that the early return from the loop frees it too.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An entry may have no address, so this test must come before the family is read. Loopback
        // is up even on a machine with no network.
        if (!entry->ifa_addr || !(entry->ifa_flags & IFF_RUNNING) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        if (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6) return true;
    }
    return false;
}

} // namespace

Platform Identity() {
    return s_identity;
}

void SetIdentity(Platform identity) {
    s_identity = identity;
}

std::string Name() {
    char name[256]{};
    return gethostname(name, sizeof name - 1) == 0 ? name : "unknown";
}

std::string Language() {
    // The first matching prefix wins, so the longer ones must precede plain "zh": "zh_TW.UTF-8"
    // gives ChineseTraditional, "zh_CN.UTF-8" falls through to ChineseSimplified.
    static constexpr std::pair<std::string_view, const char*> kLanguages[] = {{"zh_TW", "ChineseTraditional"},
                                                                              {"zh_HK", "ChineseTraditional"},
                                                                              {"zh", "ChineseSimplified"},
                                                                              {"en", "English"}};
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        for (const auto& [prefix, language] : kLanguages)
            if (std::string_view(locale).starts_with(prefix)) return language;
        // The first variable that is set decides alone: with LC_ALL=C and LANG=en_US the answer is
        // "Unknown".
        break;
    }
    return "Unknown";
}

std::size_t MemoryInUse() {
    std::size_t reservedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    // The counts are in pages: 5,000 resident pages of 4,096 bytes make 20,480,000. An unreadable
    // file leaves 0.
    return residentPages * sysconf(_SC_PAGESIZE);
}

bool IsNetworkReachable() {
    if (s_simulatedNetwork) return *s_simulatedNetwork;
    return !s_networkRequired || IsAnyInterfaceUp();
}

void SetNetworkRequired(bool required) {
    s_networkRequired = required;
}

void SimulateNetwork(bool reachable) {
    s_simulatedNetwork = reachable;
}

glm::ivec2 ScreenSize() {
    return s_screenSize;
}

void SetScreenSize(glm::ivec2 pixels) {
    // Clamps each side separately, so 0 x 640 becomes 1 x 640 and neither side is ever zero.
    s_screenSize = glm::max(pixels, 1);
}

ScreenRequests& Requests() {
    static ScreenRequests requests;
    return requests;
}

std::string Clipboard() {
    if (!Display::HasWindow()) return s_clipboard;
    // SDL hands over an allocated copy, which its own function must free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    s_clipboard = text;
    if (Display::HasWindow()) SDL_SetClipboardText(text.c_str());
}

void OpenAddress(const std::string& address) {
    if (address.empty()) return;
    // Recorded before the window is checked, so a run without one still leaves a trace of the
    // request.
    OutsideCalls::Record({"browser", "open", {address}});
    if (Display::HasWindow() && SDL_OpenURL(address.c_str()) != 0) Console::Warning(SDL_GetError());
}

void VibrateContinuous(double intensity, double sharpness, double seconds, Haptic fallback) {
    if (IsAndroid() || IsIOS())
        OutsideCalls::Record(
            {"haptics", "Continuous", {intensity, sharpness, seconds}, {{"fallback", EnumName(fallback)}}});
}

void RequestQuit() {
    s_quitRequested = true;
}

bool IsQuitRequested() {
    return s_quitRequested;
}

} // namespace engine::Device
