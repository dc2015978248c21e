#include "data/DebugSwitches.h"

#include "core/ApplicationManager.h"

namespace game {

float DebugSwitches::getSpeed(float value) {
    return ApplicationManager::isRelease() ? value : value * speed;
}

int DebugSwitches::getTeamNum(int num) {
    // A map has no more places for teams than its spawn points.
    return ApplicationManager::isRelease() ? num : std::min(teamNum, num);
}

int DebugSwitches::getSoldierNum(int num) {
    return ApplicationManager::isRelease() ? num : soldierNum;
}

} // namespace game
