#pragma once

// What a rewarded advert pays for. The value is kept only in memory, while the advert runs.

#include "engine/base/Enum.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(ADType, None, ADChest1, ADChest2, ADChest3, ADChest3AddSpeed, ADDiamond, ADBuyGold, ADDebris,
                        ADUnlockSoldier1, ADUnlockSoldier2, ADUnlockSoldier3, ADUnlockSoldier4, ADUnlockSoldier5,
                        ADUnlockHero, ADWin, ADFail, ADLife, ADOffline, ADChest1Replay, ADChest2Replay, UnLockStage,
                        ADSigninDay, RandomTeam, AddBattleNum, Addeat, TaskDouble1, TaskDouble2, TaskDouble3,
                        TaskDouble4, TaskDouble5, TaskDouble6)

inline constexpr int kADTypeCount = 31;

} // namespace game
