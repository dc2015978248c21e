#pragma once

// What the source files of the profile share: the names of its records, and arithmetic that cannot overflow.

#include "core/persistence/RecordManager.h"

#include <algorithm>
#include <limits>

namespace game::profile {

inline constexpr const char* kUserRecord = "UserData";
inline constexpr const char* kGameRecord = "GameData";
inline constexpr const char* kHeroRecord = "Hero";
inline constexpr const char* kSoldierRecord = "UpSoldier";
inline constexpr const char* kSkillRecord = "UserSkill";
inline constexpr const char* kNameRecord = "UserName";
inline constexpr const char* kSigninRecord = "SigninDdy";
inline constexpr const char* kEquipRecord = "Equipment";

/// Truncates towards zero and stops at the ends of the range.
inline int Saturate(double value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int Sum(int a, int b) {
    return Saturate(static_cast<double>(a) + b);
}
inline int Difference(int a, int b) {
    return Saturate(static_cast<double>(a) - b);
}

} // namespace game::profile
