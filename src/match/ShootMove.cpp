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

void ShootMove::ClearTrailRenderPoint() {
    for (Trail* trail : Owner().GetAllInChildren<Trail>(true)) trail->Clear();
}

void ShootMove::Finish() {
    ClearTrailRenderPoint();
    callBackType = nullptr;
    if (auto* pooled = Owner().Get<PoolObject>())
        GameObjectManager::DestroyPoolObject(*pooled);
    else
        Owner().Destroy();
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
    Object& self = Owner();
    self.LookAt(aim);
    const float distance = Distance(self.Position(), aim);
    if (distance < kArrival) {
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
        return;
    }
    const float step = std::min(distance, kSpeed * Time::Delta());
    self.SetPosition(self.Position() + (aim - self.Position()) / distance * step);
}

} // namespace game
