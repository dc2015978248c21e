#pragma once

// The units' door to the skill runtime. A unit asks for an instance of a skill id, starts it and ticks it each frame
// with its context; a team fires its own team skills. The skill system installs the two factories; until it does, no
// skill id has an instance and team skills do nothing.

#include "data/Enums.h"
#include "engine/base/Ref.h"

#include <functional>
#include <memory>

namespace game {

class Character;
class TeamManager;

/// What a running skill is told about its caster and its target. One per unit, shared by all of its instances.
struct SkillData {
    Ref<Character> m_Character;
    Ref<Character> m_AttackCharacter;
    Ref<TeamManager> m_TeamManager;
    Ref<Character> m_CurrentTarget;
    float m_HitDamage = 0;
};

/// One running skill.
class SkillInstance {
public:
    virtual ~SkillInstance() = default;
    virtual void Begin(float now) = 0;
    /// Advances it; true once it has finished.
    virtual bool UpdateTriggers(float now, SkillData& data) = 0;
    /// Ends it before its time, taking back what it placed in the world.
    virtual void Abort() = 0;
};

struct SkillSystemHooks {
    /// A new instance of the skill id, or null when the runtime has none.
    static inline std::function<std::shared_ptr<SkillInstance>(int skillId)> newSkillInstance = [](int) {
        return std::shared_ptr<SkillInstance>();
    };
    /// Fires a team skill for a team.
    static inline std::function<void(SkillType, TeamManager&)> useTeamSkill = [](SkillType, TeamManager&) {};
};

} // namespace game
