// What a hero challenge fight reports at its end, on a phone: a win and a loss alike.

#include "app/PhoneGameFixture.h"
#include "challenge/BattleScene.h"
#include "core/ApplicationManager.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "engine/scene/Scenes.h"
#include "kit/Kit.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum CharacterProfession;

using ChallengeReports = PhoneGameFixture;

TEST_F(ChallengeReports, AFightReportsWhetherItWasWonAndWhoFought) {
    const struct {
        int ownLevel;
        std::vector<CharacterProfession> opponents;
        int opponentLevel;
        const char* reported;
    } cases[] = {
        // Each side's names are followed by a blank.
        {60, {LB}, 1, R"({"result":"success","my_hero_1":"典小韦 ","he_hero_1":"吕小布 "})"},
        {1, {LB, DC}, 60, R"({"result":"fail","my_hero_1":"典小韦 ","he_hero_1":"吕小布 貂小蝉 "})"},
    };
    for (const auto& c : cases) {
        UserData::Instance().SetSoldierLevel(DW, c.ownLevel);
        BattleTeam opponent;
        opponent.professions = c.opponents;
        opponent.level.assign(c.opponents.size(), c.opponentLevel);
        opponent.name = "对手";
        opponent.stageLevel = 20;
        GameData::Instance().battleTeam = opponent;
        calls.clear();
        Scenes::LoadNow(ApplicationManager::BattleScene);
        ASSERT_TRUE(kit::RunUntil([] { return BattleScene::Instance && BattleScene::Instance->isOver; }, 60));
        kit::Run(0.5f);
        EXPECT_EQ(Reported("pvp", {"result", "my_hero_1", "he_hero_1"}), c.reported) << c.ownLevel;
    }
}

} // namespace
} // namespace game
