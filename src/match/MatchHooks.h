#pragma once

// What the match asks of the skill system and the result windows, which sit beside it. Each call is a signal that the
// owner of that part connects at start-up; an unconnected one does nothing.

#include "core/Game.h"
#include "data/Enums.h"
#include "engine/base/Signal.h"
#include "engine/scene/Object.h"

#include <string>

namespace game {

class Character;
class CharacterSkill;

/// A result window that the match fills after opening it by class name: the place for the result window, the
/// activity for the activity windows, the caller's type for the defeat window.
class MatchResultWindow {
public:
    virtual void InitFromMatch(int value) = 0;

protected:
    ~MatchResultWindow() = default;
};

struct MatchHooks {
    /// The skill system is emptied and then prepared for the match.
    static inline Signal<> resetSkills;
    static inline Signal<> initSkills;
    /// A team-skill button for an equipped skill; `isGuid` in the tutorial.
    static inline Signal<Object&, SkillType, bool> initSkillButton;
    /// The hero-skill button bound to the player's hero and its skill.
    static inline Signal<Object&, Character&, CharacterSkill&> initHeroSkillButton;
    /// The hero-skill icon of a flag bound to a team's hero skill.
    static inline Signal<Object&, CharacterSkill&> initTeamSkillIcon;
};

} // namespace game
