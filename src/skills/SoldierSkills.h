#pragma once

// The soldiers' chance skills, one for each kind: the Warrior throws a ranged hit back, the Archer's fire arrow burns,
// the Knight dashes, the Mage's fireball slows and the Giant's stomp stuns. The unit draws for them (see
// CharacterSkills.cpp) and fills the context before it begins one.

#include "skills/SkillCore.h"

namespace game::SkillCore {

/// Reflect: the shooter takes the hit's damage times `m_Damage` times 100.
class Skill_xb_1 : public SkillTrigger<Skill_xb_1> {
public:
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    float m_Damage = 0;
};

/// Fire arrow: the arrow itself deals nothing; its target burns once a second for 3 s after it lands.
class Skill_xb_2 : public SkillTrigger<Skill_xb_2> {
public:
    static constexpr float kBurn = 3, kPeriod = 1;
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    void HitCallBack(Character* character);
    void UpHit(SkillData& data);
    float m_Damage = 0;
    bool isEnd = false;
    bool isStart = false;
    Ref<Character> beAttackCharacter;
    float m_LastTime2 = 0;
    /// The burning unit's team at the landing: a unit that has since fallen and risen elsewhere burns no more.
    Ref<TeamManager> beAttackTeam;
};

/// Dash: the Knight runs forward at 25 a second for a tenth of a second.
class Skill_xb_3 : public SkillTrigger<Skill_xb_3> {
public:
    static constexpr float kSpeed = 25, kReach = 5, kDuration = 0.1f;
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    void UpMove(SkillData& data);
    float m_Damage = 0;
};

/// Slowing fireball: no damage, its target is slowed by `m_Speed` for 2 s.
class Skill_xb_4 : public SkillTrigger<Skill_xb_4> {
public:
    static constexpr float kSlow = 2;
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    void HitCallBack(Character* character);
    float m_Speed = 0;
    bool isEnd = false;
    bool isStart = false;
    float m_LastTime2 = 0;
};

/// Stomp: stuns for 1 s the enemies inside its area a tenth of a second after the cast.
class Skill_xb_5 : public SkillTrigger<Skill_xb_5> {
public:
    static constexpr float kDelay = 0.1f, kStun = 1, kDuration = 3;
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    float m_Damage = 0;
    bool isUse = false;
};

} // namespace game::SkillCore
