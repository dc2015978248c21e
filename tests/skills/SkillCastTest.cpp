// Each skill cast in a small staged fight: what it does while it runs, and that it ends with nothing left behind.

#include "skills/SkillFixture.h"

#include <functional>

namespace game {
namespace {

using enum CharacterProfession;

/// Team 2 (the caster's) stands at the origin facing team 3, which stands `kApart` ahead; each has a hero and four
/// Warriors.
class Cast : public SkillFixture {
public:
    static constexpr float kApart = 3.5f;

    explicit Cast(int heroID = 1) : own(Side(2, Vec3(0), heroID)), enemy(Side(3, Vec3(0, 0, kApart))) {
        own.attackTarget = &enemy;
        enemy.attackTarget = &own;
        Step(kFrame); // Lets the heroes' buffs run out and the areas learn who stands where.
        own.heroCharacter->Owner().LookAt(enemy.Owner().Position());
        ownLife = Life(own);
        enemyLife = Life(enemy);
    }

    TeamManager& own;
    TeamManager& enemy;
    float ownLife = 0;
    float enemyLife = 0;
};

struct Case;
void PrintTo(const Case& c, std::ostream* os);

struct Case {
    const char* name;
    /// Starts the skill; may change the staging first.
    std::function<void(Cast&)> cast;
    /// When to look at its effect, and by when it has ended.
    float look, end;
    std::function<void(Cast&)> effect;
    /// The caster's hero kind, less 4.
    int heroID = 1;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

/// A team skill fired by team 2 at its target.
Case TeamCase(const char* name, SkillType type, float look, float end, std::function<void(Cast&)> effect) {
    return {name, [type](Cast& f) { SkillManager::Instance->UseSkill(type, f.own); }, look, end, std::move(effect)};
}

/// A skill of the hero that owns it.
Case HeroCase(const char* name, int skillID, float look, float end, std::function<void(Cast&)> effect) {
    return {name,          [skillID](Cast& f) { f.own.heroCharacter->UseSkill(skillID); }, look, end, std::move(effect),
            skillID / 1000};
}

class SkillCast : public Cast, public testing::WithParamInterface<Case> {
protected:
    SkillCast() : Cast(GetParam().heroID) {}
};

TEST_P(SkillCast, ActsAndEnds) {
    const Case& c = GetParam();
    c.cast(*this);
    Step(c.look);
    c.effect(*this);
    Step(c.end - c.look);
    EXPECT_EQ(SkillManager::Instance->Running(), 0u) << "a team skill still runs";
    for (const TeamManager* team : {&own, &enemy})
        for (const Ref<Character>& unit : team->characters)
            EXPECT_TRUE(!unit || unit->m_CurSkills.empty()) << "a unit's skill still runs";
    EXPECT_EQ(EffectsOut(), 0) << "an effect stayed on the field";
    EXPECT_TRUE(own.wudiList.empty() && own.zzkrList.empty());
    EXPECT_FLOAT_EQ(own.moveSpeedUp, 1);
}

const Case kTeamSkills[] = {
    TeamCase("SpeedUp", SkillType::Skill_JP, 1, 4.2f,
             [](Cast& f) {
                 EXPECT_FLOAT_EQ(f.own.moveSpeedUp, 1.5f);
                 EXPECT_TRUE(f.own.isJiasu);
             }),
    {"Heal",
     [](Cast& f) {
         for (Character* unit : f.Soldiers(f.own)) unit->life = unit->maxLife * 0.3f;
         SkillManager::Instance->UseSkill(SkillType::Skill_ZL, f.own);
     },
     5.1f, 5.3f,
     [](Cast& f) {
         // Five heals of a tenth of the maximum, one each 0.9 s from 0.9 s on: from three tenths to eight, short of
         // the cap, so that a larger or smaller share shows.
         for (const Character* unit : f.Soldiers(f.own)) EXPECT_NEAR(unit->life / unit->maxLife, 0.8f, 0.001f);
         EXPECT_FLOAT_EQ(f.Life(f.enemy), f.enemyLife) << "enemies are not healed";
     }},
    TeamCase("Thunderbolt", SkillType::Skill_TL, 0.1f, 0.2f,
             [](Cast& f) {
                 EXPECT_EQ(f.Soldiers(f.enemy).size(), 3u) << "one member felled";
                 EXPECT_FALSE(f.enemy.heroCharacter->isDeath);
             }),
    TeamCase("ArrowVolley", SkillType::Skill_WJQF, 2.1f, 2.2f,
             [](Cast& f) {
                 // Two volleys, each of 40 % of the life left.
                 EXPECT_NEAR(f.Life(f.enemy), f.enemyLife * 0.36f, 1);
                 EXPECT_FLOAT_EQ(f.Life(f.own), f.ownLife);
             }),
    TeamCase("MudGround", SkillType::Skill_NNZD, 1, 5.2f,
             [](Cast& f) {
                 for (const Character* unit : f.Soldiers(f.enemy)) EXPECT_FLOAT_EQ(unit->moveSpeedDown, 0.6f);
                 for (const Character* unit : f.Soldiers(f.own)) EXPECT_EQ(unit->moveSpeedDown, 0);
             }),
    TeamCase("Meteor", SkillType::Skill_YS, 1.2f, 2.6f,
             [](Cast& f) {
                 EXPECT_NEAR(f.Life(f.enemy), f.enemyLife * 0.6f, 1);
                 for (const Character* unit : f.Soldiers(f.enemy)) EXPECT_TRUE(unit->isVertigo);
                 EXPECT_FLOAT_EQ(f.Life(f.own), f.ownLife);
             }),
    TeamCase("WarFrenzy", SkillType::Skill_ZZKR, 1, 6.2f,
             [](Cast& f) {
                 EXPECT_EQ(f.own.zzkrList.size(), f.own.characters.size());
                 const Character& unit = *f.Soldiers(f.own).front();
                 EXPECT_FLOAT_EQ(f.own.GetZZKRAddDamage(&unit), 0.6f);
             }),
    TeamCase("HolyShield", SkillType::Skill_SSHD, 1, 3.2f,
             [](Cast& f) {
                 Character& unit = *f.Soldiers(f.own).front();
                 unit.Hit(unit.life, nullptr, &f.enemy);
                 EXPECT_FALSE(unit.isDeath) << "shielded";
             }),
    TeamCase("RallyHorn", SkillType::Skill_JHHJ, 1, 2.5f,
             [](Cast&) { EXPECT_EQ(SkillManager::Instance->Running(), 1u); }),
    {"Persuasion",
     [](Cast& f) {
         SkillCore::SkillSystem::Instance().LoadSkill("skill(9999)\n{\nSkill_QX(1)\n}");
         auto instance = SkillCore::SkillSystem::Instance().NewSkillInstance(9999);
         instance->Begin(Time::Now());
         SkillData data;
         data.m_TeamManager = &f.own;
         SkillManager::Instance->m_CurSkills.emplace_back(instance, data);
     },
     4.8f, 5.2f, [](Cast&) { EXPECT_EQ(SkillCast::EffectsOut(), 1); }},
};
INSTANTIATE_TEST_SUITE_P(Team, SkillCast, testing::ValuesIn(kTeamSkills),
                         [](const auto& info) { return std::string(info.param.name); });

/// The enemies have lost life, and the caster's side none.
void Struck(Cast& f) {
    EXPECT_LT(f.Life(f.enemy), f.enemyLife);
    EXPECT_FLOAT_EQ(f.Life(f.own), f.ownLife);
}

const Case kHeroSkills[] = {
    HeroCase("DianWeiSweep", 1000, 0.1f, 0.9f, Struck),
    HeroCase("DianWeiBuff", 1001, 0.1f, 0.2f,
             [](Cast& f) { EXPECT_FLOAT_EQ(f.own.skillAddLifeP, 0.3f) << "a second cast adds again"; }),
    HeroCase("DianWeiWhirl", 1002, 0.1f, 1, Struck),
    HeroCase("LuBuSweep", 2000, 0.1f, 0.9f, Struck),
    HeroCase("LuBuBuff", 2001, 0.1f, 0.2f, [](Cast& f) { EXPECT_FLOAT_EQ(f.own.skillAddDamageP, 0.36f); }),
    HeroCase("LuBuQuake", 2002, 0.1f, 2.1f, Struck),
    HeroCase("DiaoChanDance", 3000, 1.1f, 3.2f, Struck),
    HeroCase("DiaoChanBuff", 3001, 0.1f, 0.2f,
             [](Cast& f) {
                 EXPECT_EQ(f.own.skillAddDamageP, 0);
                 EXPECT_EQ(f.own.skillAddLifeP, 0);
             }),
    HeroCase("DiaoChanPetals", 3002, 0.6f, 1.2f, Struck),
    HeroCase("ZhaoYunThrusts", 4000, 0.1f, 1.3f, Struck),
    HeroCase("ZhaoYunBuff", 4001, 0.1f, 0.2f, [](Cast& f) { EXPECT_FLOAT_EQ(f.own.skillAddDamageP, 0.3f); }),
    {"ZhaoYunDragon",
     [](Cast& f) {
         f.own.heroCharacter->UseSkill(4002);
         // The thrust comes 0.2 s later, after the instance has gone back to its pool.
         f.Step(0.1f);
         EXPECT_FLOAT_EQ(f.Life(f.enemy), f.enemyLife);
     },
     0.2f, 0.9f, Struck, 4},
    HeroCase("ZhouYuFormation", 5000, 2.1f, 5.2f,
             [](Cast& f) {
                 // Struck at 1 and 2 s for half of the hero's damage.
                 const float hit = f.own.heroCharacter->GetDamage() * 0.5f;
                 EXPECT_NEAR(f.Life(f.enemy), f.enemyLife - 2 * hit * 4, 1);
                 EXPECT_FLOAT_EQ(f.Life(f.own), f.ownLife);
             }),
    HeroCase("ZhouYuBuff", 5001, 0.1f, 0.2f, [](Cast& f) { EXPECT_FLOAT_EQ(f.own.skillAddDamageP, 0.4f); }),
    HeroCase("ZhouYuWind", 5002, 0.3f, 0.9f, Struck),
};
INSTANTIATE_TEST_SUITE_P(Hero, SkillCast, testing::ValuesIn(kHeroSkills),
                         [](const auto& info) { return std::string(info.param.name); });

/// A skill of an enemy-facing soldier of team 2, started as its check would.
Case SoldierCase(const char* name, CharacterProfession kind, int skillID, float look, float end,
                 std::function<void(Cast&)> effect) {
    return {name,
            [kind, skillID](Cast& f) {
                Character& unit = f.AddSoldier(f.own, kind);
                f.Step(Cast::kFrame);
                unit.Owner().LookAt(f.enemy.Owner().Position());
                // Below the stage of their reflect, so that every hit lands.
                for (Character* enemy : f.Soldiers(f.enemy)) enemy->iStage = 0;
                SkillData data;
                data.m_Character = &unit;
                data.m_TeamManager = &f.own;
                data.m_CurrentTarget = f.Soldiers(f.enemy).front();
                f.Start(unit, skillID, data);
                f.ownLife = f.Life(f.own);
            },
            look, end, std::move(effect)};
}

const Case kSoldierSkills[] = {
    {"Reflect",
     [](Cast& f) {
         Character& archer = f.AddSoldier(f.enemy, Archer);
         f.Step(Cast::kFrame);
         Character& warrior = *f.Soldiers(f.own).front();
         SkillData data;
         data.m_Character = &warrior;
         data.m_AttackCharacter = &archer;
         data.m_HitDamage = 10;
         f.Start(warrior, 90001, data);
         f.enemyLife = f.Life(f.enemy);
     },
     0.1f, 0.2f,
     [](Cast& f) {
         // The factor 0.005 of the table, times 100: half the hit comes back.
         EXPECT_NEAR(f.Life(f.enemy), f.enemyLife - 5, 0.01f);
     }},
    SoldierCase("FireArrow", Archer, 90002, 2.2f, 3.4f,
                [](Cast& f) {
                    // Burnt at 1 and 2 s after the landing.
                    const float burn = f.Soldiers(f.own).back()->GetDamage() * 0.6f;
                    EXPECT_NEAR(f.Life(f.enemy), f.enemyLife - 2 * burn, 0.01f);
                }),
    {"Dash",
     [](Cast& f) {
         Character& knight = f.AddSoldier(f.own, Knight);
         f.Step(Cast::kFrame);
         knight.Owner().LookAt(f.enemy.Owner().Position());
         const Vec3 from = knight.Owner().Position();
         const Vec3 forward = knight.Owner().Forward();
         SkillData data;
         data.m_Character = &knight;
         data.m_TeamManager = &f.own;
         f.Start(knight, 90003, data);
         f.Step(0.09f);
         const Vec3 moved = knight.Owner().Position() - from;
         EXPECT_GT(glm::dot(moved, forward), 1.5f) << "far beyond a walk";
     },
     0, 0.1f, [](Cast&) {}},
    SoldierCase("SlowingFireball", Mage, 90004, 0.2f, 0.3f,
                [](Cast& f) { EXPECT_FLOAT_EQ(f.Soldiers(f.enemy).front()->moveSpeedDown, 0.5f); }),
    {"Stomp",
     [](Cast& f) {
         Character& giant = f.AddSoldier(f.own, Giant);
         f.Step(Cast::kFrame);
         giant.Owner().SetPosition(Vec3(0, 0, f.kApart));
         SkillData data;
         data.m_Character = &giant;
         data.m_TeamManager = &f.own;
         f.Start(giant, 90005, data);
     },
     0.3f, 3.2f,
     [](Cast& f) {
         for (const Character* unit : f.Soldiers(f.enemy)) EXPECT_TRUE(unit->isVertigo);
         for (const Character* unit : f.Soldiers(f.own)) EXPECT_FALSE(unit->isVertigo);
     }},
};
INSTANTIATE_TEST_SUITE_P(Soldier, SkillCast, testing::ValuesIn(kSoldierSkills),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace game
