// Whole matches at level 80 with every skill in play: the bot presses its buttons, the computer teams fire theirs and
// the heroes and soldiers cast their own.

#include "app/Launch.h"
#include "core/ApplicationManager.h"
#include "core/audio/AudioPlayManager.h"
#include "core/pool/GameObjectManager.h"
#include "data/DataManage.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "match/GameManager.h"
#include "playtest/Autoplay.h"
#include "playtest/Profiles.h"
#include "skills/SkillCore.h"
#include "skills/SkillManager.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

constexpr float kFrame = 1.f / 30;
constexpr int kSeeds = 20;
constexpr int kTeamSkills = 9;

class LongSkillMatches : public testing::Test {
protected:
    LongSkillMatches() {
        InstallGame();
        PrepareProfile("finished");
        PrepareLevel(80);
        ApplicationManager::Init();
        UIManager::Init();
        AudioPlayManager::Init();
    }
    ~LongSkillMatches() override { World::Clear(); }

    /// Skill effects placed in the world and not yet back in their pool.
    static int EffectsOut() {
        int out = 0;
        for (Object* top : Object::TopLevel())
            for (const SkillCore::SkillPhysicsTrigger* trigger :
                 top->GetAllInChildren<SkillCore::SkillPhysicsTrigger>())
                out += trigger->Owner().IsActive() && !trigger->Owner().IsWithin(GameObjectManager::PoolParent());
        return out;
    }

    /// Plays a match with three team skills and a hero that change with the seed; returns the ids that were cast.
    std::set<int> Play(int seed) {
        Random::Seed(static_cast<std::uint64_t>(seed));
        UserData& user = UserData::Instance();
        for (int slot = 0; slot < 3; ++slot) user.SetSkillByPos(slot, 1 + (seed + 3 * slot) % kTeamSkills);
        user.SetSelectHero(kHeroKinds[static_cast<std::size_t>(seed) % kHeroKinds.size()]);
        DataManage::Instance().isGameOver = false;
        Scenes::LoadNow("GameScene");
        playtest::SetAutoplay(true);
        for (float t = 0; t < 200 && !(GameManager::Instance && GameManager::Instance->isOpen); t += kFrame)
            World::RunFrame(kFrame);
        EXPECT_TRUE(GameManager::Instance && GameManager::Instance->isOpen) << "seed " << seed;
        // Every skill still running at the end runs out within ten seconds.
        for (float t = 0; t < 10; t += kFrame) World::RunFrame(kFrame);
        EXPECT_EQ(EffectsOut(), 0) << "seed " << seed;
        // A pool hands out a copy while it holds one instance, so a skill that was cast has more than one.
        std::set<int> cast;
        for (const auto& [id, idle] : SkillCore::SkillSystem::Instance().m_SkillInstances)
            if (idle.size() > 1) cast.insert(id);
        return cast;
    }
};

TEST_F(LongSkillMatches, EverySkillWorksInRealMatchesAndLeavesNothingBehind) {
    std::set<int> cast;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        cast.merge(Play(seed));
        ASSERT_FALSE(HasFailure()) << "seed " << seed;
    }
    std::set<int> all;
    for (const auto& row : DataConfigSkillInfo::Rows())
        if (row.Key() != "A0") all.insert(row[ConfigSkillInfoType::SkillID].Int());
    for (const auto& row : DataHeroSkill::Rows()) all.insert(row[HeroSkillType::SkillID].Int());
    for (const int id : {90001, 90002, 90003, 90004, 90005}) all.insert(id);
    std::vector<int> never;
    std::ranges::set_difference(all, cast, std::back_inserter(never));
    EXPECT_TRUE(never.empty()) << "never cast: " << fmt::format("{}", fmt::join(never, " "));
}

} // namespace
} // namespace game
