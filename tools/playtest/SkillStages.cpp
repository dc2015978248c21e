/*
 * Builds staged fights for the gallery, each stopped at a chosen moment of one skill.
 * AddSkillStages only registers closures; when one runs, it calls Stage to set up two facing teams
 * from scratch, starts its skill on that fight and returns the seconds that belong to the picture.
 * Skills start in one of three ways: through SkillManager for a team, through the hero's UseSkill,
 * or as an instance begun by hand and put into a list of running skills. The stages share the
 * global game data, managers and object pool, so a skill must start only after Stage has returned.
 */
#include "playtest/SkillStages.h"

#include "battle/Character.h"
#include "battle/TeamManager.h"
#include "core/pool/GameObjectManager.h"
#include "data/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundCircle.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Markup.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "match/MatchHooks.h"
#include "playtest/Gallery.h"
#include "playtest/Script.h"
#include "skills/SkillCore.h"
#include "skills/SkillManager.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game::playtest {
namespace {

using enum CharacterProfession;

/// Of a computer team, so that its hero has every skill.
constexpr int kLevel = 120;
/// The enemy stands this far ahead of the caster's team.
constexpr float kApart = 7;

// Points at the two teams without owning them; the scene objects made in MakeTeam hold them, so a
// Fight is of use only while its stage stands.
struct Fight {
    TeamManager* own;
    TeamManager* enemy;
};

// Creates the team's object, then its hero, then its soldiers, all at the one position, and enters
// the team in the global list last, when it is fully manned. Soldiers come from the object pool
// rather than from Instantiate, so each is initialised here before it joins.
TeamManager& MakeTeam(int index, Vec3 position, int heroID, int soldiers, CharacterProfession kind) {
    Object& object = Instantiate("Battle/Team");
    object.SetPosition(position);
    TeamManager& team = object.Require<TeamManager>();
    team.InitTeam(index, kLevel, "");
    team.InitHero(kLevel, heroID, position);
    for (int i = 0; i < soldiers; ++i) {
        Object& body = GameObjectManager::GetPoolObject("Character/Character").Owner();
        body.SetPosition(position);
        Character& unit = body.Require<Character>();
        unit.InitCharacter(kLevel, kind, true);
        unit.initCharacter = true;
        team.AddCharacter(&unit, true, false, false);
    }
    GameData::Instance().allTeam.push_back(&team);
    return team;
}

/// Two teams on a grass field, facing each other, with the skills of a match, framed by the showroom's camera.
Fight Stage(int heroID, CharacterProfession ownKind = Warrior, CharacterProfession enemyKind = Warrior) {
    // Parsed once, on the first stage, and kept for the later ones; each stage builds its own
    // field from this same description.
    static const auto field = Markup::FromText(
        R"(<object name="Field"><NavSurface ready="true"/><floor size="60 60"/>
             <include path="Battlefields/Grassland"/></object>)",
        "skill stage");
    Scenes::LoadNow("Showroom");
    UIManager::CloseAllUI();
    Builder::BuildTemplate(field->root, nullptr);
    GameData::Instance().InitGameData();
    MatchHooks::resetSkills();
    MatchHooks::initSkills();
    // Braces evaluate from left to right, so the caster's team is always made first. The teams
    // stand at z -3.5 and 3.5, seven apart. The enemy's hero is 1 + heroID % 5: hero 1 meets hero
    // 2, and hero 5 meets hero 1, so for heroes 1 to 5 the two always differ.
    Fight fight{&MakeTeam(2, Vec3(0, 0, -kApart / 2), heroID, 5, ownKind),
                &MakeTeam(3, Vec3(0, 0, kApart / 2), 1 + heroID % 5, 6, enemyKind)};
    // The targets can be set only now, since each team needs the other to exist.
    fight.own->attackTarget = fight.enemy;
    fight.enemy->attackTarget = fight.own;
    // The teams' own circles would hide the skills' areas.
    for (const TeamManager* team : {fight.own, fight.enemy})
        for (GroundCircle* circle : team->Owner().GetAllInChildren<GroundCircle>(true)) circle->SetEnabled(false);
    Camera& camera = *Camera::Main();
    camera.Owner().SetLocalPosition({0, 18, -22.7f});
    camera.orthographicSize = 9;
    // These frames pass before the skill begins, so a stage's own seconds don't include them. The
    // hero is turned afterwards, towards where the enemy team stands by then.
    RunFor(0.4f);
    fight.own->heroCharacter->Owner().LookAt(fight.enemy->Owner().Position());
    return fight;
}

/// Starts a soldier skill on the caster's first soldier, as its chance check would.
void StartSoldierSkill(Fight& fight, int skillID) {
    Character* caster = nullptr;
    for (const Ref<Character>& unit : fight.own->characters)
        if (unit && !unit->IsHero()) caster = unit.Get();
    caster->Owner().LookAt(fight.enemy->Owner().Position());
    // A reference, so the lines below fill the unit's own skill data. They do so before Begin, so
    // that the skill starts with its caster, team and target in place.
    SkillData& data = caster->m_SkillData;
    data.m_Character = caster;
    data.m_TeamManager = fight.own;
    data.m_CurrentTarget = fight.enemy->characters.back();
    const auto instance = SkillCore::SkillSystem::Instance().NewSkillInstance(skillID);
    instance->Begin(Time::Now());
    caster->m_CurSkills.push_back(instance);
}

// Registers a stage in which hero 1's team uses a skill of the given type. The closure copies type
// and seconds, as it may run after this call has returned.
void AddTeamStage(std::string name, SkillType type, float seconds) {
    AddGalleryStage("Skill-" + name, [type, seconds] {
        Fight fight = Stage(1);
        SkillManager::Instance->UseSkill(type, *fight.own);
        return seconds;
    });
}

// The thousands of the ID give the hero: skill 3002 puts hero 3 on the stage, against hero 4. An
// ID below 1000 would ask for hero 0.
void AddHeroStage(int skillID, float seconds) {
    AddGalleryStage(fmt::format("Skill-Hero{}", skillID), [skillID, seconds] {
        Fight fight = Stage(skillID / 1000);
        fight.own->heroCharacter->UseSkill(skillID);
        return seconds;
    });
}

} // namespace

// Registers the stages without playing any of them. The seconds beside each skill are simulated
// time between its start and the picture, so they need another look when a skill's timing changes.
void AddSkillStages() {
    AddTeamStage("SpeedUp", SkillType::Skill_JP, 0.3f);
    AddTeamStage("Heal", SkillType::Skill_ZL, 1);
    AddTeamStage("Thunderbolt", SkillType::Skill_TL, 0.15f);
    AddTeamStage("ArrowVolley", SkillType::Skill_WJQF, 0.9f);
    AddTeamStage("MudGround", SkillType::Skill_NNZD, 1.2f);
    // This stage and the next play the same skill and differ only in the moment, 0.7 and 1.15
    // seconds after its start.
    AddTeamStage("MeteorFalling", SkillType::Skill_YS, 0.7f);
    AddTeamStage("MeteorStrike", SkillType::Skill_YS, 1.15f);
    AddTeamStage("WarFrenzy", SkillType::Skill_ZZKR, 1);
    AddTeamStage("HolyShield", SkillType::Skill_SSHD, 1);
    AddTeamStage("RallyHorn", SkillType::Skill_JHHJ, 1);
    AddGalleryStage("Skill-Persuasion", [] {
        Fight fight = Stage(1);
        // Defines a skill on the spot, under the ID 9999, whose whole script is one Skill_QX(1)
        // step. It must be loaded before an instance of that ID is asked for.
        SkillCore::SkillSystem::Instance().LoadSkill("skill(9999)\n{\nSkill_QX(1)\n}");
        const auto instance = SkillCore::SkillSystem::Instance().NewSkillInstance(9999);
        instance->Begin(Time::Now());
        SkillData data;
        data.m_TeamManager = fight.own;
        // The instance goes into the manager's list with its data beside it, not into a unit's
        // list, because this skill belongs to the team and has no single caster.
        SkillManager::Instance->m_CurSkills.emplace_back(instance, data);
        return 1.f;
    });
    // The type is spelled out because nested braces alone give the loop nothing to deduce a pair
    // from.
    for (const auto& [id, seconds] : std::initializer_list<std::pair<int, float>>{{1000, 0.2f},
                                                                                  {1002, 0.3f},
                                                                                  {2000, 0.2f},
                                                                                  {2002, 0.35f},
                                                                                  {3000, 1.05f},
                                                                                  {3002, 0.5f},
                                                                                  {4000, 0.5f},
                                                                                  {4002, 0.3f},
                                                                                  {5000, 1.05f},
                                                                                  {5002, 0.3f}})
        AddHeroStage(id, seconds);
    // Both professions are chosen per skill: caster mans the team that starts the skill, and
    // target mans the enemy team.
    const struct {
        const char* name;
        CharacterProfession caster, target;
        int skillID;
        float seconds;
    } soldiers[] = {{"Reflect", Warrior, Archer, 90001, 0.2f},
                    {"FireArrow", Archer, Warrior, 90002, 1.2f},
                    {"Dash", Knight, Warrior, 90003, 0.08f},
                    {"SlowingFireball", Mage, Warrior, 90004, 0.03f},
                    {"Stomp", Giant, Warrior, 90005, 0.35f}};
    for (const auto& soldier : soldiers) {
        // Copies the whole row, since the array is local and is gone once this function returns.
        AddGalleryStage(fmt::format("Skill-{}", soldier.name), [soldier] {
            Fight fight = Stage(1, soldier.caster, soldier.target);
            if (soldier.skillID == 90001) {
                // The Warrior throws back an archer's hit.
                Character& warrior = *fight.own->characters.back();
                // This skill answers a hit, so it gets an attacker and a damage of 100 instead of
                // a target, and can't go through StartSoldierSkill. The data is again the unit's
                // own and is filled before Begin.
                SkillData& data = warrior.m_SkillData;
                data.m_Character = &warrior;
                data.m_AttackCharacter = fight.enemy->characters.back();
                data.m_HitDamage = 100;
                const auto instance = SkillCore::SkillSystem::Instance().NewSkillInstance(90001);
                instance->Begin(Time::Now());
                warrior.m_CurSkills.push_back(instance);
            } else {
                StartSoldierSkill(fight, soldier.skillID);
            }
            return soldier.seconds;
        });
    }
}

} // namespace game::playtest
