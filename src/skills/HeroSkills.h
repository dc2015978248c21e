#pragma once

// The heroes' skills, three for each of the five: a buff on the hero's team, and attacks that sweep the enemies round
// the hero, stand in one place and strike every second, or fly forward through them. A hero casts them with only
// itself in the context; its team is the one it belongs to.

#include "skills/SkillCore.h"

#include <string_view>

namespace game::SkillCore {

/// Hits each enemy team unit within `radius` of the caster whose direction is less than `angle` degrees off its facing
/// with the caster's damage times `1 + damageP`. Neutral units and the caster's own side are never hit.
void OnGetEnemy(Character& character, float radius, float angle, float damageP);

/// A buff: adds `m_Num` to a bonus of the caster's team (`kType` 1 life, 2 damage, 0 nothing).
template <class T, int kType>
class BuffSkill : public SkillTrigger<T> {
public:
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    float m_Num = 0;
};

class Skill_DW_1 : public BuffSkill<Skill_DW_1, 1> {};
class Skill_LB_1 : public BuffSkill<Skill_LB_1, 2> {};
class Skill_DC_1 : public BuffSkill<Skill_DC_1, 0> {};
class Skill_ZhaoYun_1 : public BuffSkill<Skill_ZhaoYun_1, 2> {};
class Skill_ZhouYu_1 : public BuffSkill<Skill_ZhouYu_1, 2> {};

/// How a sweeping skill looks: its arc, its animation and the effect on the hero.
struct SweepShape {
    float angle;
    const char* anim;
    float animTime;
    const char* bodyFx;
    float bodyFxTime;
    /// Seconds before the sweep and the effect; 0 sweeps at once.
    float delay = 0;
    /// Shown at the hero's feet at once, for `animTime`; none when empty.
    std::string_view castFx;
};

/// A sweep of `m_Range` (argument 1) hitting for the damage bonus `m_DamageP` (argument 2); it completes at once,
/// and a delayed sweep still comes after its instance has gone back to the pool.
template <class T>
class SweepSkill : public SkillTrigger<T> {
public:
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    float m_Range = 0;
    float m_DamageP = 0;
};

class Skill_DW_2 : public SweepSkill<Skill_DW_2> {
public:
    static constexpr SweepShape kShape{180, "skill_1", 0.7f, "FX/Skill/dw/dw_skill_01", 0.8f};
};
class Skill_DW_3 : public SweepSkill<Skill_DW_3> {
public:
    static constexpr SweepShape kShape{360, "skill_2", 0.8f, "FX/Skill/dw/dw_skill_02", 0.9f};
};
class Skill_LB_2 : public SweepSkill<Skill_LB_2> {
public:
    static constexpr SweepShape kShape{180, "skill_1", 0.7f, "FX/Skill/lb/skill_01", 0.8f};
};
class Skill_LB_3 : public SweepSkill<Skill_LB_3> {
public:
    static constexpr SweepShape kShape{360, "skill_2", 0.6f, "FX/Skill/lb/skill_02", 2};
};
class Skill_ZhaoYun_2 : public SweepSkill<Skill_ZhaoYun_2> {
public:
    static constexpr SweepShape kShape{90, "skill_1", 1.2f, "FX/Skill/zhaoyun/vfx_zhaoyun_skill01", 1.2f};
};
class Skill_ZhaoYun_3 : public SweepSkill<Skill_ZhaoYun_3> {
public:
    static constexpr SweepShape kShape{90, "skill_1", 0.8f, "FX/Skill/zhaoyun/vfx_zhaoyun_dandao_skill02", 0.6f, 0.2f};
};
class Skill_ZhouYu_3 : public SweepSkill<Skill_ZhouYu_3> {
public:
    static constexpr SweepShape kShape{180,
                                       "skill_2",
                                       0.8f,
                                       "FX/Skill/zhouyu/vfx_zhouyu_dandao_skill02",
                                       0.6f,
                                       0.2f,
                                       "FX/Skill/zhouyu/vfx_zhouyu_shifa_skill02"};
};

/// A dance: after 1 s it sweeps all round within 5; its petals stay 3 s.
class Skill_DC_2 : public SkillTrigger<Skill_DC_2> {
public:
    static constexpr float kDelay = 1, kRadius = 5, kDuration = 3;
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    float m_DamageP = 0;
    float firstTime = 0;
};

/// Flying petals: thrown forward at 15 a second, they strike what they pass for `m_DurationTime` and burst after 1 s.
class Skill_DC_3 : public SkillTrigger<Skill_DC_3> {
public:
    static constexpr float kSpeed = 15, kDuration = 1, kThrowDelay = 0.2f;
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    void SkillUpdate(SkillData& data);
    float m_DamageP = 0;
    float m_DurationTime = 0;
    float firstTime = 0;
};

/// A standing formation that strikes the enemies inside it every second for 5 s.
class Skill_ZhouYu_2 : public SkillTrigger<Skill_ZhouYu_2> {
public:
    static constexpr float kPeriod = 1, kDuration = 5;
    void Init(const std::string& args) override;
    bool Execute(SkillData& data, float curTime) override;
    void SkillUpdate(SkillData& data);
    float m_Range = 0;
    float m_DamageP = 0;
    float firstTime = 0;
};

} // namespace game::SkillCore
