#pragma once

// The switches that the debug panel flips and that gameplay reads. They are not stored: every launch starts from
// these defaults, at which the game behaves as if there were no panel.

namespace game {

struct DebugSwitches {
    static inline bool WheelShow = true;
    /// Team names on the flags.
    static inline bool HeadInfoShow = true;
    /// The skill icon on the flags, and the player's hero skill button.
    static inline bool HeroSkillShow = true;
    /// The bar of team skill buttons.
    static inline bool CharactarSkillShow = true;
    /// While off, a rewarded advert pays at once without being shown.
    static inline bool ADShow = true;
    /// Talk bubbles, skill captions and the battle feed.
    static inline bool LaJiHuaShow = true;
    /// The power text and picture of the flags.
    static inline bool ZHANLIShow = true;

    static constexpr int kMaxTeams = 12;

    /// Factor on movement speed.
    static inline float speed = 1;
    /// Teams in a match, 1 to `kMaxTeams`.
    static inline int teamNum = kMaxTeams;
    /// Neutral soldiers of the first wave.
    static inline int soldierNum = 40;

    /// In release mode these return their argument; otherwise the three match parameters apply, the number of teams
    /// no larger than the argument, the spawn points.
    static float getSpeed(float value);
    static int getTeamNum(int num);
    static int getSoldierNum(int num);
};

} // namespace game
