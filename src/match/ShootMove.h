#pragma once

// A pooled projectile: arrows, magic bolts, skill missiles. Once armed it flies each frame straight at its target's
// hit point, however the target moves, and on arrival deals its damage or hands the target to its callback, shows a
// hit effect and goes back to the pool.

#include "core/pool/PoolObject.h"
#include "data/Enums.h"
#include "engine/base/Math.h"

#include <functional>
#include <string>

namespace engine {
class Trail;
}

namespace game {

class Character;
class TeamManager;

/// One frame of a homing flight: turns the projectile to `aim` and moves it `ShootMove::kSpeed` a second, stopping on
/// the point. True, without moving, once it is within `ShootMove::kArrival`.
bool FlyTowards(Object& projectile, Vec3 aim);
/// Clears every trail under the projectile, so that it draws no streak from here when used again.
void ClearTrails(Object& projectile);
/// Clears its trails and parks it in its pool, or destroys it when it has none.
void ParkProjectile(Object& projectile);

class ShootMove : public Component {
public:
    static constexpr float kSpeed = 100;
    static constexpr float kArrival = 0.3f;

    static void Describe(Description<ShootMove>& description);

    /// Called once the caller has fetched and placed the object. A callback replaces the damage; it is called with
    /// null when the target is gone.
    void InitShoot(TeamManager* teamManager, float damage, Character* attackCharacter, Character* beAttackCharacter,
                   CharacterProfession profession, std::string hitPath, std::function<void(Character*)> callback);
    void ClearTrailRenderPoint();

    Ref<TeamManager> teamManager;
    float damage = 0;
    Ref<Character> beAttackCharacter;
    Ref<Character> attackCharacter;
    CharacterProfession profession = CharacterProfession::Warrior;
    bool isRemove = true;
    std::string hitPath;
    std::function<void(Character*)> callBackType;

private:
    void OnFrame() override;
    void Finish();
};

} // namespace game
