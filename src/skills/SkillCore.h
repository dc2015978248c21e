#pragma once

// The skill runtime. Every skill of a match, whether a hero's, a soldier's or a team's, is a `SkillInstance`: a skill
// id and an ordered list of triggers, each of a registered kind built by name from a table row. Instances are built
// once per match into pools keyed by skill id; a caster takes one, begins it and ticks it once a frame until every
// trigger has completed, and the finished instance goes back to its pool.
//
// A trigger that acts on an area places a pooled effect object and puts a `SkillPhysicsTrigger` on it, which sorts the
// units entering the effect's volume into the caster's side and the others.

#include "battle/SkillHooks.h"
#include "core/Game.h"
#include "core/pool/PoolObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {
class Character;
class TeamManager;
} // namespace game

namespace game::SkillCore {

using UnitList = std::vector<Ref<Character>>;

/// Sorts the team units that enter its object's trigger volume into the caster's own side and the rest.
class SkillPhysicsTrigger : public Component, public TriggerListener {
public:
    static void Describe(Description<SkillPhysicsTrigger>& description);

    void InitTrigger(std::string casterTag);
    /// Stops sorting; those listed stay listed.
    void Remove() { isInit = false; }

    UnitList myTeamList;
    UnitList attackList;
    std::string tag;
    bool isInit = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class ISkillTrigger {
public:
    virtual ~ISkillTrigger() = default;
    virtual void Init(const std::string& args) = 0;
    virtual void Reset() = 0;
    virtual std::shared_ptr<ISkillTrigger> Clone() const = 0;
    /// True once the trigger has completed.
    virtual bool Execute(SkillData& data, float curTime) = 0;
    virtual float GetStartTime() const = 0;
    virtual bool IsExecuted() const = 0;
    virtual const std::string& GetTypeName() const = 0;
    virtual void Start() = 0;
    /// The instance is dropped before its end (its caster was switched off): return what it placed in the world.
    virtual void Abort() = 0;
};

/// The base of every skill. A trigger is shared by the instance that runs it and by the timers and projectiles that it
/// sets going; those hold its run number and do nothing once that run is over.
class AbstractSkillTrigger : public ISkillTrigger, public std::enable_shared_from_this<AbstractSkillTrigger> {
public:
    void Reset() override { m_IsExecuted = false; }
    void Start() override;
    void Abort() override;
    float GetStartTime() const override { return m_StartTime; }
    bool IsExecuted() const override { return m_IsExecuted; }
    const std::string& GetTypeName() const override { return m_TypeName; }

    /// The '|'-separated decimal fields of an argument text; a missing or unreadable field reads as 0.
    static std::vector<float> ParseArgs(const std::string& args, std::size_t count);

    // Effect operations. The four placing ones fetch the pooled object under the display's effects parent, place it
    // once and put a sorting component on it for the caster's tag.
    void AddSkilFXObj(const SkillData& data, const std::string& path);
    void AddSkilFXObj(const SkillData& data, const std::string& path, const Object& trs);
    void AddRemoteSkilFXObj(const SkillData& data, const std::string& path);
    void AddRemoteSkilFXObj2(const SkillData& data, const std::string& path);
    void RemoveSkilFXObj();
    /// An unpooled effect that follows `trs` and goes after `removeTime` seconds of game time.
    static void AddBodyFx(const std::string& path, Object& trs, float removeTime);
    /// A pooled effect at a position, returned to its pool after `seconds`.
    static void PlacePooledFx(const std::string& path, Vec3 position, float seconds);

    float m_LastTime = 0;
    float m_StartTime = 0;
    bool m_IsExecuted = false;
    std::string m_TypeName;
    Ref<PoolObject> poolObj;
    Ref<SkillPhysicsTrigger> physiceTrigger;
    bool m_IsFirst = false;

protected:
    /// Counts the runs of this trigger object; a delayed step compares it with the run that scheduled it.
    int m_Run = 0;
    /// Whether the run that scheduled a delayed step is still going.
    bool IsRun(int run) const { return run == m_Run && !m_IsExecuted; }
    /// Marks completion and returns true.
    bool Complete() { return m_IsExecuted = true; }
    /// The enemies of the effect's volume: listed units whose tag differs from `casterTag`.
    UnitList EnemiesInArea(const std::string& casterTag) const;

private:
    void Place(const SkillData& data, const std::string& path, Vec3 position);
};

/// Gives a skill class its shallow copy.
template <class T>
class SkillTrigger : public AbstractSkillTrigger {
public:
    std::shared_ptr<ISkillTrigger> Clone() const override { return std::make_shared<T>(static_cast<const T&>(*this)); }
};

class BaseSkillTriggerFactory {
public:
    virtual ~BaseSkillTriggerFactory() = default;
    virtual std::shared_ptr<ISkillTrigger> Create() { return nullptr; }
};

template <class T>
class SkillTriggerFactory : public BaseSkillTriggerFactory {
public:
    std::shared_ptr<ISkillTrigger> Create() override { return std::make_shared<T>(); }
};

class SkillTriggerMgr {
public:
    static SkillTriggerMgr& Instance();
    /// The first registration of a name wins.
    void RegisterTriggerFactory(const std::string& name, std::unique_ptr<BaseSkillTriggerFactory> factory);
    BaseSkillTriggerFactory* GetTriggerFactory(const std::string& name) const;
    /// Null for an unknown name; otherwise a new trigger initialised from `args`.
    std::shared_ptr<ISkillTrigger> CreateTrigger(const std::string& typeName, const std::string& args) const;

private:
    std::map<std::string, std::unique_ptr<BaseSkillTriggerFactory>> m_Factories;
};

class SkillInstance : public game::SkillInstance, public std::enable_shared_from_this<SkillInstance> {
public:
    explicit SkillInstance(int skillID) : m_SkillID(skillID) {}
    /// The same id with a shallow copy of each trigger.
    explicit SkillInstance(const SkillInstance& other);

    void Begin(float beginTime) override;
    /// One tick; true when the instance has ended and gone back to its pool.
    bool UpdateTriggers(float time, SkillData& data) override;
    bool CheckEnd();
    void End();
    /// Ends a run early: the triggers return their effects and the instance goes back to its pool.
    void Abort() override;
    void Reset();
    int GetTriggerCount(const std::string& typeName) const;

    bool m_IsUsed = false;
    int m_SkillID = -1;
    float m_SkillBeginTime = 0;
    int m_ExecutedCount = 0;
    std::vector<std::shared_ptr<ISkillTrigger>> m_SkillTriggers;
};

using SkillInstancePtr = std::shared_ptr<SkillInstance>;

class SkillSystem {
public:
    static SkillSystem& Instance();

    /// Registers the thirty trigger kinds.
    bool Init();
    void Reset() { m_SkillInstances.clear(); }
    /// Builds the pools of a match from the team-skill, hero-skill and soldier tables.
    void InitSkill();
    void AddSoldierSkill(int skillID, const std::string& triggerName, const std::string& args);
    void AddSkillInstanceToPool(int skillID, SkillInstancePtr instance);
    /// An idle instance ready to begin, or null when the id has no pool.
    SkillInstancePtr NewSkillInstance(int skillID);
    void RecycleSkillInstance(SkillInstancePtr instance);
    /// Fills pools from a skill script; false for an empty text. Throws on a malformed line.
    bool LoadSkill(const std::string& txt);
    /// Idle instances of an id.
    std::size_t PoolSize(int skillID) const;

    std::map<int, std::vector<SkillInstancePtr>> m_SkillInstances;

private:
    SkillSystem() { Init(); }
    void AddRow(int skillID, const std::string& name, const std::string& args);
};

} // namespace game::SkillCore
