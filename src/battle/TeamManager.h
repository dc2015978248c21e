#pragma once

// One team: a hero with the soldiers it has recruited or captured, moving as one body. Its object carries the
// navigation agent that walks it; the members follow points of a formation that moves with that object. Each frame
// a team measures its radii from its recruit circle, senses the teams, neutral units, enemy units and poison around
// it, lets its controller decide (the computer in `AIManager`, the stick in `PlayerManager`) and steps its state
// machine.
//
// TeamManager.cpp holds the set-up and the frame step; TeamSenses.cpp the scan and the attack volume's lists;
// TeamFormation.cpp the formation; TeamMembers.cpp joining, falling, capture and the kill feed.

#include "battle/Character.h"
#include "battle/StateMachine.h"
#include "data/Enums.h"
#include "data/GameData.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Object.h"

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GroundCircle;
}

namespace game {

class Character;
class CharacterAlertTrigger;
class CharacterSkill;
class RecruitCharacterTrigger;
class FlageImage;

/// Who drives a team.
BOOST_DEFINE_ENUM_CLASS(EnumTeamType, Player, Team)

using TeamList = std::vector<Ref<TeamManager>>;
using UnitList = std::vector<Ref<Character>>;

class TeamManager : public Component {
public:
    static constexpr int kMaxCapture = 400;
    static constexpr int kGridSize = 21;

    static void Describe(Description<TeamManager>& description);
    ~TeamManager() override;

    // Controllers.
    virtual void PlayerUpdate() {}
    virtual void AIUpdate() {}
    /// The team that the attack state takes when it has none.
    virtual TeamManager* GetAttackTeamManager();
    /// `skills` holds team-skill ids joined by "_"; empty for none.
    virtual void InitTeam(int teamIndex, int level, const std::string& skills);
    virtual void InitManager() {}
    /// Creates the hero of kind `heroID` + 4 (2 to 5; any other id is `DW`) at `position`.
    virtual Character* InitHero(int herolevel, int heroID, Vec3 position);
    virtual void InSkillCircle() { ChangeState(EnemyState::Recruit); }
    virtual void ChangeSpeed(float _speed);

    // Frame steps, called by the match loop.
    void TeamUpdate();
    void TeamLateUpdate();

    float GetFightingCapacity();
    float GetMoveSpeed();
    void AddMoveSpeedUp(float up, bool showFx);
    float GetMoveSpeedUp() const { return moveSpeedUp; }
    void ChangeState(EnemyState state);
    bool IsOut(float _x, float _z) const;
    bool GetIsOut() const;
    int FindSkill(SkillType type) const;
    void UseSkill(SkillType type);
    void UseAttackSkill();
    void AddAttackCharacterController(Object& obj);
    void RemoveAttackCharacterController(Object& obj);
    const TeamList& GetAttackCharacterTeam() const { return attackCharacterTeam; }
    /// The nearest of the teams, by the distance between team positions, passing over those for which `skip` holds.
    /// Of two at the same distance the earlier wins.
    template <class Skip>
    TeamManager* NearestOf(const TeamList& teams, Skip skip) const {
        const Vec3 here = Owner().Position();
        TeamManager* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (const Ref<TeamManager>& team : teams) {
            if (!team || skip(*team)) continue;
            const float d = Distance(here, team->Owner().Position());
            if (d < bestDistance) {
                bestDistance = d;
                best = team.Get();
            }
        }
        return best;
    }
    TeamManager* NearestOf(const TeamList& teams) const {
        return NearestOf(teams, [](const TeamManager&) { return false; });
    }
    bool GetWudi(const Character* _character) const;
    float GetZZKRAddDamage(const Character* _character) const;
    std::string GetTeamName() const;
    double GetGold() const { return gold; }
    int GetKillNum() const { return killNum; }
    void KillCharacterAddScore() { gold += soldier_glod; }
    void UpOut();
    void OnStay();
    bool IsPlayer() const { return teamType == EnumTeamType::Player; }
    /// Whether its last member has fallen.
    bool IsWipedOut() const { return m_wipedOut; }
    /// "Team" followed by its index, the tag of its object and its members.
    const std::string& Tag() const { return m_tag; }

    // Members.
    void AddCharacter(Character* character, bool changeLevel, bool showFX, bool isResurgence);
    /// The level at which a unit of that kind serves in this team.
    int UnitLevel(CharacterProfession kind) const;
    /// A member has fallen; `_teamManager` is the killer, null for the box edge.
    void RemoveCharacter(Character* character, TeamManager* _teamManager);
    void RemoveCharacter(Character* character);
    void RemoveController(TeamManager* team);
    void Talk(const std::string& talk);

    /// The standing member nearest to `from`, the first listed of those as near; heroes count only `withHero`. The
    /// members' places are measured once a frame and again whenever the members change: every unit that attacks this
    /// team asks, so the search runs over four places at a time.
    Character* NearestMember(Vec3 from, bool withHero);
    /// Tells the team that its member list was changed from outside.
    void MembersChanged() { ++m_membersVersion; }

    // Formation.
    void InitTeamPoint();
    void InitCharacterList();
    Character* GetHero() const;
    void ReListCharacter();

    TeamList AISightTeam;
    UnitList AISightCharacter;
    TeamList AIFleeTeam;
    TeamList AIWarnTeam;
    UnitList AIWarnCharacter;
    TeamList AIMinTeamManger;
    TeamList AIMaxTeamManger;
    Ref<TeamManager> attackTarget;
    Ref<TeamManager> byAttackTarget;
    bool isAttack = false;
    float sightRadius = 0;
    float warnRadius = 0;
    float fleeRadius = 0;
    float attackRadius = 0;
    float lastTime = 0;
    bool isPoison = false;
    Ref<TeamManager> _teammanager;
    float cameraSize = 20;
    float cameraSpeed = 0.2f;
    Ref<Character> heroCharacter;
    UnitList characters;
    UnitList _characters;
    Ref<Character> characterHero;
    UnitList deathCharacters;
    std::string killTeamName;
    EnemyState teamState = EnemyState::Patrol;
    EnumTeamType teamType = EnumTeamType::Team;
    std::unique_ptr<StateMachine> machine;
    Ref<RecruitCharacterTrigger> recruitTrigger;
    Ref<Object> selectTeam;
    CharacterSkill* heroSkill = nullptr;
    std::vector<SkillState> skillList;
    bool isInitEnd = false;
    Ref<NavAgent> m_Agent;
    Ref<FlageImage> canvasFlage;
    Ref<GroundCircle> projector;
    /// The circle's colour per team index, index 1 first.
    std::vector<Color> materials;
    std::string teamName;
    /// The name on its flag, when it has one.
    std::string flagName;
    float iFC = 1;
    bool initEnd = false;
    std::vector<int> allAttackSkill;
    Vec2 controllerPos{0};
    float talkTime = 0;
    int level = 1;
    int teamIndex = 0;
    int herolevel = 1;
    float moveSpeed = 7.2f;
    float moveSpeedUp = 1;
    double gold = 0;
    double base_gold = 0;
    double soldier_glod = 0;
    std::vector<int> sortScores;
    float skillAddLifeP = 0;
    float skillAddDamageP = 0;
    float enterAttackTime = 0;

    // The computer's decision parameters; `AIManager::InitAIData` replaces them. Chances are out of 1000.
    int isAttack1 = 500, isAttack2 = 100;
    float fc1_1 = 2;
    int fc1_2 = 800;
    float fc2_1 = 1.5f;
    int fc2_2 = 600;
    float fc3_1 = 0;
    int fc3_2 = 400;
    int soldierNum_1 = 4, soldierP_1 = 600;
    int soldierNum_2 = 6, soldierP_2 = 400;
    int soldierNum_3 = 8, soldierP_3 = 300;
    int attackP = 500;
    float fleeD_1 = 0.3f;
    int fleeP_1 = 1000;
    float fleeD_2 = 0.5f;
    int fleeP_2 = 600;
    float fleeD_3 = 0.7f;
    int fleeP_3 = 400;
    int AttackSoldierNum_1 = 4;
    float AttackSoldierD_1 = 1.3f, AttackSoldierP_1 = 800;
    int AttackSoldierNum_2 = 7;
    float AttackSoldierD_2 = 1.5f, AttackSoldierP_2 = 400;
    int AttackSoldierNum_3 = 11;
    float AttackSoldierD_3 = 2, AttackSoldierP_3 = 200;
    float fleeAttckFC_1 = 0.3f, fleeAttckP_1 = 200;
    float fleeAttckFC_2 = 0.5f, fleeAttckP_2 = 300;
    float fleeAttckFC_3 = 0.7f, fleeAttckP_3 = 400;
    float fleeAttckFC_4 = 0, fleeAttckP_4 = 500;

    int killNum = 0;
    TeamList attackCharacterTeam;
    UnitList attackCharacters;
    UnitList wudiList;
    UnitList zzkrList;
    float zzkrAddDamage = 0;
    int aiAttackNeedSoldIerNum = 4;
    float aiAttackNeedSoldlerP = 0;
    bool isJiasu = false;
    float capacity = 0;
    Ref<CharacterAlertTrigger> _alertTrigger;
    Ref<Character> _character;
    float _speed = 0;

    // The formation: two grids of points in the space of `pointObjParent`, which moves and turns with the team.
    Ref<Object> pointObjParent;
    /// Local positions by [row][column]: `points` is 21 x 21, `points2` the 20 x 20 grid between its points.
    std::vector<std::vector<Vec3>> points;
    std::vector<std::vector<Vec3>> points2;
    int maxRow = kGridSize;
    int maxCol = kGridSize;
    /// Cell sizes along local x and z.
    float lengthrow = 1.8f;
    float lengthcol = 2;

protected:
    /// Runs the machine's set-up, the formation, the data and the controller.
    void Init();
    void InitData();
    virtual void InitAIData() {}
    /// The radius and circle that follow the member count.
    void SetSize();
    void Scan();
    void CameraUpdate();
    void OnAlive() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    void Wipe(TeamManager* killer);
    void Capture(TeamManager& killer);
    FollowPoint PointAt(const std::vector<std::vector<Vec3>>& grid, int row, int column) const;

    /// A member and where it stood at the start of this frame's first look.
    struct MemberPlace {
        Character* unit;
        Vec3 position;
        bool isHero;
    };
    /// The same places, four side by side. A lane past the last member stands infinitely far away.
    struct alignas(16) FourPlaces {
        static constexpr std::size_t kLanes = 4;
        float x[kLanes], y[kLanes], z[kLanes];
        std::int32_t hero[kLanes];
    };
    void MeasurePlaces();

    std::string m_tag;
    std::vector<MemberPlace> m_places;
    std::vector<FourPlaces> m_fourPlaces;
    int m_placesFrame = -1;
    int m_placesVersion = -1;
    int m_membersVersion = 0;
    /// Its last member has fallen: it kills nothing and captures nothing from now on.
    bool m_wipedOut = false;
    /// Set while a capture adds many members, which are laid out once at its end.
    bool m_deferLayout = false;
};

/// The kill feed's line for a team's `kills`-th wipe-out, or empty from the fifth on.
std::string KillFeedText(int kills, bool byPlayer, const std::string& winner, const std::string& loser);

} // namespace game
