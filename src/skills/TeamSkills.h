#pragma once

// The skills of a whole team, fired from the battle buttons or by computer teams. Each runs with only the casting team
// in its context; the target team is that team's current enemy. Areas are the trigger volumes of their effects and
// stay where they were placed.

#include "skills/SkillCore.h"

namespace game::SkillCore {

/// Speed-up of the casting team.
class Skill_JP : public SkillTrigger<Skill_JP> {
public:
    static constexpr float kSpeedUp = 0.5f;
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    float m_Speed = 0;
    float m_DurationTime = 0;
};

/// A healing area at the casting team.
class Skill_ZL : public SkillTrigger<Skill_ZL> {
public:
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    float m_Life = 0;
    float m_DurationTime = 0;
    float m_Interval = 0;
    float startTime = 0;
};

/// Fells one unit of the target team.
class Skill_TL : public SkillTrigger<Skill_TL> {
public:
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    float m_Life = 0;
    float m_DurationTime = 0;
    float m_Interval = 0;
};

/// Volleys of arrows on the target team.
class Skill_WJQF : public SkillTrigger<Skill_WJQF> {
public:
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    float m_Damage = 0;
    float m_DurationTime = 0;
    float m_Interval = 0;
    float startTime = 0;
};

/// Mud that slows the target team.
class Skill_NNZD : public SkillTrigger<Skill_NNZD> {
public:
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    float m_MoveSpeedDown = 0;
    float m_DurationTime = 0;
    bool isAttack = false;
    float startTime = 0;
};

/// One meteor strike with a stun on the target team.
class Skill_YS : public SkillTrigger<Skill_YS> {
public:
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    float m_Damage = 0;
    float m_VertigoTime = 0;
    bool isAttack = false;
    float startTime = 0;
};

/// A damage bonus for the casting team's units inside its area.
class Skill_ZZKR : public SkillTrigger<Skill_ZZKR> {
public:
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    void Abort() override;
    float m_Damage = 0;
    float m_DurationTime = 0;
    bool isAttack = false;
    float startTime = 0;

private:
    Ref<TeamManager> m_team;
};

/// Hits pass over the casting team's units inside its area.
class Skill_SSHD : public SkillTrigger<Skill_SSHD> {
public:
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    void Abort() override;
    float m_DurationTime = 0;
    bool isAttack = false;

private:
    Ref<TeamManager> m_team;
};

/// Calls neutral soldiers to where it was blown.
class Skill_JHHJ : public SkillTrigger<Skill_JHHJ> {
public:
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    float m_DurationTime = 0;
    float m_Interval = 0;
    float startTime = 0;
};

/// Persuasion: shows its banner for a while and does nothing else.
class Skill_QX : public SkillTrigger<Skill_QX> {
public:
    static constexpr float kDuration = 5;
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    float m_Surrender = 0;
    bool isAttack = false;
};

} // namespace game::SkillCore
