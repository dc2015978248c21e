/*
 * Fills the lists on which a team's decisions rest. `Scan` rebuilds the sight, warn and flee lists
 * from one physics query around the team, then splits the teams in warning range by strength. The
 * attack lists work differently: they persist between frames and change only as objects are added
 * or removed one by one. Tags decide what a collider belongs to, so they must match the ones
 * `AddCharacter` gives to members.
 */
#include "battle/BattleLayers.h"
#include "battle/CharacterAttachments.h"
#include "battle/TeamManager.h"
#include "engine/base/Console.h"
#include "engine/physics/Physics.h"
#include "engine/render/GroundCircle.h"

namespace game {
namespace {

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

/// The team whose recruit circle the collider is, unless it is `self`'s own.
TeamManager* OtherTeamCircle(const Collider& collider, const TeamManager& self) {
    // A recruit circle is a trigger volume; bodies, which are most of what a query finds, are passed over at once.
    if (!collider.IsTrigger() || !Contains(collider.Owner().Tag(), "Team")) return nullptr;
    const auto* circle = collider.Owner().Get<RecruitCharacterTrigger>();
    // Passes over the team's own circle, a circle without a team, and a team whose last member has
    // fallen.
    if (!circle || circle->teamManager == &self || !circle->teamManager || circle->teamManager->IsWipedOut())
        return nullptr;
    return circle->teamManager.Get();
}

} // namespace

void TeamManager::Scan() {
    AISightTeam.clear();
    AISightCharacter.clear();
    AIWarnTeam.clear();
    AIFleeTeam.clear();
    AIWarnCharacter.clear();
    const Vec3 center = Owner().Position();
    const std::string& tag = Tag();
    // The five questions about this centre are answered in one walk over the colliders.
    static std::vector<Collider*> inSight, fleeCircles, warnCircles, warnUnits, poison;
    // The result lists are static and so shared by all teams: their contents mean something only
    // until the next scan, and two scans must not run at the same time.
    const Physics::SphereQuery queries[] = {
        {sightRadius, kAllLayers, &inSight},
        {fleeRadius, LayerBit(BattleLayers::kTrigger), &fleeCircles},
        {warnRadius, LayerBit(BattleLayers::kTrigger), &warnCircles},
        {warnRadius, LayerBit(BattleLayers::kCharacter), &warnUnits},
        {warnRadius, LayerBit(BattleLayers::kPoison), &poison},
    };
    Physics::OverlapSpheres(center, queries);
    for (Collider* collider : inSight) {
        if (TeamManager* team = OtherTeamCircle(*collider, *this)) {
            AISightTeam.push_back(team);
        } else if (Contains(collider->Owner().Tag(), "Character")) {
            // Units already recruited carry a "Team" tag and do not get here. One outside the box
            // is left out, so that no team is lured over the edge.
            Character* unit = collider->Owner().Get<Character>();
            const Vec3 local = collider->Owner().LocalPosition();
            if (unit && !IsOut(local.x, local.z)) AISightCharacter.push_back(unit);
        }
    }
    for (Collider* collider : fleeCircles)
        if (TeamManager* team = OtherTeamCircle(*collider, *this)) AIFleeTeam.push_back(team);
    for (Collider* collider : warnCircles)
        if (TeamManager* team = OtherTeamCircle(*collider, *this)) AIWarnTeam.push_back(team);
    for (Collider* collider : warnUnits) {
        const std::string& other = collider->Owner().Tag();
        // Only members of other teams pass: a neutral unit has no "Team" in its tag, and the
        // team's own members share its tag exactly.
        if (!Contains(other, "Team") || other == tag) continue;
        Character* unit = collider->Owner().Get<Character>();
        const Vec3 local = collider->Owner().LocalPosition();
        if (unit && !IsOut(local.x, local.z)) AIWarnCharacter.push_back(unit);
    }
    AIMinTeamManger.clear();
    AIMaxTeamManger.clear();
    if (!AIWarnTeam.empty()) {
        const float own = GetFightingCapacity();
        // An equal team counts as stronger: at 10 against 10 it goes to `AIMaxTeamManger`, the
        // list that `FleeState` looks at.
        for (const Ref<TeamManager>& team : AIWarnTeam)
            (own > team->GetFightingCapacity() ? AIMinTeamManger : AIMaxTeamManger).push_back(team);
    }
    isPoison = false;
    for (Collider* collider : poison)
        if (Contains(collider->Owner().Tag(), "Poison")) isPoison = true;
}

// An object with an alert trigger stands for a whole team, and any other is tried as a single
// unit. Neither list takes the same entry twice. Dead units, members of this team and neutral
// units are ignored.
void TeamManager::AddAttackCharacterController(Object& obj) {
    _alertTrigger = obj.Get<CharacterAlertTrigger>();
    if (CharacterAlertTrigger* alert = _alertTrigger.Get()) {
        if (obj.Tag() == Tag()) Console::Error(obj.Tag());
        TeamManager* team = alert->teamManager.Get();
        if (team && std::ranges::find(attackCharacterTeam, Ref(team)) == attackCharacterTeam.end())
            attackCharacterTeam.push_back(team);
        return;
    }
    _character = obj.Get<Character>();
    Character* unit = _character.Get();
    if (!unit || unit->isDeath || obj.Tag() == Tag() || obj.Tag() == kNeutralTag) return;
    if (std::ranges::find(attackCharacters, Ref(unit)) == attackCharacters.end()) attackCharacters.push_back(unit);
}

// Unlike adding, this does not test for death or tag, so a unit that died or changed sides in the
// meantime still comes off the list.
void TeamManager::RemoveAttackCharacterController(Object& obj) {
    _alertTrigger = obj.Get<CharacterAlertTrigger>();
    if (CharacterAlertTrigger* alert = _alertTrigger.Get()) {
        std::erase(attackCharacterTeam, alert->teamManager);
        // Only the player's team switches the other team's circle off.
        if (IsPlayer() && alert->projector) alert->projector->Owner().SetActive(false);
        return;
    }
    _character = obj.Get<Character>();
    if (_character) std::erase(attackCharacters, _character);
}

} // namespace game
