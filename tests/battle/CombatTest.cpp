/*
 * Checks the rules of life and damage on small teams: who can be hurt, what kills bring in stars
 * and gold, how slows, stuns and healing run, and what standing outside the box costs. Many tests
 * call Hit, AddLife or a setter and read the result at once; those about timing advance the clock
 * with Play and compare the state before and after. Each team comes with its hero, so soldiers are
 * added only where a test needs them.
 */
#include "battle/BattleFixture.h"
#include "data/EditTable.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"

namespace game {
namespace {

using enum CharacterProfession;

class Combat : public BattleFixture {};

TEST_F(Combat, AHeroIsHurtOnlyOnceItsSoldiersHaveFallen) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    Character& hero = *team.heroCharacter;
    Character& soldier = AddSoldier(team);
    const float full = hero.life;
    hero.Hit(10, nullptr, nullptr);
    EXPECT_EQ(hero.life, full);
    soldier.Hit(soldier.life, nullptr, nullptr);
    EXPECT_TRUE(soldier.isDeath) << "a hit to exactly 0 fells";
    const float left = soldier.life;
    soldier.Hit(5, nullptr, nullptr);
    EXPECT_EQ(soldier.life, left) << "a fallen unit takes no more";
    // With its only soldier down the hero is open to damage, so the same hit of 10 that did
    // nothing above now counts.
    hero.Hit(10, nullptr, nullptr);
    EXPECT_EQ(hero.life, full - 10);
    // The view is told only of hits that took life: the refused ones, on the guarded hero and on
    // the fallen soldier, leave no entry.
    EXPECT_THAT(view.damages, testing::ElementsAre(soldier.maxLife, 10));
}

TEST_F(Combat, KillsBringStarsWithTheirBonuses) {
    const struct {
        const char* thresholds;
        int kills, star;
    } cases[] = {{"3|5|7", 2, 0}, {"3|5|7", 3, 1}, {"3|5|7", 8, 2}, {"3|5|7", 15, 3}, {"3|0|7", 3, 2}};
    // Each threshold counts from the star before it: with 3|5|7 the stars come at 3, 3 + 5 = 8 and
    // 8 + 7 = 15 kills. A threshold of 0 costs no kill, so 3|0|7 gives two stars at the third.
    // Every pass makes a new team and soldier after its table edit, so no kills carry over.
    for (const auto& [thresholds, kills, star] : cases) {
        EditTable<DataConfigLevel, ConfigLevelType>("A1", {{ConfigLevelType::SoldierUp, thresholds}});
        TeamManager& team = MakeTeam(2, Vec3(0));
        Character& unit = AddSoldier(team);
        // An unstarred unit keeps this bonus, hence the 1 at index 0 of damageBonus: it deals its
        // damage times 1 + 1, twice its own.
        team.skillAddDamageP = 1;
        const float base = unit.oldMaxLife;
        for (int i = 0; i < kills; ++i) unit.KillOherCharacter();
        EXPECT_EQ(unit.starLevel, star) << thresholds << " " << kills;
        const float lifeBonus[] = {0, unit.star1AddLife, unit.star2AddLife, unit.star3AddLife};
        const float damageBonus[] = {1, unit.star1AddDamage, unit.star2AddDamage, unit.star3AddDamage};
        EXPECT_FLOAT_EQ(unit.maxLife, base * (1 + lifeBonus[star])) << thresholds << " " << kills;
        // A starred unit has its star's bonus instead of its team's.
        EXPECT_FLOAT_EQ(unit.GetDamage(), unit.damage * (1 + damageBonus[star])) << thresholds << " " << kills;
        EXPECT_FLOAT_EQ(unit.Owner().LocalScale().x, 1 + 0.05f * static_cast<float>(star));
    }
}

TEST_F(Combat, AStarNeverTakesAwayTheEquipmentLife) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    Character& hero = *team.heroCharacter;
    const float base = hero.maxLife;
    hero.InitAddEquipLife(0.5f);
    // The star multiplies the life already raised by equipment. With a base of 100 and a star
    // bonus of 0.2, that is 150 x 1.2 = 180; working from the bare base would give 120 and lose
    // the equipment's share.
    for (int i = 0; i < hero.soldierUp.at(0); ++i) hero.KillOherCharacter();
    ASSERT_EQ(hero.starLevel, 1);
    EXPECT_FLOAT_EQ(hero.maxLife, base * 1.5f * (1 + hero.star1AddLife));
}

TEST_F(Combat, ASlowEndsOnTimeWhateverTheUnitDoesMeanwhile) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    Character& giant = AddSoldier(team, Giant);
    giant.SetMoveSpeedDown(0.5f, 1);
    EXPECT_FLOAT_EQ(giant.GetRunSpeed(), giant.runSpeed * 0.5f);
    Play(0.5f);
    // The attack begins 0.5 s into the slow and lasts 0.6 s. At 0.9 s both still run; at 1.2 s
    // both are over, the slow at 1 s and the attack at 1.1 s. The change of state must not cancel
    // the slow's end.
    giant.SkillAttack("skill", 0.6f);
    EXPECT_EQ(giant.characterState, CharacterState::ATTACK);
    Play(0.4f);
    EXPECT_EQ(giant.characterState, CharacterState::ATTACK);
    Play(0.3f);
    EXPECT_EQ(giant.moveSpeedDown, 0);
    EXPECT_NE(giant.characterState, CharacterState::ATTACK);
    // The first reset ends every slow that overlaps it.
    giant.SetMoveSpeedDown(0.3f, 1);
    Play(0.5f);
    // Alone, this slow would last until 2.5 s. At 1.1 s, just past the end of the first at 1 s,
    // nothing is left of either.
    giant.SetMoveSpeedDown(0.6f, 2);
    Play(0.6f);
    EXPECT_EQ(giant.moveSpeedDown, 0);
}

TEST_F(Combat, HealingStopsAtTheMaximumAndPassesTheFallenBy) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    Character& unit = AddSoldier(team);
    unit.Hit(unit.maxLife / 2, nullptr, nullptr);
    // Half a life plus a full one would make one and a half, so this heal reaches the cap.
    unit.AddLife(unit.maxLife, true);
    EXPECT_EQ(unit.life, unit.maxLife);
    unit.Hit(unit.maxLife, nullptr, nullptr);
    unit.AddLife(10, true);
    EXPECT_LE(unit.life, 0);
}

// Every team's purse starts at the prices of the player's units (the five soldier kinds and the unlocked heroes, each
// at its level) times the table's end gold, and a kill adds a hundredth of those prices.
TEST_F(Combat, APurseStartsAtThePlayersPricesAndAKillAddsAHundredthOfThem) {
    UserData& user = UserData::Instance();
    user.SetSoldierLevel(Archer, 10);
    user.SetHeroUnlock(CharacterProfession::LB, 1);
    const auto base = [](int row) {
        // Rows 0 to 4 are looked up among the soldiers, and rows from 5 on keep the same number in
        // the hero table.
        return row < 5 ? DataSoldiersConfig::Row(row)[SoldiersConfigType::Gold].Float()
                       : DataHeroConfig::Row(row)[HeroConfigType::Gold].Float();
    };
    // At level 10 a price is (10 x 0.1 + 0.9) x 10 = 19 times its base; 典韦 and 吕布 stand at level 1.
    const double prices = base(0) + 19 * base(1) + base(2) + base(3) + base(4) + base(5) + base(6);
    TeamManager& killer = MakeTeam(2, Vec3(0));
    TeamManager& victims = MakeTeam(3, Vec3(5, 0, 0));
    EXPECT_NEAR(killer.gold, prices * DataGameData::Get(GameDataType::GameEndGold).Float(), 1e-3);
    Character& striker = AddSoldier(killer);
    Character& victim = AddSoldier(victims);
    const double before = killer.gold;
    // The gain depends on the player's prices and not on the victim. If every base price were 100,
    // the sum would be (6 + 19) x 100 = 2500 and this kill would bring 25.
    victim.Hit(victim.life + 1, &striker, &killer);
    EXPECT_NEAR(killer.gold - before, prices / 100, 1e-6);
}

// A hero regains a fiftieth of its maximum life once a second (the first frame past it); a soldier regains nothing.
TEST_F(Combat, AHeroRegainsAFiftiethOfItsLifeEachSecondAndASoldierNothing) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    Character& hero = *team.heroCharacter;
    Character& soldier = AddSoldier(team);
    // Life is written directly because a Hit would not wound the hero while its soldier stands.
    hero.life = hero.maxLife / 2;
    soldier.life = soldier.maxLife / 2;
    std::vector<float> ticks;
    for (float time = 0; time < 5; time += kFrame) {
        const float before = hero.life;
        Play(kFrame);
        if (hero.life == before) continue;
        EXPECT_NEAR(hero.life - before, 0.02f * hero.maxLife, 1e-3f) << "at " << time << " s";
        ticks.push_back(Time::Now());
    }
    ASSERT_GE(ticks.size(), 3u);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_GT(ticks[i] - ticks[i - 1], 1);
        // The timer can only be noticed on a frame, so a tick may come up to one frame late; the
        // other half frame leaves room for rounding.
        EXPECT_LT(ticks[i] - ticks[i - 1], 1 + 1.5f * kFrame);
    }
    EXPECT_EQ(soldier.life, soldier.maxLife / 2);
}

TEST_F(Combat, MembersCloseInOnTheNearestSoldierOfTheTargetAndStrike) {
    TeamManager& attacker = MakeTeam(2, Vec3(0));
    TeamManager& target = MakeTeam(3, Vec3(3, 0, 0));
    Character& warrior = AddSoldier(attacker);
    Character& victim = AddSoldier(target, Archer);
    Play(0.2f);
    // The enemy team is given by hand, which leaves FindAttackTarget only the choice among that
    // team's members.
    attacker.attackTarget = &target;
    warrior.FindAttackTarget();
    EXPECT_EQ(warrior.currentTarget, &victim) << "its hero is no target while a soldier stands";
    victim.Hit(victim.life, nullptr, nullptr);
    warrior.FindAttackTarget();
    EXPECT_EQ(warrior.currentTarget, target.heroCharacter) << "the hero is once it stands alone";
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(Combat, TheBoxEdgeHurtsOncePerSecondOutsideAndNotOnIt) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    Character& unit = AddSoldier(team);
    const float full = unit.maxLife;
    Play(0.5f);
    unit.Owner().SetPosition(Vec3(50, 0, 0));
    unit.characterOutTime = Time::Now();
    // With its agent running, the unit could be walked away from the spot it is put on, and the
    // time outside would no longer be known.
    unit.m_Agent->SetEnabled(false);
    Play(1.5f);
    EXPECT_EQ(unit.life, full) << "on the edge is inside";
    unit.Owner().SetPosition(Vec3(50.5f, 0, 0));
    // The 1.5 s spent on the edge do not count towards the second outside: if they did, these 0.9
    // s would bring the total to 2.4 s and the unit would already be hurt.
    Play(0.9f);
    EXPECT_EQ(unit.life, full);
    Play(0.2f);
    EXPECT_FLOAT_EQ(unit.life, 0.9f * full);
    // Each loss is a tenth of the maximum, not of the life left: after 2.2 s outside 0.8 remains,
    // where a tenth of the remainder would leave 0.81.
    Play(1.1f);
    EXPECT_FLOAT_EQ(unit.life, 0.8f * full);
}

TEST_F(Combat, AStunnedUnitWaitsEvenToHeal) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    Character& unit = *team.heroCharacter;
    unit.Hit(unit.maxLife / 2, nullptr, nullptr);
    const float wounded = unit.life;
    unit.SetVertigoTime(2);
    EXPECT_TRUE(unit.xuanyunFXObj->IsActiveSelf());
    // A free hero would have regained life within these 1.9 s. The stun ends during the next 0.2
    // s, and the 1.2 s after that are long enough for one regain, which comes once a second.
    Play(1.9f);
    EXPECT_EQ(unit.life, wounded);
    Play(0.2f);
    EXPECT_FALSE(unit.isVertigo);
    EXPECT_FALSE(unit.xuanyunFXObj->IsActiveSelf());
    Play(1.2f);
    EXPECT_GT(unit.life, wounded) << "a hero regains 2% a second";
}

} // namespace
} // namespace game
