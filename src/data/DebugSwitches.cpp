#include "data/DebugSwitches.h"

#include "core/ApplicationManager.h"

namespace game {
namespace {

bool IsRelease() { return ApplicationManager::GetAppMode() == AppMode::Release; }

} // namespace

float DebugSwitches::getSpeed(float value) { return IsRelease() ? value : value * speed; }

int DebugSwitches::getTeamNum(int num) { return IsRelease() ? num : teamNum; }

int DebugSwitches::getSoldierNum(int num) { return IsRelease() ? num : soldierNum; }

} // namespace game
