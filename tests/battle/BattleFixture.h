#pragma once

#include "app/Launch.h"
#include "battle/AIManager.h"
#include "battle/BattleView.h"
#include "battle/Character.h"
#include "battle/PlayerManager.h"
#include "core/pool/GameObjectManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "engine/base/Random.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Markup.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace game {

/// Remembers what the units and teams showed.
struct RecordingView : BattleView {
    void ShowDamage(Character&, float damage) override { damages.push_back(damage); }
    void ShowBattleInfo(const std::string& info) override { feed.push_back(info); }
    void PlayHaptic(int type) override { haptics.push_back(type); }
    void GameWin() override { ++wins; }
    void GameLose(int place, bool) override { losses.push_back(place); }
    float CameraSize() const override { return size; }
    void SetCameraSize(float value) override { size = value; }

    std::vector<float> damages;
    std::vector<std::string> feed;
    std::vector<int> haptics;
    std::vector<int> losses;
    int wins = 0;
    float size = 20;
};

/// A level field of 120 x 120 with a box of side 100, on which teams and neutral units can be made.
class BattleFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 30.f;

    BattleFixture() {
        InstallGame();
        Clock::Simulate({2026, 12, 8, 9, 5, 7});
        Random::Seed(7);
        m_field = Markup::FromText(R"(<object name="Field"><NavSurface ready="true"/><floor size="120 120"/></object>)",
                                   "field");
        Builder::BuildTemplate(m_field->root, nullptr);
        GameData::Instance().InitGameData();
        GameData::Instance().boxWidth = GameData::Instance().startBoxWidth = 100;
        BattleView::Register(&view);
    }
    ~BattleFixture() override {
        BattleView::Unregister(&view);
        World::Clear();
    }

    /// A computer team, or the player's for index 1, with its hero at `position`.
    TeamManager& MakeTeam(int index, Vec3 position, int heroID = 1, int level = 1) {
        Object& object = Instantiate(index == 1 ? "Battle/PlayerTeam" : "Battle/Team");
        object.SetPosition(position);
        TeamManager& team = object.Require<TeamManager>();
        team.InitTeam(index, level, "");
        team.InitHero(level, heroID, position);
        GameData::Instance().allTeam.push_back(&team);
        return team;
    }

    Character& MakeUnit(CharacterProfession kind, Vec3 position, int level = 1) {
        Object& object = GameObjectManager::GetPoolObject("Character/Character").Owner();
        object.SetPosition(position);
        Character& unit = object.Require<Character>();
        unit.InitCharacter(level, kind, true);
        return unit;
    }

    /// A soldier of the team, joined at once.
    Character& AddSoldier(TeamManager& team, CharacterProfession kind = CharacterProfession::Warrior) {
        Character& unit = MakeUnit(kind, team.Owner().Position());
        unit.initCharacter = true;
        team.AddCharacter(&unit, true, false, false);
        return unit;
    }

    /// Members that are only data, so that capacities are easy to set.
    static void Grow(TeamManager& team, int members) {
        while (static_cast<int>(team.characters.size()) < members) {
            Character& unit = Object::Create("member").Add<Character>();
            unit.teamManager = &team;
            team.characters.push_back(&unit);
        }
    }

    /// The match's frame: the teams in list order, the engine's frame, then the teams' late steps.
    void Play(float seconds) {
        for (float time = 0; time < seconds; time += kFrame) {
            std::vector<Ref<TeamManager>>& teams = GameData::Instance().allTeam;
            for (std::size_t i = 0; i < teams.size(); ++i)
                if (teams[i]) teams[i]->TeamUpdate();
            World::RunFrame(kFrame);
            for (std::size_t i = 0; i < teams.size(); ++i)
                if (teams[i]) teams[i]->TeamLateUpdate();
        }
    }

    RecordingView view;

private:
    std::shared_ptr<Markup> m_field;
};

} // namespace game
