#include "data/EditTable.h"
#include "skills/SkillFixture.h"

namespace game {
namespace {

using enum CharacterProfession;

class UnitSkills : public SkillFixture {
protected:
    /// Seeds the random source so that its next whole number from 0 to 999 is `draw`.
    static void NextDraw(int draw) {
        for (std::uint64_t seed = 1;; ++seed) {
            Random::Seed(seed);
            if (Random::Range(0, 1000) != draw) continue;
            Random::Seed(seed);
            return;
        }
    }
};

// A soldier skill fires when its chance out of 1000 reaches the draw, so a chance of 0 still fires on a draw of 0.
TEST_F(UnitSkills, ASoldierSkillFiresForDrawsUpToItsChanceInclusive) {
    TeamManager& team = Side(2, Vec3(0), 1, 0);
    Character& archer = AddSoldier(team, Archer);
    const struct {
        const char* chance;
        int stage, draw;
        bool fires;
    } cases[] = {
        {"0.1", 2, 100, true}, {"0.1", 2, 101, false}, {"0", 2, 0, true}, {"0", 2, 1, false}, {"1", 1, 0, false}};
    for (const auto& [chance, stage, draw, fires] : cases) {
        EditTable<DataConfigStage, ConfigStageType>(
            "A5", {{ConfigStageType::Probability, chance}, {ConfigStageType::UnLockSkillStage, "2"}});
        archer.EndSkills();
        archer.iStage = stage;
        archer.hjProbability = 0; // Read afresh.
        NextDraw(draw);
        EXPECT_EQ(archer.Skill_HJ(), fires) << chance << " " << stage << " " << draw;
    }
}

// Only arrows and fireballs are turned back, and not while a reflect runs.
TEST_F(UnitSkills, AWarriorReflectsOnlyArchersAndMagesAndOneAtATime) {
    EditTable<DataConfigStage, ConfigStageType>(
        "A1", {{ConfigStageType::Probability, "1"}, {ConfigStageType::UnLockSkillStage, "1"}});
    TeamManager& own = Side(2, Vec3(0), 1, 0);
    TeamManager& enemy = Side(3, Vec3(6, 0, 0), 1, 0);
    Character& warrior = AddSoldier(own, Warrior);
    const struct {
        CharacterProfession kind;
        bool reflects;
    } cases[] = {{Archer, true}, {Mage, true}, {Warrior, false}, {Knight, false}, {Giant, false}, {DW, false}};
    for (const auto& [kind, reflects] : cases) {
        warrior.EndSkills();
        Character& attacker = kind == DW ? *enemy.heroCharacter : AddSoldier(enemy, kind);
        EXPECT_EQ(warrior.Skill_BackHurt(&attacker, 10), reflects) << EnumName(kind);
        if (reflects) {
            EXPECT_FALSE(warrior.Skill_BackHurt(&attacker, 10)) << "while its reflect runs";
        }
    }
    EXPECT_FALSE(warrior.Skill_BackHurt(nullptr, 10)) << "the box edge is no attacker";
}

} // namespace
} // namespace game
