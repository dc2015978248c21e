/*
 * Follows a pooled projectile from InitShoot to its end: it flies to its target, deals its damage
 * there or calls the callback instead, and goes back to the pool. The tests start it and then only
 * run frames.
 */
#include "match/ShootMove.h"
#include "battle/BattleFixture.h"

namespace game {
namespace {

using enum CharacterProfession;

class Projectile : public BattleFixture {
protected:
    ShootMove& Shot(Vec3 at) {
        Object& object = GameObjectManager::GetPoolObject("FX/Attack/jian_dandao").Owner();
        object.SetPosition(at);
        return object.Require<ShootMove>();
    }
};

TEST_F(Projectile, AShotFliesToItsTargetAndHitsItThere) {
    TeamManager& shooters = MakeTeam(2, Vec3(0));
    TeamManager& targets = MakeTeam(3, Vec3(20, 0, 0));
    Character& target = AddSoldier(targets);
    target.Owner().SetPosition(Vec3(20, 0, 0));
    ShootMove& shot = Shot(Vec3(0, 1, 0));
    shot.InitShoot(&shooters, 7, shooters.heroCharacter.Get(), &target, Archer, "FX/Attack/jian_boom", nullptr);
    const float full = target.life;
    World::RunFrame(kFrame);
    EXPECT_FLOAT_EQ(Distance(shot.Owner().Position(), Vec3(0, 1, 0)), 100 * kFrame) << "100 units a second";
    EXPECT_EQ(target.life, full);
    // At 100 units a second the gap of about 20 takes 0.2 s, so 0.3 s covers the flight and the
    // hit.
    Play(0.3f);
    EXPECT_EQ(target.life, full - 7);
    EXPECT_TRUE(shot.isRemove);
    // A spent shot is not destroyed but hangs under the pool's parent again.
    EXPECT_EQ(shot.Owner().Parent(), &GameObjectManager::PoolParent());
}

TEST_F(Projectile, ACallbackDecidesInsteadOfTheDamage) {
    TeamManager& targets = MakeTeam(3, Vec3(0));
    Character& target = AddSoldier(targets);
    std::vector<Character*> called;
    // The shot starts at the target's own hit position, so there is no way left to fly.
    ShootMove& near = Shot(target.hitPosition->Position());
    near.InitShoot(nullptr, 50, nullptr, &target, Mage, "FX/Attack/huoqiu_boom",
                   [&](Character* unit) { called.push_back(unit); });
    World::RunFrame(kFrame);
    EXPECT_THAT(called, testing::ElementsAre(&target)) << "hit on the first frame";
    EXPECT_EQ(target.life, target.maxLife);

    called.clear();
    Object& doomed = Object::Create("doomed");
    Character& gone = doomed.Add<Character>();
    ShootMove& lost = Shot(Vec3(30, 0, 0));
    lost.InitShoot(nullptr, 50, nullptr, &gone, Mage, "FX/Attack/huoqiu_boom",
                   [&](Character* unit) { called.push_back(unit); });
    // The target is destroyed in mid-flight. The shot must still finish and report once, so a
    // callback has to be ready for a null unit.
    doomed.Destroy();
    Play(0.2f);
    EXPECT_THAT(called, testing::ElementsAre(nullptr)) << "once, with no unit";
}

} // namespace
} // namespace game
