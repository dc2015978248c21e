#include "data/DebugSwitches.h"

#include "core/ApplicationManager.h"

namespace game {

float DebugSwitches::getSpeed(float value) {
    return ApplicationManager::isRelease() ? value : value * speed;
}

int DebugSwitches::getTeamNum(int num) {
    return ApplicationManager::isRelease() ? num : teamNum;
}

int DebugSwitches::getSoldierNum(int num) {
    return ApplicationManager::isRelease() ? num : soldierNum;
}

} // namespace game
