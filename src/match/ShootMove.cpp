/*
 * Takes a projectile from arming to parking. InitShoot stores the shot and clears isRemove, which
 * lets OnFrame steer the object to where the target stands in that frame. On arrival, or once the
 * target reference is empty, isRemove is set, the callback or the hit runs, and Finish clears the
 * callback and parks the object. The free functions do the flight and the parking without touching
 * the shot's fields.
 */
#include "match/ShootMove.h"

#include "battle/BattleView.h"
#include "battle/Character.h"
#include "battle/TeamManager.h"
#include "core/pool/GameObjectManager.h"
#include "engine/render/Trail.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace game {

void ShootMove::Describe(Description<ShootMove>&) {}

void ShootMove::InitShoot(TeamManager* team, float hitDamage, Character* shooter, Character* target,
                          CharacterProfession kind, std::string hitEffect, std::function<void(Character*)> callback) {
    teamManager = team;
    damage = hitDamage;
    attackCharacter = shooter;
    beAttackCharacter = target;
    profession = kind;
    hitPath = std::move(hitEffect);
    callBackType = std::move(callback);
    isRemove = false;
}

bool FlyTowards(Object& projectile, Vec3 aim) {
    projectile.LookAt(aim);
    const float distance = Distance(projectile.Position(), aim);
    // Returning here also keeps the division below away from a distance of zero.
    if (distance < ShootMove::kArrival) return true;
    // A 0.02 s frame gives a step of 2 units; with 1.5 units left the step is 1.5, so the
    // projectile lands on the point instead of passing it.
    const float step = std::min(distance, ShootMove::kSpeed * Time::Delta());
    projectile.SetPosition(projectile.Position() + (aim - projectile.Position()) / distance * step);
    return false;
}

void ClearTrails(Object& projectile) {
    for (Trail* trail : projectile.GetAllInChildren<Trail>(true)) trail->Clear();
}

void ParkProjectile(Object& projectile) {
    ClearTrails(projectile);
    if (auto* pooled = projectile.Get<PoolObject>())
        GameObjectManager::DestroyPoolObject(*pooled);
    else
        projectile.Destroy();
}

void ShootMove::ClearTrailRenderPoint() {
    ClearTrails(Owner());
}

void ShootMove::Finish() {
    callBackType = nullptr;
    ParkProjectile(Owner());
}

void ShootMove::OnFrame() {
    if (isRemove) return;
    Character* target = beAttackCharacter.Get();
    if (!target) {
        isRemove = true;
        if (auto callback = std::move(callBackType)) callback(nullptr);
        Finish();
        return;
    }
    const Vec3 aim = target->hitPosition ? target->hitPosition->Position() : target->Owner().Position();
    if (!FlyTowards(Owner(), aim)) return;
    // Set before the hit, so later frames return at the top until InitShoot arms the object again.
    isRemove = true;
    if (auto callback = std::move(callBackType))
        callback(target);
    else
        target->Hit(damage, attackCharacter.Get(), teamManager.Get());
    Finish();
    BattleView* view = BattleView::Current();
    PoolObject& effect = GameObjectManager::GetPoolObject(hitPath, view ? view->FxParent() : nullptr);
    effect.Owner().SetPosition(aim);
    GameObjectManager::DestroyPoolObject(effect, 1);
}

} // namespace game
