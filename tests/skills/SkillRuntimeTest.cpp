// The skill runtime: registration, pools, instances, scripts, and the units' side of casting.

#include "engine/anim/Animator.h"
#include "engine/scene/Time.h"
#include "skills/HeroSkills.h"
#include "skills/SkillFixture.h"
#include "skills/SoldierSkills.h"
#include "skills/TeamSkills.h"

namespace game {
namespace {

using namespace SkillCore;
using enum CharacterProfession;

// Checks the skill runtime from its parts up to whole casts. Factories create triggers by name,
// table rows and scripts bundle triggers into pooled instances, and a running instance sits in a
// unit's or the manager's m_CurSkills, ticking each frame until its triggers complete. The order
// is NewSkillInstance, Begin with the current time, then UpdateTriggers until it returns true,
// which puts the instance back in its pool. Pools and factories are singletons, so the fixture
// runs the reset and set-up hooks before each test. Skills made up here take numbers such as 7000
// and 8000, apart from the table rows used.
class SkillRuntime : public SkillFixture {};

/// A trigger that completes after a given number of ticks.
class Counting : public SkillTrigger<Counting> {
public:
    // The argument is cut to a whole number. A missing or unreadable one reads as 0, and the
    // trigger then completes on its first tick, since 1 >= 0.
    void Init(const std::string& args) override { ticks = static_cast<int>(ParseArgs(args, 1)[0]); }
    // Complete is reached only once the count is. With Counting(2), the first tick gives 1 >= 2
    // and returns false, and the second gives 2 >= 2 and completes.
    bool Execute(SkillData&, float) override { return ++done >= ticks && Complete(); }
    // Pooled triggers are used again, so the count has to go back to zero: a Counting(2) left at 2
    // would complete on the first tick of its next run. The argument in ticks belongs to the skill
    // and stays.
    void Reset() override {
        AbstractSkillTrigger::Reset();
        done = 0;
    }
    int ticks = 0, done = 0;
};

// The fixture's set-up has already registered Skill_JP, so the Counting factory offered under that
// name must be dropped; had it replaced the first, the cast would give null. An unknown name and
// the base factory both yield null instead of throwing.
TEST_F(SkillRuntime, TheFirstRegistrationOfANameWins) {
    SkillTriggerMgr& triggers = SkillTriggerMgr::Instance();
    triggers.RegisterTriggerFactory("Skill_JP", std::make_unique<SkillTriggerFactory<Counting>>());
    EXPECT_TRUE(std::dynamic_pointer_cast<SkillCore::Skill_JP>(triggers.CreateTrigger("Skill_JP", "0.5|4")));
    EXPECT_FALSE(triggers.CreateTrigger("Skill_Nothing", "1"));
    EXPECT_FALSE(BaseSkillTriggerFactory().Create());
}

// ParseArgs returns exactly as many values as asked for: short input is padded with zeros and
// extra pieces are dropped, so "1|2|3" read for two gives 1 and 2. A bad piece keeps its place, so
// in "x|2.5" the 2.5 is still the second value. Comparing whole vectors checks the length too.
TEST_F(SkillRuntime, ArgumentsReadAsZeroWhereMissingOrBad) {
    const struct {
        const char* text;
        std::vector<float> values;
    } cases[] = {{"5", {5, 0}}, {"x|2.5", {0, 2.5f}}, {"", {0, 0}}, {"1|2|3", {1, 2}}, {"-0.5|4", {-0.5f, 4}}};
    for (const auto& [text, values] : cases) EXPECT_EQ(AbstractSkillTrigger::ParseArgs(text, 2), values) << text;
}

TEST_F(SkillRuntime, EveryRowPoolsOneInstanceAndNoneSkillHasNone) {
    SkillSystem& system = SkillSystem::Instance();
    for (const int id : {101, 105, 109, 1000, 3001, 5002, 90001, 90005}) EXPECT_EQ(system.PoolSize(id), 1u) << id;
    EXPECT_FALSE(system.NewSkillInstance(100)) << "the empty slot's row makes no instance";
    // Reset empties the pools, and a request for an id without one gives null, so callers have to
    // check what they get.
    system.Reset();
    EXPECT_FALSE(system.NewSkillInstance(101));
}

// Loading leaves one idle instance. While only one is idle it is kept as the pattern and a copy is
// handed out, so three requests leave the pool at 1. The three copies end on their second tick and
// come back, 1 + 3 = 4. The next request finds more than one idle and takes one out without
// copying, leaving 3.
TEST_F(SkillRuntime, APoolHandsOutCopiesAndGrowsToOneMoreThanTheMostInUse) {
    SkillSystem& system = SkillSystem::Instance();
    SkillTriggerMgr::Instance().RegisterTriggerFactory("Counting", std::make_unique<SkillTriggerFactory<Counting>>());
    ASSERT_TRUE(system.LoadSkill("// a test skill\nskill(7000)\n{\n  Counting( 2 )\n}\n"));
    std::vector<SkillInstancePtr> running;
    for (int i = 0; i < 3; ++i) running.push_back(system.NewSkillInstance(7000));
    EXPECT_EQ(system.PoolSize(7000), 1u);
    EXPECT_NE(running[0]->m_SkillTriggers[0], running[1]->m_SkillTriggers[0]) << "each copy has its own trigger";
    SkillData data;
    for (const auto& instance : running) instance->Begin(Time::Now());
    for (const auto& instance : running) EXPECT_FALSE(instance->UpdateTriggers(Time::Now(), data));
    for (const auto& instance : running) EXPECT_TRUE(instance->UpdateTriggers(Time::Now(), data));
    EXPECT_EQ(system.PoolSize(7000), 4u);
    // With more than one idle, the first is handed out itself, and it starts afresh.
    const SkillInstancePtr again = system.NewSkillInstance(7000);
    EXPECT_EQ(system.PoolSize(7000), 3u);
    again->Begin(Time::Now());
    EXPECT_FALSE(again->UpdateTriggers(Time::Now(), data));
}

TEST_F(SkillRuntime, AnInstanceWithoutTriggersEndsOnItsFirstTick) {
    SkillSystem& system = SkillSystem::Instance();
    // Unlike LoadSkill, which throws on an unknown trigger name, AddSoldierSkill still makes an
    // instance, only without triggers. It must end at once, or it would stay in its owner's list
    // for good.
    system.AddSoldierSkill(7001, "Skill_Unknown", "1");
    const SkillInstancePtr instance = system.NewSkillInstance(7001);
    ASSERT_TRUE(instance);
    instance->Begin(Time::Now());
    EXPECT_TRUE(instance->m_IsUsed);
    SkillData data;
    EXPECT_TRUE(instance->UpdateTriggers(Time::Now(), data));
    EXPECT_FALSE(instance->m_IsUsed);
    // The kept pattern and the copy that has just come back.
    EXPECT_EQ(system.PoolSize(7001), 2u);
}

// Empty text is merely refused with false, while a broken script throws. The messages are compared
// letter for letter, so rewording one in the parser breaks this test.
TEST_F(SkillRuntime, MalformedScriptsSayWhichLine) {
    SkillSystem& system = SkillSystem::Instance();
    EXPECT_FALSE(system.LoadSkill(""));
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"skill 5", "ParseScript Error, start == -1 || end == -1  skill 5"},
        {"skill()", "ParseScript Error, length <= 1, skill()"},
        {"skill(5)\n{\nSkill_Nope(1)\n}", "create trigger failed,type = Skill_Nope"},
    };
    for (const auto& [script, message] : cases) {
        try {
            system.LoadSkill(script);
            // Reached only when LoadSkill did not throw.
            ADD_FAILURE() << script;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST_F(SkillRuntime, AnAreaSortsTheCastersSideFromTheOthersAndStopsWhenRemoved) {
    TeamManager& own = Side(2, Vec3(0), 1, 2);
    TeamManager& enemy = Side(3, Vec3(0, 0, 2), 1, 2);
    Character& neutral = MakeUnit(Warrior, Vec3(1, 0, 0));
    SkillData data;
    data.m_TeamManager = &own;
    SkillCore::Skill_QX area;
    area.AddSkilFXObj(data, "FX/Skill/vfx_quanxiang");
    // The area learns who stands in it as the frame runs; before that its lists cannot be relied
    // on.
    Step(kFrame);
    SkillPhysicsTrigger& sorter = *area.physiceTrigger;
    EXPECT_EQ(sorter.myTeamList.size(), own.characters.size());
    EXPECT_EQ(sorter.attackList.size(), enemy.characters.size());
    EXPECT_EQ(std::ranges::count(sorter.attackList, &neutral, &Ref<Character>::Get), 0) << "neutral units are no side";
    sorter.Remove();
    // Joins the caster's team after the sorter was removed, so that turning up in myTeamList would
    // mean it still listens.
    Character& late = AddSoldier(own);
    Step(kFrame);
    EXPECT_EQ(std::ranges::count(sorter.myTeamList, &late, &Ref<Character>::Get), 0);
    area.RemoveSkilFXObj();
    EXPECT_FALSE(area.poolObj);
    EXPECT_EQ(EffectsOut(), 0);
}

// The angle is the whole arc, centred on the hero's forward, which is +z here. A unit at (2, 0, 0)
// stands 90 degrees to the side: an arc of 90 reaches 45 each way and misses it, one of 180
// reaches exactly 90 and hits. A unit straight behind needs 360, and at a distance of 5 even that
// misses, because the reach is 4. The enemy team itself stands at (20, 0, 20), out of the way.
TEST_F(SkillRuntime, SweepsReachByTheirArc) {
    TeamManager& own = Side(2, Vec3(0), 1, 0);
    TeamManager& enemy = Side(3, Vec3(20, 0, 20), 1, 0);
    Character& hero = *own.heroCharacter;
    const struct {
        Vec3 at;
        float angle;
        bool hit;
    } cases[] = {
        {{0, 0, -2}, 360, true}, {{0, 0, -2}, 180, false}, {{0, 0, 2}, 90, true},
        {{2, 0, 0}, 90, false},  {{2, 0, 0}, 180, true},   {{0, 0, 5}, 360, false},
    };
    for (const auto& [at, angle, hit] : cases) {
        Character& unit = AddSoldier(enemy);
        hero.Owner().SetPosition(Vec3(0));
        hero.Owner().SetRotation(kNoRotation);
        unit.Owner().SetPosition(at);
        Step(0); // The colliders are measured where they now stand.
        const float before = unit.life;
        OnGetEnemy(hero, 4, angle, 0);
        EXPECT_EQ(unit.life < before, hit) << at.x << " " << at.z << " at " << angle;
        // Each case has a unit of its own; the used one is switched off and taken off the team's
        // list, so that it plays no part in the next sweep.
        unit.Owner().SetActive(false);
        enemy.RemoveCharacter(&unit);
    }
}

// The rows sit on and around the unlock levels: the active skill comes with grade 1, the buff with
// grade 2 and the passive with grade 3, and a level of 400 still gives grade 3. The skill ids are
// filled in at every level, so whether a skill is unlocked shows in the slot pointer, not in the
// id.
TEST_F(SkillRuntime, AHeroGetsItsUnlockedSkillsAndItsTeamTheActiveOne) {
    const struct {
        int level;
        int grade;
        bool active, passive;
        float lifeBonus;
    } cases[] = {{39, 0, false, false, 0},
                 {40, 1, true, false, 0},
                 {80, 2, true, false, 0.15f},
                 {159, 3, true, true, 0.15f},
                 {400, 3, true, true, 0.15f}};
    int index = 2;
    for (const auto& [level, grade, active, passive, lifeBonus] : cases) {
        TeamManager& team = MakeTeam(index++, Vec3(0), 1, level);
        Character& hero = *team.heroCharacter;
        EXPECT_EQ(hero.HeroGrade(), grade) << level;
        EXPECT_EQ(hero.skillID, 1000);
        EXPECT_EQ(hero.passiveSkillID, 1002);
        EXPECT_EQ(hero.GetHeroSkill() != nullptr, active) << level;
        EXPECT_EQ(hero.GetPassiveSkill() != nullptr, passive) << level;
        EXPECT_EQ(team.heroSkill, hero.GetHeroSkill());
        Step(kFrame);
        EXPECT_FLOAT_EQ(team.skillAddLifeP, lifeBonus) << "the buff is cast at set-up once unlocked";
    }
}

TEST_F(SkillRuntime, ACooldownCountsDownToZeroAndACastRestartsIt) {
    TeamManager& team = Side(2, Vec3(0), 1, 2);
    Character& hero = *team.heroCharacter;
    CharacterSkill& slot = *hero.GetHeroSkill();
    EXPECT_FLOAT_EQ(slot.GetCD(), 15) << "counted from the set-up";
    // One second more than the cooldown, so that a count running on below zero would show as about
    // -1.
    Step(16);
    EXPECT_EQ(slot.GetCD(), 0);
    hero.UseSkill(1000);
    EXPECT_FLOAT_EQ(slot.GetCD(), 15);
    EXPECT_FALSE(hero.IsCanUseSkill());
    // UseSkill itself has to refuse, since nothing here asks IsCanUseSkill first.
    hero.UseSkill(1000);
    EXPECT_EQ(hero.m_CurSkills.size(), 1u) << "no second cast while one runs";
}

TEST_F(SkillRuntime, OneFinishedInstanceEndsTheWalkOfTheFrame) {
    SkillTriggerMgr::Instance().RegisterTriggerFactory("Counting", std::make_unique<SkillTriggerFactory<Counting>>());
    SkillSystem::Instance().LoadSkill("skill(7002)\n{\nCounting(1)\n}\nskill(7003)\n{\nCounting(3)\n}");
    TeamManager& team = Side(2, Vec3(0), 1, 1);
    Character& unit = *Soldiers(team).front();
    Start(unit, 7002, {});
    Start(unit, 7003, {});
    auto second = std::static_pointer_cast<SkillCore::SkillInstance>(unit.m_CurSkills[1]);
    auto& counting = static_cast<Counting&>(*second->m_SkillTriggers[0]);
    // Called directly so that exactly one walk takes place. The first instance ends on this tick
    // and the walk stops there; a walk that went on would leave the second at 1 and shift the
    // timing of units with several skills running.
    unit.UpSkill();
    EXPECT_EQ(unit.m_CurSkills.size(), 1u);
    EXPECT_EQ(counting.done, 0) << "not ticked in the frame in which the first ended";
}

TEST_F(SkillRuntime, AFallenUnitsSkillsEndAndTakeBackTheirEffects) {
    TeamManager& own = Side(2, Vec3(0), 5, 0);
    Character& hero = *own.heroCharacter;
    // Lets the buff cast at set-up end first, because a hero does not start a skill while another
    // one runs.
    Step(kFrame);
    hero.UseSkill(5000);
    Step(0.5f);
    ASSERT_EQ(EffectsOut(), 1);
    const std::size_t idle = SkillSystem::Instance().PoolSize(5000);
    // No frame runs between this and the checks below, so switching the unit off must itself end
    // the skill, take back the effect and return the instance to its pool.
    hero.Owner().SetActive(false);
    EXPECT_TRUE(hero.m_CurSkills.empty());
    EXPECT_EQ(EffectsOut(), 0);
    EXPECT_EQ(SkillSystem::Instance().PoolSize(5000), idle + 1);
    hero.Owner().SetActive(true);
    Step(1);
    EXPECT_EQ(EffectsOut(), 0) << "nothing comes back when it rises";
}

// At half speed, 0.5 s of frames is 0.25 s of game time and the 0.3 s effect is still there; a
// removal on real time would have taken it by then. Another 0.2 s brings game time to 0.35 s and
// it is gone. The effect is a child of its unit, so it shows as one more child than were counted
// beforehand.
TEST_F(SkillRuntime, ABodyEffectFollowsItsUnitForItsTimeOfGameTime) {
    TeamManager& own = Side(2, Vec3(0), 1, 2);
    Character& carrier = *Soldiers(own).front();
    Character& doomed = *Soldiers(own).back();
    const std::size_t parts = carrier.Owner().Children().size();
    const auto effectOn = [&](const Character& unit) { return unit.Owner().Children().size() > parts; };
    Time::SetScale(0.5f);
    SkillCore::AbstractSkillTrigger::AddBodyFx("FX/Skill/vfx_tujin", carrier.Owner(), 0.3f);
    SkillCore::AbstractSkillTrigger::AddBodyFx("FX/Skill/vfx_tujin", doomed.Owner(), 0.3f);
    Step(0.5f);
    EXPECT_TRUE(effectOn(carrier)) << "0.25 s of game time";
    // A unit that goes before its effect's time is up takes the effect with it, and the removal finds nothing.
    doomed.Owner().Destroy();
    Step(0.2f);
    EXPECT_FALSE(effectOn(carrier));
}

TEST_F(SkillRuntime, ASoldierCheckWithoutAnInstanceLeavesTheNormalAttack) {
    TeamManager& team = Side(2, Vec3(0), 1, 0);
    Character& archer = AddSoldier(team, Archer);
    archer.iStage = 5;
    archer.hjProbability = 1; // A sure draw, kept in the cache.
    archer.hjUnLockSkillStage = 1;
    SkillSystem::Instance().Reset();
    EXPECT_FALSE(archer.Skill_HJ());
    EXPECT_TRUE(archer.m_CurSkills.empty());
    // Only the pools change between the refusal and the success; stage and draw stay as they were.
    // That shows the missing instance caused the refusal.
    SkillSystem::Instance().InitSkill();
    EXPECT_TRUE(archer.Skill_HJ());
    EXPECT_TRUE(archer.Skill_HJ()) << "attack skills start even while another runs";
    EXPECT_EQ(archer.m_CurSkills.size(), 2u);
}

TEST_F(SkillRuntime, ABurnStopsOnceItsTargetHasRisenInAnotherTeam) {
    TeamManager& own = Side(2, Vec3(0), 1, 0);
    TeamManager& enemy = Side(3, Vec3(0, 0, 3), 1, 2);
    TeamManager& third = Side(4, Vec3(0, 0, -20), 1, 0);
    Character& archer = AddSoldier(own, Archer);
    // Captured by the shooter's team, or by a third one: either way the burn is over.
    for (TeamManager* winner : {&own, &third}) {
        Character& target = *Soldiers(enemy).front();
        // Stage 0 is below that of the reflect, so the burn is sure to land.
        target.iStage = 0;
        SkillData data;
        data.m_Character = &archer;
        data.m_TeamManager = &own;
        data.m_CurrentTarget = &target;
        Start(archer, 90002, data);
        // Past the burn at 1 s and short of the one at 2 s. The target changes teams in between,
        // and the 2 s stepped afterwards cover both the second burn and the end of the skill.
        Step(1.2f);
        const float burnt = target.life;
        ASSERT_LT(burnt, target.maxLife);
        // Also leaves the other Warrior at the front of the list for the second round.
        enemy.RemoveCharacter(&target);
        winner->AddCharacter(&target, false, false, false);
        Step(2);
        EXPECT_FLOAT_EQ(target.life, burnt) << winner->Tag();
        EXPECT_TRUE(archer.m_CurSkills.empty()) << "it still ends 3 s after the landing";
    }
}

TEST_F(SkillRuntime, AFireballWithoutItsTargetEndsWithoutSlowing) {
    TeamManager& own = Side(2, Vec3(0), 1, 0);
    TeamManager& enemy = Side(3, Vec3(0, 0, 30), 1, 1);
    Character& mage = AddSoldier(own, Mage);
    Character& target = *Soldiers(enemy).front();
    SkillData data;
    data.m_Character = &mage;
    data.m_TeamManager = &own;
    data.m_CurrentTarget = &target;
    Start(mage, 90004, data);
    Step(kFrame);
    // The run still holds this unit as its target, so it has to notice the loss and finish;
    // otherwise it would stay in m_CurSkills. The reference must not be used after this.
    target.Owner().Destroy();
    Step(0.2f);
    EXPECT_TRUE(mage.m_CurSkills.empty());
}

TEST_F(SkillRuntime, TheThunderboltSparesTheEndsOfTheListAndHitsNothingWhenAllAreDown) {
    TeamManager& own = Side(2, Vec3(0), 1, 0);
    TeamManager& enemy = Side(3, Vec3(0, 0, 3), 1, 1);
    own.attackTarget = &enemy;
    Character& second = *enemy.characters.at(1);
    SkillManager::Instance->UseSkill(SkillType::Skill_TL, own);
    Step(kFrame);
    EXPECT_TRUE(second.isDeath) << "of two members, always the second";
    // Setting the flag by hand leaves the units in the list, so the cast meets a team that has
    // members but none standing. The run must end all the same.
    for (const Ref<Character>& unit : enemy.characters) unit->isDeath = true;
    SkillManager::Instance->UseSkill(SkillType::Skill_TL, own);
    Step(kFrame);
    EXPECT_TRUE(enemy.characters.empty());
    EXPECT_EQ(manager->Running(), 0u);
}

} // namespace
} // namespace game

namespace game {
namespace {

/// Team skills with arguments of their own, cast by team 2 at team 3 standing a few steps ahead.
class SkillTiming : public SkillFixture {
public:
    // The base constructor has filled the skill pools by now, which the heroes need for the buff
    // they cast at set-up. The frame lets those buffs finish before a test starts timing.
    SkillTiming() : own(Side(2, Vec3(0))), enemy(Side(3, Vec3(0, 0, 3))) {
        own.attackTarget = &enemy;
        Step(kFrame);
    }

    /// Loads trigger `name` with `args` as skill 8000, and returns a new run of it.
    static SkillCore::SkillInstancePtr Scripted(const std::string& name, const std::string& args) {
        // Doubled braces are fmt's way of writing a single one: Skill_JP with "0.5|0" becomes a
        // block skill(8000) holding Skill_JP(0.5|0). Each call loads the skill again, so a second
        // run of the same one is taken from NewSkillInstance directly.
        SkillCore::SkillSystem::Instance().LoadSkill(fmt::format("skill(8000)\n{{\n{}({})\n}}", name, args));
        return SkillCore::SkillSystem::Instance().NewSkillInstance(8000);
    }

    /// Starts the run as a team skill of team 2.
    void Start(const SkillCore::SkillInstancePtr& instance) {
        instance->Begin(Time::Now());
        SkillData data;
        data.m_TeamManager = &own;
        // Goes straight into the manager's list, past UseSkill, because that starts a skill by its
        // type and could not run one with arguments of its own. New runs are added at the back,
        // which the test of the tick order relies on.
        manager->m_CurSkills.emplace_back(instance, data);
    }

    void UseScripted(const std::string& name, const std::string& args) { Start(Scripted(name, args)); }

    TeamManager& own;
    TeamManager& enemy;
};

// The bonus is added on the first tick and the end is looked at only on a later one, so even a
// duration of 0 gives a frame at 1.5 before the speed is back at 1.
TEST_F(SkillTiming, ASpeedUpOfNoDurationIsTakenBackOneRunLater) {
    UseScripted("Skill_JP", "0.5|0");
    Step(kFrame);
    EXPECT_FLOAT_EQ(own.moveSpeedUp, 1.5f);
    Step(kFrame);
    EXPECT_FLOAT_EQ(own.moveSpeedUp, 1);
    EXPECT_EQ(manager->Running(), 0u);
}

TEST_F(SkillTiming, TeamSkillsTickInTheOrderTheyStarted) {
    // Two runs of a skill that ends on its second tick; only one ends in a frame, and it must be the one started
    // first even where it lies at the higher address, or the same seed plays differently from run to run.
    auto first = Scripted("Skill_JP", "0.5|0");
    auto second = SkillCore::SkillSystem::Instance().NewSkillInstance(8000);
    if (first.get() < second.get()) std::swap(first, second);
    Start(first);
    Start(second);
    Step(kFrame);
    Step(kFrame);
    ASSERT_EQ(manager->Running(), 1u);
    // The first after front() is the pair's instance, not the local variable of that name.
    EXPECT_EQ(manager->m_CurSkills.front().first, second);
}

TEST_F(SkillTiming, AHealWhoseIntervalOutlastsItHealsNobody) {
    Character& unit = *Soldiers(own).front();
    unit.life = unit.maxLife / 2;
    // A share of 0.1, a length of 1 s and an interval of 2 s. The first heal falls due one
    // interval after the start, at 2 s, when the skill has already ended. Half life leaves room
    // for a heal to show, as 0.6 of the maximum.
    UseScripted("Skill_ZL", "0.1|1|2");
    Step(1.2f);
    EXPECT_FLOAT_EQ(unit.life, unit.maxLife / 2);
    EXPECT_EQ(manager->Running(), 0u);
}

TEST_F(SkillTiming, AMeteorStrikesOnlyThoseAlreadyUnderIt) {
    UseScripted("Skill_YS", "0.4|1");
    Step(1.1f);
    Character& late = AddSoldier(enemy);
    // A reflect could hide a strike, so the newcomer is put below the stage for it; its full life
    // then means that it was not hit.
    late.iStage = 0;
    Step(1);
    EXPECT_FLOAT_EQ(late.life, late.maxLife);
    EXPECT_FALSE(late.isVertigo);
}

TEST_F(SkillTiming, FlyingPetalsOfNoDurationHitNothing) {
    TeamManager& diaochan = Side(4, Vec3(0, 0, 0.5f), 3, 0);
    Character& hero = *diaochan.heroCharacter;
    diaochan.attackTarget = &enemy;
    hero.Owner().LookAt(enemy.Owner().Position());
    SkillCore::SkillSystem::Instance().LoadSkill("skill(8001)\n{\nSkill_DC_3(0.4|0)\n}");
    const float before = Life(enemy);
    // As above, the buff from set-up has to end before the hero can start another skill.
    Step(kFrame);
    hero.UseSkill(8001);
    Step(1.2f);
    EXPECT_FLOAT_EQ(Life(enemy), before);
    EXPECT_TRUE(hero.m_CurSkills.empty());
    EXPECT_EQ(EffectsOut(), 0);
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(SkillRuntime, EveryHeroPlaysItsTwoSkillMovesAndGoesBackToItsLoop) {
    for (int heroID = 1; heroID <= 5; ++heroID) {
        // Teams 2 to 6, ten apart along x and without soldiers, so that the heroes do not crowd
        // each other.
        TeamManager& team = Side(heroID + 1, Vec3(static_cast<float>(heroID) * 10, 0, 0), heroID, 0);
        Character& hero = *team.heroCharacter;
        Step(kFrame);
        for (const char* move : {"skill_1", "skill_2"}) {
            ASSERT_TRUE(hero.m_Animators->HasState(move)) << heroID << " " << move;
            hero.SkillAttack(move, 0.5f);
            Step(2 * kFrame);
            EXPECT_EQ(hero.m_Animators->State(), move) << heroID;
            Step(1.5f);
            const std::string_view after = hero.m_Animators->State();
            // Either loop will do, since which one follows depends on whether the hero is walking;
            // what matters is that the animator does not stay in the move.
            EXPECT_TRUE(after == "idle" || after == "run") << heroID << " after " << move << ": " << after;
        }
    }
}

} // namespace
} // namespace game
