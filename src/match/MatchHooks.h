#pragma once

// What the match asks of parts that sit beside it: the skill system and its buttons, analytics and the platform. Each
// is a signal that the owner of that part connects at start-up; an unconnected one does nothing.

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

    // Analytics, one signal for each report.
    /// `DataPlayer.StartPlayEventWithName`: "MainGame_" + the player's level.
    static inline Signal<const std::string&> startPlayEvent;
    /// `SensorsManager.StartPlay`: the battlefield's title and the level id.
    static inline Signal<const std::string&, int> startPlay;
    /// `AliyunLog.Fightlog`: state (0 enter), map id, match count, stars.
    static inline Signal<int, int, int, int> fightLog;
    /// `DataPlayer.EndPlayEventWithName`: event name, "success" or "fail", seconds.
    static inline Signal<const std::string&, const std::string&, int> endPlayEvent;
    /// `SensorsManager.EndPlay`: battlefield, level id, "success" or "fail", seconds, place from 1, teams beaten.
    static inline Signal<const std::string&, int, const std::string&, int, int, int> endPlay;
    /// `SensorsManager.ActivityLog`: game type, seconds, place from 1, won, the player's kills.
    static inline Signal<GameType, int, int, bool, int> activityLog;
    /// The level finished, for the analytics of the iPhone platform.
    static inline Signal<const std::string&> levelFinished;
};

} // namespace game
