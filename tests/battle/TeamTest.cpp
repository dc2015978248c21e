/*
 * Checks a team as a whole: how its size sets its radii and speed, how often and what it scans,
 * how its states move it, and how it gets its heroes, skills, tags and name. Several tests write
 * fields such as lastTime or the scan lists by hand and then make one call, which separates that
 * step from the rest of the frame. Others use Play, where the result needs the volumes to meet or
 * the team to walk.
 */
#include "battle/BattleFixture.h"
#include "battle/CharacterAttachments.h"
#include "battle/TeamStates.h"
#include "data/profile/UserData.h"
#include "engine/gui/Image.h"
#include "match/FlageImage.h"

namespace game {
namespace {

using enum CharacterProfession;

class Team : public BattleFixture {};

TEST_F(Team, RadiiAndSpeedFollowTheMemberCount) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    const struct {
        int members;
        float radius, speed;
    } cases[] = {{1, 5, 7.1f}, {4, 5, 6.8f}, {5, 5.4f, 6.7f}, {10, 6.2f, 6.2f}, {17, 7, 5.5f}, {30, 7.8f, 5}};
    // The cases have to stay in rising order, as one team grows through all of them and nothing
    // takes members away.
    for (const auto& [members, radius, speed] : cases) {
        Grow(team, members);
        team.TeamUpdate();
        EXPECT_FLOAT_EQ(team.recruitTrigger->GetSize(), radius) << members;
        EXPECT_NEAR(team.GetMoveSpeed(), speed, 1e-5f) << members;
    }
    team.TeamUpdate();
    // The warning and sight radii lie 3 and 6 outside the circle, so thirty members give 10.8 and
    // 13.8.
    EXPECT_FLOAT_EQ(team.warnRadius, 7.8f + 3);
    EXPECT_FLOAT_EQ(team.sightRadius, 7.8f + 6);
}

// A computer team thinks at most every 0.05 s, but its circle follows its size every frame.
TEST_F(Team, AComputerTeamScansAtMostEveryTwentiethOfASecond) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    Play(0.2f);
    Character& unit = MakeUnit(CharacterProfession::Archer, Vec3(0, 0, 9));
    for (int i = 0; i < 4; ++i) AddSoldier(team);
    // Setting lastTime back stands in for waiting. At 0.04 s the scan is skipped, so the unit 9
    // away goes unseen, while the circle already has the 5.4 of five members.
    team.lastTime = Time::Now() - 0.04f;
    team.TeamUpdate();
    EXPECT_TRUE(team.AISightCharacter.empty());
    EXPECT_EQ(team.teamState, EnemyState::Patrol);
    EXPECT_FLOAT_EQ(team.recruitTrigger->GetSize(), 5.4f);
    // Now 0.06 s is past the limit, and the same call both finds the unit and turns patrol into
    // recruiting.
    team.lastTime = Time::Now() - 0.06f;
    team.TeamUpdate();
    EXPECT_THAT(team.AISightCharacter, testing::ElementsAre(&unit));
    EXPECT_EQ(team.teamState, EnemyState::Recruit);
}

TEST_F(Team, HeroKindsAndTeamSkillsComeFromTheSetUp) {
    const struct {
        int heroID;
        CharacterProfession kind;
    } heroes[] = {{0, DW}, {1, DW}, {2, LB}, {5, ZhouYu}, {6, DW}};
    // IDs 0 and 6 fall back to DW, the kind that ID 1 gives.
    int index = 2;
    for (const auto& [heroID, kind] : heroes) {
        EXPECT_EQ(MakeTeam(index, Vec3(0, 0, 8.f * index), heroID).heroCharacter->profession, kind) << heroID;
        ++index;
    }

    Object& object = Instantiate("Battle/Team");
    TeamManager& team = object.Require<TeamManager>();
    // The 0 in the middle of the list yields no skill, so three entries make two skills.
    team.InitTeam(9, 3, "3_0_5");
    ASSERT_EQ(team.skillList.size(), 2u);
    EXPECT_EQ(team.skillList[0].skillType, SkillType::Skill_TL);
    EXPECT_EQ(team.skillList[1].skillType, SkillType::Skill_NNZD);
    // The start time is set back so that 10 s of the cooldown remain: with a CD of 30 it lies 20 s
    // in the past.
    for (const SkillState& skill : team.skillList)
        EXPECT_FLOAT_EQ(Time::Now() - skill.startTime, static_cast<float>(skill.CD) - 10) << "ready in 10 s";
    EXPECT_EQ(team.Owner().Tag(), "Team9");
    // The volumes are objects of their own, so the tag has to be set on each of them as well as on
    // the team's root.
    for (const Collider* volume : team.Owner().GetAllInChildren<Collider>(true))
        EXPECT_EQ(volume->Owner().Tag(), "Team9") << volume->Owner().Name();
    EXPECT_EQ(team.GetTeamName(), "队伍9");
}

TEST_F(Team, ScansSortTeamsByStrengthAndSkipTheEdge) {
    TeamManager& self = MakeTeam(2, Vec3(0));
    TeamManager& weak = MakeTeam(3, Vec3(6, 0, 0));
    TeamManager& strong = MakeTeam(4, Vec3(-6, 0, 0));
    // With their heroes the teams now count four, seven and one, which puts one rival on each side
    // of this team's strength.
    for (int i = 0; i < 3; ++i) AddSoldier(self), AddSoldier(strong), AddSoldier(strong);
    Character& near = MakeUnit(Archer, Vec3(0, 0, 9));
    Character& edge = MakeUnit(Archer, Vec3(0, 0, 48));
    MakeTeam(5, Vec3(0, 0, 44));
    Play(0.4f);
    EXPECT_THAT(self.AIMinTeamManger, testing::ElementsAre(&weak));
    EXPECT_THAT(self.AIMaxTeamManger, testing::ElementsAre(&strong));
    EXPECT_THAT(self.AISightCharacter, testing::Contains(&near));
    EXPECT_THAT(self.AISightCharacter, testing::Not(testing::Contains(&edge))) << "within 3 of the edge";
    EXPECT_EQ(self.GetAttackTeamManager(), &weak);
    weak.Owner().SetPosition(Vec3(0, 0, 48));
    // The team goes into the list by hand, so it is GetAttackTeamManager that has to turn it down,
    // without help from the scan.
    self.AIMinTeamManger = {&weak};
    self.AIMaxTeamManger.clear();
    EXPECT_EQ(self.GetAttackTeamManager(), nullptr) << "a team near the edge is never chosen";
}

TEST_F(Team, TheAttackStateHoldsOrClosesByDistance) {
    const struct {
        float distance;
        bool holds, close;
    } cases[] = {{2, true, true}, {7, false, true}, {8, false, false}};
    int index = 2;
    // With both attack radii at 5, a team 2 away is fought on the spot, one 7 away is fought while
    // still closing in, and one 8 away is only approached.
    for (const auto& [distance, holds, close] : cases) {
        // The pairs stand at z -30, 0 and 30, far enough apart not to disturb one another.
        TeamManager& self = MakeTeam(index, Vec3(0, 0, 15.f * static_cast<float>(index - 4)));
        TeamManager& other = MakeTeam(index + 1, self.Owner().Position() + Vec3(distance, 0, 0));
        index += 2;
        Play(0.1f);
        self.attackRadius = other.attackRadius = 5;
        self.AIWarnTeam = {&other};
        self.ChangeState(EnemyState::Attack);
        self.attackTarget = &other;
        self.OnStay();
        EXPECT_EQ(self.isAttack, close) << distance;
        EXPECT_EQ(self.m_Agent->Destination() == self.Owner().Position(), holds) << distance;
        EXPECT_EQ(other.byAttackTarget, &self);
        const float entered = self.enterAttackTime;
        Play(0.1f);
        self.ChangeState(EnemyState::Attack);
        EXPECT_EQ(self.enterAttackTime, entered) << "no second entry";
        // Leaving the attack undoes both ends of the link, the attacker's target and the target's
        // attacker, so the other team does not go on believing it is under attack.
        self.ChangeState(EnemyState::Flee);
        EXPECT_EQ(self.attackTarget, nullptr);
        EXPECT_FALSE(self.isAttack);
        EXPECT_EQ(other.byAttackTarget, nullptr);
    }
}

TEST_F(Team, PatrolPointsLieInTheBoxAwayFromTheTeam) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    // The cache is indexed by the value of EnemyState, so this cast holds only while Patrol is 0.
    auto& patrol = static_cast<PatrolState&>(*team.machine->m_StateCache.at(0));
    // A draw within 5 of the team gives the zero point, to be drawn again; from the middle of a box of side 100 that
    // is under one draw in a hundred.
    int found = 0;
    for (int i = 0; i < 500; ++i) {
        const Vec3 point = patrol.GetPatrolPos();
        if (point == Vec3(0)) continue;
        ++found;
        EXPECT_GE(point.x, -48.5f);
        EXPECT_LE(point.x, 45.5f);
        EXPECT_GE(point.z, -48.5f);
        EXPECT_LE(point.z, 45.5f);
        EXPECT_GE(Distance(point, team.Owner().Position()), 5);
    }
    // The circle of radius 5 covers about 79 of the box's 10000 square units, so some four empty
    // draws in 500 are expected; the bound allows twenty.
    EXPECT_GE(found, 480);
}

TEST_F(Team, AComputerTeamWalksToANeutralUnitAndRecruitsIt) {
    TeamManager& team = MakeTeam(2, Vec3(0));
    Character& unit = MakeUnit(Knight, Vec3(0, 0, 12));
    Play(0.5f);
    EXPECT_EQ(team.teamState, EnemyState::Recruit);
    // The unit is 12 away and the circle of a lone hero reaches 5, so it can only join if the team
    // walks to it.
    Play(4);
    EXPECT_EQ(unit.Team(), &team);
    EXPECT_EQ(unit.Owner().Tag(), "Team2");
    EXPECT_EQ(team.teamState, EnemyState::Patrol);
}

TEST_F(Team, AttackVolumesReportOnlyOtherTeams) {
    TeamManager& self = MakeTeam(2, Vec3(0));
    TeamManager& other = MakeTeam(3, Vec3(30, 0, 0));
    Character& friendUnit = AddSoldier(self);
    Character& enemy = AddSoldier(other);
    // A neutral unit stands within reach too, and is nobody to fight.
    Character& neutral = MakeUnit(Warrior, Vec3(2, 0, 0));
    Play(0.3f);
    // The other team is brought within reach only now. The frames that follow are needed for the
    // volumes to meet and attackCharacters to fill.
    other.Owner().SetPosition(Vec3(4, 0, 0));
    enemy.Owner().SetPosition(Vec3(3, 0, 0));
    Play(0.1f);
    EXPECT_THAT(self.attackCharacters, testing::Contains(&enemy));
    EXPECT_THAT(self.attackCharacters, testing::Not(testing::Contains(&friendUnit)));
    EXPECT_THAT(self.attackCharacters, testing::Not(testing::Contains(&neutral)));
    EXPECT_THAT(self.GetAttackCharacterTeam(), testing::ElementsAre(&other));
}

/// Hands every team the same flag.
struct FlaggedView : RecordingView {
    FlageImage* Flag(int) override { return flag.Get(); }
    Ref<FlageImage> flag;
};

TEST_F(Team, FlagsNameThePlayerAndTheDrawnOpponentsOrElseTheComputer) {
    FlaggedView flagged;
    Object& flag = Object::Create("flag");
    flag.Add<Image>();
    flagged.flag = &flag.Add<FlageImage>();
    // The view is swapped for this test and put back at the end: flagged is a local, so it must
    // not stay registered once the test returns.
    BattleView::Unregister(&view);
    BattleView::Register(&flagged);
    UserData::Instance().SetUserName("阿斗");
    // Drawn names start at team 2: index 2 takes entry 0 and index 3 entry 1. Index 4 is past the
    // end of the list and gets the computer's name with its own number.
    DataManage::Instance().userName = {"关羽", "张飞"};
    const struct {
        int index;
        const char* name;
    } cases[] = {{1, "阿斗"}, {2, "关羽"}, {3, "张飞"}, {4, "电脑4"}, {5, "电脑5"}};
    for (const auto& [index, name] : cases) EXPECT_EQ(MakeTeam(index, Vec3(0, 0, 9.f * index)).GetTeamName(), name);
    BattleView::Unregister(&flagged);
    BattleView::Register(&view);
}

} // namespace
} // namespace game
