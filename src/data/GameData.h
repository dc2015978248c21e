#pragma once

// Run-time state shared by the match, the lobby and the boot object. Nothing here is stored.

#include "core/Singleton.h"
#include "data/Enums.h"
#include "engine/base/Ref.h"

#include <vector>

namespace game {

class Character;
class TeamManager;

/// The cooldown of one team skill in a match.
struct SkillState {
    /// First usable ten seconds from now, whatever the cooldown.
    SkillState(SkillType type, int cd);

    SkillType skillType;
    /// Seconds.
    int CD;
    /// Game time of the last use.
    float startTime;
};

/// One opponent of the hero challenge.
struct BattleTeam {
    std::vector<CharacterProfession> professions;
    /// The level of each hero, parallel to `professions`.
    std::vector<int> level;
    std::string name;
    /// Has been challenged since the roster was made.
    bool isFighting = false;
    bool isWin = false;
    /// Place in the roster, 0 to 2.
    int teamIndex = 0;
    /// A row number of `ConfigLevelG`.
    int stageLevel = 1;
};

/// All that this layer asks of a team. The calls are bound in the caller's code, where teams are known.
template <class Team>
concept MatchTeam = requires(Team* team, Character* character) {
    team->RemoveController(team);
    team->RemoveCharacter(character);
};

class GameData : public Singleton<GameData> {
public:
    /// Prepares a new match.
    void InitGameData();

    /// Takes a team out of the match and makes the others forget it.
    template <MatchTeam Team = TeamManager>
    void RemoveTeam(std::type_identity_t<Team>* team) {
        std::erase(allTeam, team);
        for (const Ref<Team>& other : allTeam)
            if (other) other->RemoveController(team);
    }

    /// Makes every team forget the unit.
    template <MatchTeam Team = TeamManager>
    void RemoveCharacter(Character* character) {
        for (const Ref<Team>& team : allTeam)
            if (team) team->RemoveCharacter(character);
    }

    /// The player level at which activity `index` unlocks.
    int GetUnlockLevel(int index) const;

    /// Game time at which the match's clock and box started.
    float startTime = 0;
    /// The side length that the battlefield is closing in on.
    float startBoxWidth = 0;
    /// The battlefield's current side length.
    float boxWidth = 0;
    /// The guided tutorial match is running.
    bool isGameGuid = false;
    /// Seconds that the game was away, as last measured.
    double OfflineTime = 0;
    /// Losses in a row.
    int failCount = 0;
    /// Device time minus server time, in seconds.
    double networkTimeDifference = 0;
    /// The time service has answered since the game last came to the foreground.
    bool initGameTime = false;
    /// The player's team skills.
    std::vector<SkillState> skillList;
    /// The teams still in the match, the player's first. It may shrink while a team is stepped: walk it by index.
    std::vector<Ref<TeamManager>> allTeam;
    /// The sign-in reward waiting to be paid: its `RewardCode`, hero kind or item id, and amount.
    int m_Signintype = 0;
    int m_SigninItemId = 0;
    int m_SigninNum = 0;
    /// Countdown name of the item whose advert is under way, or empty.
    std::string ADChestName;
    GameType gameType = GameType::None;
    /// The opponent of the next challenge fight.
    std::optional<BattleTeam> battleTeam;
};

} // namespace game
