/*
 * Keeps one flag that reduces repeated leaves and returns to single deliveries. Preferences are
 * saved last, so that values set by the pause and quit handlers are included.
 */
#include "engine/platform/Presence.h"

#include "engine/base/Console.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

#include <utility>

namespace engine::Presence {
namespace {

bool s_away = false;

void SavePreferences() {
    Guarded("saving the preferences", Preferences::Flush);
}

} // namespace

void Leave() {
    if (std::exchange(s_away, true)) return;
    Input::ReleaseAll();
    World::DeliverFocus(false);
    World::DeliverPause(true);
    SavePreferences();
}

void Return() {
    if (!std::exchange(s_away, false)) return;
    World::DeliverFocus(true);
    World::DeliverPause(false);
}

bool IsAway() {
    return s_away;
}

void Close() {
    // This sets the flag as well, so a Leave that follows delivers no second pause.
    if (!std::exchange(s_away, true)) World::DeliverPause(true);
    World::DeliverQuit();
    SavePreferences();
}

} // namespace engine::Presence
