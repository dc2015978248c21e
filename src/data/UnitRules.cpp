/*
 * Derives a unit's statistics and price from its table row and level, and folds attack, life and
 * recovery into one power figure. `UnitAtLevel` picks the table by kind, and `AtLevel` applies the
 * growth rules.
 */
#include "data/UnitRules.h"

#include "data/tables/Tables.h"

#include <cmath>

namespace game {
namespace {

constexpr float kGrowthPerLevel = 1.04f;
/// From here on the growth is no longer compound.
constexpr int kVeteranLevel = 70;

// Serves both tables because their columns share names. Attack speed and range do not grow with
// the level.
template <class Column>
UnitInfo AtLevel(TableRow<Column> row, int level) {
    return {.Damage = StatAtLevel(row[Column::Damage].Float(), level),
            .Life = StatAtLevel(row[Column::Life].Float(), level),
            .AttackSpeed = row[Column::AttackSpeed].Float(),
            .AttackRang = row[Column::AttackRang].Float(),
            .Gold = PriceAtLevel(row[Column::Gold].Float(), level)};
}

} // namespace

// Level 1 gives `base`. The two rules nearly meet: about 14.4 times `base` at level 69, 14.7 times
// at 70.
float StatAtLevel(float base, int level) {
    const auto steps = static_cast<float>(level);
    if (level >= kVeteranLevel) return (steps * 0.001f + 0.35f) * base * steps * 0.5f;
    return static_cast<float>(std::pow(double{kGrowthPerLevel}, level - 1.0) * double{base});
}

// Level 2 costs 1.1 * 2 = 2.2 times `base`.
float PriceAtLevel(float base, int level) {
    const auto steps = static_cast<float>(level);
    return level < 2 ? base : (steps * 0.1f + 0.9f) * base * steps;
}

UnitInfo UnitAtLevel(CharacterProfession kind, int level) {
    const int number = static_cast<int>(kind);
    return IsHeroKind(kind) ? AtLevel(DataHeroConfig::Row(number), level)
                            : AtLevel(DataSoldiersConfig::Row(number), level);
}

float FightingPower(float attack, float attackSpeed, float life, float recovery, EquipBonus bonus) {
    const float attackTerm = (bonus.attack * attack + attack) / attackSpeed * 10;
    const float lifeTerm = bonus.life * life + life;
    const float recoveryTerm = (bonus.recovery + recovery) * life * 10;
    return (recoveryTerm + (attackTerm + lifeTerm)) * 0.25f;
}

} // namespace game
