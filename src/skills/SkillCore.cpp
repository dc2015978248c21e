/*
 * Runs skills from pooled instances and supplies the effect and area helpers their triggers share.
 * SkillSystem fills pools from tables or a script, creating triggers by name through the factories
 * in SkillTriggerMgr. A caster takes an instance with NewSkillInstance, calls Begin, then
 * UpdateTriggers until it returns true; End or Abort puts the instance back under its id. An area
 * trigger places an effect whose SkillPhysicsTrigger sorts units as they enter and leave, and
 * reads the result through EnemiesInArea. Pools and factories are shared by the whole program
 * through two singletons.
 */
#include "skills/SkillCore.h"

#include "battle/BattleView.h"
#include "battle/Character.h"
#include "battle/TeamManager.h"
#include "core/RoutineHelper.h"
#include "core/pool/GameObjectManager.h"
#include "data/tables/Tables.h"
#include "engine/base/Strings.h"
#include "engine/scene/Description.h"
#include "skills/HeroSkills.h"
#include "skills/SoldierSkills.h"
#include "skills/TeamSkills.h"

#include <fmt/format.h>
#include <stdexcept>

namespace game::SkillCore {

// The sorting component.

void SkillPhysicsTrigger::Describe(Description<SkillPhysicsTrigger>&) {}

// Enter and exit events are ignored until this has run with a tag that isn't empty, so a unit
// whose enter event came earlier is not listed.
void SkillPhysicsTrigger::InitTrigger(std::string casterTag) {
    tag = std::move(casterTag);
    isInit = true;
}

void SkillPhysicsTrigger::OnTriggerEnter(Collider& other) {
    // Units are recognised by "Team" in their object's tag; anything else that enters is ignored,
    // even if it carries a Character.
    if (tag.empty() || !isInit || other.Owner().Tag().find("Team") == std::string::npos) return;
    Character* unit = other.Owner().Get<Character>();
    if (!unit) return;
    (other.Owner().Tag() == tag ? myTeamList : attackList).emplace_back(unit);
}

void SkillPhysicsTrigger::OnTriggerExit(Collider& other) {
    if (tag.empty() || !isInit || other.Owner().Tag().find("Team") == std::string::npos) return;
    const Character* unit = other.Owner().Get<Character>();
    if (!unit) return;
    // Both lists are searched rather than the one the tag points to, so a unit whose tag changed
    // while it was inside is still removed.
    std::erase_if(myTeamList, [unit](const Ref<Character>& listed) { return listed.Get() == unit; });
    std::erase_if(attackList, [unit](const Ref<Character>& listed) { return listed.Get() == unit; });
}

// The trigger base.

void AbstractSkillTrigger::Start() {
    // Raising the run number makes IsRun false for steps scheduled by an earlier run, even though
    // the trigger object is reused.
    m_IsFirst = true;
    ++m_Run;
}

void AbstractSkillTrigger::Abort() {
    RemoveSkilFXObj();
    // Marking the trigger executed also makes IsRun false, so a delayed step that checks it will
    // not place a new effect after the abort.
    m_IsExecuted = true;
}

std::vector<float> AbstractSkillTrigger::ParseArgs(const std::string& args, std::size_t count) {
    const std::vector<std::string> fields = Split(args, '|');
    // The result has exactly `count` values, so callers may index it without checking. "2|0.5"
    // with a count of 3 gives 2, 0.5 and 0; fields beyond the count are ignored.
    std::vector<float> values(count, 0.f);
    for (std::size_t i = 0; i < count && i < fields.size(); ++i) values[i] = TryParse<float>(fields[i]).value_or(0.f);
    return values;
}

void AbstractSkillTrigger::Place(const SkillData& data, const std::string& path, Vec3 position) {
    BattleView* view = BattleView::Current();
    PoolObject& object = GameObjectManager::GetPoolObject(path, view ? view->FxParent() : nullptr);
    object.Owner().SetPosition(position);
    // Only the latest effect is remembered, so a trigger must call RemoveSkilFXObj before it
    // places another, or it loses its hold on the first.
    poolObj = &object;
    SkillPhysicsTrigger& trigger = object.Owner().Add<SkillPhysicsTrigger>();
    physiceTrigger = &trigger;
    // The context's team decides the side before the caster's own tag does. With neither, the
    // component stays uninitialised and sorts nothing.
    if (TeamManager* team = data.m_TeamManager.Get())
        trigger.InitTrigger(team->Tag());
    else if (Character* caster = data.m_Character.Get())
        trigger.InitTrigger(caster->Owner().Tag());
}

void AbstractSkillTrigger::AddSkilFXObj(const SkillData& data, const std::string& path) {
    // Without a team in the context nothing is placed and poolObj keeps its value, so callers must
    // test it before use.
    if (TeamManager* team = data.m_TeamManager.Get()) Place(data, path, team->Owner().Position());
}

void AbstractSkillTrigger::AddSkilFXObj(const SkillData& data, const std::string& path, const Object& trs) {
    Place(data, path, trs.Position());
}

void AbstractSkillTrigger::AddRemoteSkilFXObj(const SkillData& data, const std::string& path) {
    // The effect starts at the caster's shooting point if it has one, otherwise at the caster's
    // own position.
    if (Character* caster = data.m_Character.Get())
        Place(data, path, caster->shootPosition ? caster->shootPosition->Position() : caster->Owner().Position());
}

void AbstractSkillTrigger::AddRemoteSkilFXObj2(const SkillData& data, const std::string& path) {
    if (Character* caster = data.m_Character.Get()) Place(data, path, caster->Owner().Position());
}

void AbstractSkillTrigger::RemoveSkilFXObj() {
    // The sorter has to come off before the object is pooled: the object is used again, and Place
    // adds a new component each time.
    if (SkillPhysicsTrigger* trigger = physiceTrigger.Get()) {
        trigger->Remove();
        trigger->DestroyComponent();
    }
    // An object already under the pool's parent has been returned by other means, and must not be
    // returned a second time.
    if (PoolObject* object = poolObj.Get(); object && object->Owner().Parent() != &GameObjectManager::PoolParent())
        GameObjectManager::DestroyPoolObject(*object);
    // Clearing the references makes a second call harmless to the object, which by then may be
    // serving another skill.
    poolObj = nullptr;
    physiceTrigger = nullptr;
}

void AbstractSkillTrigger::AddBodyFx(const std::string& path, Object& trs, float removeTime) {
    Object& effect = Instantiate(path, &trs);
    effect.SetLocalPosition(Vec3(0));
    // The unit may fall, or be destroyed, before the effect's time is up.
    RoutineHelper::Instance().Invoke(
        [effect = Ref<Object>(&effect)] {
            if (effect) effect->Destroy();
        },
        removeTime);
}

void AbstractSkillTrigger::PlacePooledFx(const std::string& path, Vec3 position, float seconds) {
    BattleView* view = BattleView::Current();
    PoolObject& object = GameObjectManager::GetPoolObject(path, view ? view->FxParent() : nullptr);
    object.Owner().SetPosition(position);
    // The trigger keeps no reference to this effect, so neither RemoveSkilFXObj nor Abort cuts it
    // short.
    GameObjectManager::DestroyPoolObject(object, seconds);
}

UnitList AbstractSkillTrigger::EnemiesInArea(const std::string& casterTag) const {
    UnitList enemies;
    const SkillPhysicsTrigger* trigger = physiceTrigger.Get();
    if (!trigger || casterTag.empty()) return enemies;
    // The lists were sorted when the units entered; the tag is compared again to leave out a unit
    // that now carries the caster's tag. Returning a new list lets the caller deal damage while
    // exit events change attackList.
    for (const Ref<Character>& unit : trigger->attackList)
        if (unit && unit->Owner().Tag() != casterTag) enemies.push_back(unit);
    return enemies;
}

// The factories.

SkillTriggerMgr& SkillTriggerMgr::Instance() {
    // The object is never deleted, so it stays valid for code that runs while the program shuts
    // down.
    static auto* instance = new SkillTriggerMgr;
    return *instance;
}

void SkillTriggerMgr::RegisterTriggerFactory(const std::string& name,
                                             std::unique_ptr<BaseSkillTriggerFactory> factory) {
    m_Factories.try_emplace(name, std::move(factory));
}

BaseSkillTriggerFactory* SkillTriggerMgr::GetTriggerFactory(const std::string& name) const {
    const auto found = m_Factories.find(name);
    return found == m_Factories.end() ? nullptr : found->second.get();
}

std::shared_ptr<ISkillTrigger> SkillTriggerMgr::CreateTrigger(const std::string& typeName,
                                                              const std::string& args) const {
    BaseSkillTriggerFactory* factory = GetTriggerFactory(typeName);
    std::shared_ptr<ISkillTrigger> trigger = factory ? factory->Create() : nullptr;
    if (trigger) trigger->Init(args);
    return trigger;
}

// Instances.

SkillInstance::SkillInstance(const SkillInstance& other)
    : std::enable_shared_from_this<SkillInstance>(other), m_SkillID(other.m_SkillID) {
    // The clones carry the arguments already parsed, so Init is not run again. Run state of the
    // instance itself, such as m_IsUsed and the executed count, starts from its defaults instead
    // of being copied.
    for (const auto& trigger : other.m_SkillTriggers) m_SkillTriggers.push_back(trigger->Clone());
}

void SkillInstance::Begin(float beginTime) {
    m_IsUsed = true;
    m_SkillBeginTime = beginTime;
    m_ExecutedCount = 0;
    // Start opens a new run and Reset clears the executed mark left by the last one. Without Reset
    // a reused trigger would be skipped in UpdateTriggers and the instance would never end.
    for (const auto& trigger : m_SkillTriggers) trigger->Start();
    for (const auto& trigger : m_SkillTriggers) trigger->Reset();
}

bool SkillInstance::UpdateTriggers(float time, SkillData& data) {
    const std::size_t count = m_SkillTriggers.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Hold the trigger: a skill may end the match, and the pools with it, from inside its step.
        const std::shared_ptr<ISkillTrigger> trigger = m_SkillTriggers[i];
        // Execute stands last because it has effects and may only run once the trigger is due and
        // unfinished. For an instance begun at 10, a trigger with a start time of 0.5 first runs
        // in the first tick at 10.5 or later. A completed trigger is counted once, as IsExecuted
        // then keeps it out.
        if (time - m_SkillBeginTime >= trigger->GetStartTime() && !trigger->IsExecuted() &&
            trigger->Execute(data, time))
            ++m_ExecutedCount;
    }
    return CheckEnd();
}

bool SkillInstance::CheckEnd() {
    // An instance without triggers matches at 0 and ends in its first tick. Once this has returned
    // true the caller must let go until the next Begin: the count still matches, so another tick
    // would pool the instance twice.
    if (m_ExecutedCount != static_cast<int>(m_SkillTriggers.size())) return false;
    End();
    return true;
}

void SkillInstance::End() {
    m_IsUsed = false;
    // shared_from_this requires the instance to be owned by a shared_ptr, so instances must be
    // created with make_shared and not on the stack.
    SkillSystem::Instance().RecycleSkillInstance(shared_from_this());
}

void SkillInstance::Abort() {
    // An instance that has ended is already in its pool; this test keeps a late Abort from adding
    // it again.
    if (!m_IsUsed) return;
    for (const auto& trigger : m_SkillTriggers)
        if (!trigger->IsExecuted()) trigger->Abort();
    End();
}

void SkillInstance::Reset() {
    for (const auto& trigger : m_SkillTriggers) trigger->Reset();
}

int SkillInstance::GetTriggerCount(const std::string& typeName) const {
    return static_cast<int>(std::ranges::count_if(
        m_SkillTriggers, [&typeName](const auto& trigger) { return trigger->GetTypeName() == typeName; }));
}

// The system.

SkillSystem& SkillSystem::Instance() {
    static auto* instance = new SkillSystem;
    return *instance;
}

namespace {

template <class... T>
void RegisterAll(const std::array<const char*, sizeof...(T)>& names) {
    // The comma fold runs from left to right, so the first name goes with the first type, and so
    // on. The array size rejects surplus names, but a missing one would leave a null pointer, so
    // both lists must be kept equal in length and order.
    std::size_t i = 0;
    (SkillTriggerMgr::Instance().RegisterTriggerFactory(names[i++], std::make_unique<SkillTriggerFactory<T>>()), ...);
}

} // namespace

// The names are the keys that table rows and scripts use, so they must match exactly. This runs
// inside the constructor and must not call SkillSystem::Instance(), whose static object is still
// being built.
bool SkillSystem::Init() {
    RegisterAll<Skill_JP, Skill_WJQF, Skill_ZL, Skill_YS, Skill_SSHD, Skill_ZZKR, Skill_NNZD, Skill_TL, Skill_QX,
                Skill_JHHJ>({"Skill_JP", "Skill_WJQF", "Skill_ZL", "Skill_YS", "Skill_SSHD", "Skill_ZZKR", "Skill_NNZD",
                             "Skill_TL", "Skill_QX", "Skill_JHHJ"});
    RegisterAll<Skill_DW_1, Skill_DW_2, Skill_DW_3, Skill_LB_1, Skill_LB_2, Skill_LB_3, Skill_DC_1, Skill_DC_2,
                Skill_DC_3, Skill_ZhaoYun_1, Skill_ZhaoYun_2, Skill_ZhaoYun_3, Skill_ZhouYu_1, Skill_ZhouYu_2,
                Skill_ZhouYu_3>({"Skill_DW_1", "Skill_DW_2", "Skill_DW_3", "Skill_LB_1", "Skill_LB_2", "Skill_LB_3",
                                 "Skill_DC_1", "Skill_DC_2", "Skill_DC_3", "Skill_ZhaoYun_1", "Skill_ZhaoYun_2",
                                 "Skill_ZhaoYun_3", "Skill_ZhouYu_1", "Skill_ZhouYu_2", "Skill_ZhouYu_3"});
    RegisterAll<Skill_xb_1, Skill_xb_2, Skill_xb_3, Skill_xb_4, Skill_xb_5>(
        {"Skill_xb_1", "Skill_xb_2", "Skill_xb_3", "Skill_xb_4", "Skill_xb_5"});
    return true;
}

void SkillSystem::AddRow(int skillID, const std::string& name, const std::string& args) {
    auto instance = std::make_shared<SkillInstance>(skillID);
    // The pool and this function share the instance, so the trigger added afterwards is seen in
    // the pool too. An unknown name leaves an instance without triggers. Two rows with the same id
    // make two instances of one trigger each, not one instance with two.
    AddSkillInstanceToPool(skillID, instance);
    if (auto trigger = SkillTriggerMgr::Instance().CreateTrigger(name, args))
        instance->m_SkillTriggers.push_back(std::move(trigger));
}

// Rows are added to whatever the pools already hold, so Reset must come first when a new match
// builds them again.
void SkillSystem::InitSkill() {
    for (const auto& row : DataConfigSkillInfo::Rows()) {
        if (row.Key() == "A0") continue;
        AddRow(row[ConfigSkillInfoType::SkillID].Int(), row[ConfigSkillInfoType::SkillName].Text(),
               row[ConfigSkillInfoType::SkillStr].Text());
    }
    for (const auto& row : DataHeroSkill::Rows())
        AddRow(row[HeroSkillType::SkillID].Int(), row[HeroSkillType::SkillName].Text(),
               row[HeroSkillType::SkillStr].Text());
    // The soldier skills take their argument from the stage table's damage column, four rows
    // apart: the third skill, 90003, reads row A9.
    const auto damage = [](const char* key) { return DataConfigStage::Row(key)[ConfigStageType::Damage].Text(); };
    AddSoldierSkill(90001, "Skill_xb_1", damage("A1"));
    AddSoldierSkill(90002, "Skill_xb_2", damage("A5"));
    AddSoldierSkill(90003, "Skill_xb_3", damage("A9"));
    AddSoldierSkill(90004, "Skill_xb_4", damage("A13"));
    AddSoldierSkill(90005, "Skill_xb_5", damage("A17"));
}

void SkillSystem::AddSoldierSkill(int skillID, const std::string& triggerName, const std::string& args) {
    AddRow(skillID, triggerName, args);
}

void SkillSystem::AddSkillInstanceToPool(int skillID, SkillInstancePtr instance) {
    m_SkillInstances[skillID].push_back(std::move(instance));
}

SkillInstancePtr SkillSystem::NewSkillInstance(int skillID) {
    const auto found = m_SkillInstances.find(skillID);
    if (found == m_SkillInstances.end() || found->second.empty()) return nullptr;
    std::vector<SkillInstancePtr>& idle = found->second;
    // The last idle instance is never handed out, because it is the pattern for further copies.
    // With one idle, the caller gets a clone and the pool stays at one; when that clone ends the
    // pool holds two, and the next request takes the front one.
    if (idle.size() > 1) {
        SkillInstancePtr first = idle.front();
        idle.erase(idle.begin());
        return first;
    }
    return std::make_shared<SkillInstance>(*idle.front());
}

void SkillSystem::RecycleSkillInstance(SkillInstancePtr instance) {
    // The id is read first because the next call moves the pointer away, and the order in which
    // arguments are evaluated is not fixed.
    const int id = instance->m_SkillID;
    AddSkillInstanceToPool(id, std::move(instance));
}

std::size_t SkillSystem::PoolSize(int skillID) const {
    const auto found = m_SkillInstances.find(skillID);
    return found == m_SkillInstances.end() ? 0 : found->second.size();
}

namespace {

/// The text between the first "(" and the first ")" of a script line.
std::string Bracketed(const std::string& line) {
    const auto start = line.find('(');
    const auto end = line.find(')');
    if (start == std::string::npos || end == std::string::npos)
        throw std::runtime_error(fmt::format("ParseScript Error, start == -1 || end == -1  {0}", line));
    // Empty brackets and a ")" before the "(" both end here. For "skill(101)" the brackets are at
    // 5 and 9, so the three characters from 6, "101", are returned.
    if (end <= start + 1) throw std::runtime_error(fmt::format("ParseScript Error, length <= 1, {0}", line));
    return line.substr(start + 1, end - start - 1);
}

} // namespace

bool SkillSystem::LoadSkill(const std::string& txt) {
    if (txt.empty()) return false;
    SkillInstancePtr current;
    bool inBlock = false;
    for (const std::string& raw : Split(txt, "\n")) {
        const std::string line(Trim(raw));
        if (line.empty() || line.starts_with("//")) continue;
        // The test is case-sensitive, which keeps a header such as "skill(101)" apart from a
        // trigger line such as "Skill_DW_2(5|0.5)". The instance is pooled at its header, so it
        // remains there if a later line throws.
        if (line.starts_with("skill")) {
            current = std::make_shared<SkillInstance>(Parse<int>(Bracketed(line)));
            AddSkillInstanceToPool(current->m_SkillID, current);
        } else if (line.starts_with("{")) {
            inBlock = true;
        } else if (line.starts_with("}")) {
            inBlock = false;
        } else if (inBlock && current) {
            std::string args = Bracketed(line);
            std::erase_if(args, [](char c) { return c == ' ' || c == '\t'; });
            // The name is everything before the bracket, unchanged, so a space in front of "("
            // becomes part of it and the lookup fails. Unlike a table row, a script line with an
            // unknown name throws.
            const std::string name = line.substr(0, line.find('('));
            auto trigger = SkillTriggerMgr::Instance().CreateTrigger(name, args);
            if (!trigger) throw std::runtime_error(fmt::format("create trigger failed,type = {0}", name));
            current->m_SkillTriggers.push_back(std::move(trigger));
        }
    }
    return true;
}

} // namespace game::SkillCore
