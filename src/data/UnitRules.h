#pragma once

// How a unit's level turns into statistics, a price and fighting power. Soldiers and heroes share the rules. The
// arithmetic is single precision in a fixed order, because players see the last digit of a price.

#include "data/Enums.h"

namespace game {

/// One unit kind at one level.
struct UnitInfo {
    float Damage = 0;
    float Life = 0;
    /// Seconds between attacks.
    float AttackSpeed = 0;
    float AttackRang = 0;
    /// The price of the step from this level to the next.
    float Gold = 0;
};

/// What equipment adds, as fractions.
struct EquipBonus {
    float life = 0;
    float attack = 0;
    float recovery = 0;
};

/// Damage or life at a level.
float StatAtLevel(float base, int level);
float PriceAtLevel(float base, int level);
/// From `HeroConfig` or `SoldiersConfig`.
UnitInfo UnitAtLevel(CharacterProfession kind, int level);

/// `bonus.recovery` is added to `recovery`.
float FightingPower(float attack, float attackSpeed, float life, float recovery, EquipBonus bonus = {});

} // namespace game
