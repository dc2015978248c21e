/*
 * Starts a skill's cooldown clock, empties the per-match state for a new match, and finds the
 * level that unlocks an activity.
 */
#include "data/GameData.h"

#include "data/tables/Tables.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

constexpr float kFirstSkillDelay = 10;
constexpr int kUnknownActivityLevel = 16;

} // namespace

// Backdates the last use: with `cd` 30 it lies 20 seconds back, leaving 10 to wait; with `cd` 5 it
// lies 5 seconds ahead.
SkillState::SkillState(SkillType type, int cd)
    : skillType(type), CD(cd), startTime(Time::Now() - static_cast<float>(cd) + kFirstSkillDelay) {}

void GameData::InitGameData() {
    isGameGuid = false;
    skillList.clear();
    allTeam.clear();
}

int GameData::GetUnlockLevel(int index) const {
    using enum ActivityConfigType;
    constexpr std::array kColumns{ActivityUnLockLevel0, ActivityUnLockLevel1, ActivityUnLockLevel2,
                                  ActivityUnLockLevel3};
    if (index < 0 || index >= std::ssize(kColumns)) return kUnknownActivityLevel;
    return DataActivityConfig::Get(kColumns[index]).Int();
}

} // namespace game
