#pragma once

#include "battle/BattleFixture.h"
#include "core/ApplicationManager.h"
#include "core/pool/GameObjectManager.h"
#include "match/MatchHooks.h"
#include "skills/SkillCore.h"
#include "skills/SkillManager.h"

namespace game {

/// Two computer teams facing each other a few steps apart, with the skill pools of a match. Teams are not stepped, so
/// they stand where they were put and their units hold their places; `Step` runs only the engine's frames.
class SkillFixture : public BattleFixture {
public:
    using BattleFixture::AddSoldier;
    using BattleFixture::kFrame;
    static constexpr int kLevel = 120;

    SkillFixture() {
        ApplicationManager::Init(); // The frame timers of the delayed steps.
        MatchHooks::resetSkills();
        MatchHooks::initSkills();
        manager = SkillManager::Instance.Get();
    }

    /// A team whose hero of kind `heroID` + 4 has all three skills unlocked, with `soldiers` Warriors.
    TeamManager& Side(int index, Vec3 position, int heroID = 1, int soldiers = 4) {
        TeamManager& team = MakeTeam(index, position, heroID, kLevel);
        for (int i = 0; i < soldiers; ++i) AddSoldier(team);
        return team;
    }

    void Step(float seconds) {
        for (float time = 0; time < seconds; time += kFrame) World::RunFrame(kFrame);
    }

    /// The team's soldiers, without its hero.
    static std::vector<Character*> Soldiers(const TeamManager& team) {
        std::vector<Character*> units;
        for (const Ref<Character>& unit : team.characters)
            if (unit && !unit->IsHero()) units.push_back(unit.Get());
        return units;
    }

    static float Life(const TeamManager& team) {
        float life = 0;
        for (const Character* unit : Soldiers(team)) life += unit->life;
        return life;
    }

    /// Effect objects in the world that have not gone back to their pool.
    static int EffectsOut() {
        int out = 0;
        for (Object* top : Object::TopLevel())
            for (const PoolObject* object : top->GetAllInChildren<PoolObject>())
                if (object->Owner().IsActive() && !object->Owner().Get<Character>() &&
                    !object->Owner().IsWithin(GameObjectManager::PoolParent()) &&
                    object->Owner().Get<SkillCore::SkillPhysicsTrigger>())
                    ++out;
        return out;
    }

    /// Starts skill `id` on the unit with the context given, as its soldier checks do.
    static void Start(Character& unit, int id, SkillData data) {
        auto instance = SkillCore::SkillSystem::Instance().NewSkillInstance(id);
        ASSERT_TRUE(instance) << id;
        unit.m_SkillData = std::move(data);
        instance->Begin(Time::Now());
        unit.m_CurSkills.push_back(instance);
    }

    SkillManager* manager = nullptr;
};

} // namespace game
