// What a hero challenge fight reports at its end, on a phone: a win and a loss alike.

#include "app/Launch.h"
#include "challenge/BattleScene.h"
#include "core/ApplicationManager.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "engine/platform/Device.h"
#include "engine/platform/OutsideCalls.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "kit/Kit.h"
#include "services/Services.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum CharacterProfession;

class ChallengeReports : public testing::Test {
public:
    ChallengeReports() {
        Device::SetIdentity(Platform::Android);
        InstallGame();
        ApplicationManager::Init();
        UIManager::Init();
        InitServices();
        OutsideCalls::Recorded().Add(this, [this](const OutsideCall& call) {
            if (call.name == "track" && call.arguments.front() == CallValue(std::string("pvp")))
                reports.push_back(call.properties);
        });
    }
    ~ChallengeReports() override {
        OutsideCalls::Recorded().Remove(this);
        World::Clear();
    }

    std::vector<CallProperties> reports;
};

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
        reports.clear();
        Scenes::LoadNow(ApplicationManager::BattleScene);
        ASSERT_TRUE(kit::RunUntil([] { return BattleScene::Instance && BattleScene::Instance->isOver; }, 60));
        kit::Run(0.5f);
        ASSERT_EQ(reports.size(), 1u) << c.ownLevel;
        CallProperties picked;
        for (const auto& property : reports.front())
            if (property.first == "result" || property.first == "my_hero_1" || property.first == "he_hero_1")
                picked.push_back(property);
        EXPECT_EQ(ToJson(picked), c.reported) << c.ownLevel;
    }
}

} // namespace
} // namespace game
