// The challenge window as the lobby opens it: rows, attempts, the two adverts and the fight button.

#include "app/Launch.h"
#include "challenge/BattleWindow.h"
#include "challenge/ChallengeRules.h"
#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "services/ADManager.h"
#include "ui/TipWindow.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum CharacterProfession;

// The clock is simulated before the game and its managers start, so whatever they read from it
// during set-up is the same moment on every run.
class ChallengeWindow : public testing::Test {
public:
    ChallengeWindow() {
        Clock::Simulate({2026, 12, 18, 10, 0, 0});
        InstallGame();
        ApplicationManager::Init();
        UIManager::Init();
        ADManager::Init();
        GameData::Instance().initGameTime = true;
        Scenes::LoadNow("Showroom");
    }
    ~ChallengeWindow() override { World::Clear(); }
    // A missing window throws because gtest's fatal assertions work only in functions that return
    // void. The one frame at the end lets the new window go through an update before a test reads
    // it.
    static BattleWindow& Open() {
        UIManager::CloseAllUI(false);
        BattleWindow* window = UIManager::OpenUIWindow<BattleWindow>();
        if (!window) throw std::runtime_error("the challenge window did not open");
        World::RunFrame(1.f / 60);
        return *window;
    }
    /// The rows of the last build: the ones it replaced go at the end of the frame.
    static std::vector<ChallengeObj*> Rows(BattleWindow& window) {
        // Without this frame the list would mix the replaced rows with the new ones. The tests
        // then use a row's position here as the index of its team.
        World::RunFrame(1.f / 60);
        std::vector<ChallengeObj*> rows;
        for (Object* row : window.challengeObjParent->Children()) rows.push_back(&row->Require<ChallengeObj>());
        return rows;
    }
    // Joins all the texts of the topmost pop-up. The result is empty when there is no pop-up or
    // when the topmost one is not a TipWindow, so comparing it with a message also checks that a
    // tip is showing.
    static std::string Tip() {
        auto* tip = dynamic_cast<TipWindow*>(UIManager::UIStackManager().GetLastUI(UIType::PopUp));
        std::string shown;
        if (tip)
            for (const Text* text : tip->Owner().GetAllInChildren<Text>()) shown += text->GetText();
        return shown;
    }
};

TEST_F(ChallengeWindow, OpensAtTheTopLevelForManySeeds) {
    // The 440 stars are there to reach level 80, which is also the upper bound for each TeamStage
    // record below. The assertion stops the test if the two no longer match.
    RecordManager::SaveRecord("GameData", "GameStar", 440);
    ASSERT_EQ(UserData::Instance().GetLevel(), 80);
    for (const CharacterProfession hero : {LB, DC, ZhaoYun, ZhouYu}) UserData::Instance().SetHeroUnlock(hero, 1);
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random::Seed(seed);
        // Setting the flag back to true in each round makes the window draw new opponents from
        // this seed instead of showing those kept from the round before.
        RecordManager::SaveRecord(kBattleInfo, ChallengeDayKey("GetResetHero_"), true);
        BattleWindow& window = Open();
        ASSERT_EQ(Rows(window).size(), 3u) << seed;
        for (int k = 0; k < 3; ++k)
            EXPECT_LE(RecordManager::GetIntRecord(kBattleInfo, fmt::format("TeamStage_{}", k), 0), 80);
        EXPECT_EQ(window.battleWindowHeroParent->ChildCount(), 5u);
        // The same roster comes back on the next opening.
        const std::string name = Rows(window)[0]->nameText->GetText();
        // Neither the flag nor the seed is set again before this opening, so the name has to come
        // from the saved roster. The earlier name was copied into a string before Open() closes
        // that window.
        EXPECT_EQ(Rows(Open())[0]->nameText->GetText(), name);
    }
}

TEST_F(ChallengeWindow, TheWholeWindowStaysOnTheScreenOfEveryShape) {
    // The roof and its stud stand out over the panel's top: they are what a short screen would cut.
    const glm::ivec2 before = Device::ScreenSize();
    for (const glm::ivec2 size : {glm::ivec2(720, 1280), glm::ivec2(720, 1560), glm::ivec2(960, 1280)}) {
        // The size is set before the window opens, so that the window is laid out for this shape
        // from the start.
        Device::SetScreenSize(size);
        BattleWindow& window = Open();
        World::RunFrame(1.f / 60);
        const Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
        for (const Image* part : window.battleTransform->GetAllInChildren<Image>()) {
            const Rect rect = part->Owner().Require<Box>().ScreenRect();
            // The intersection equals the rectangle only if no side of it crosses the screen's
            // edge: a part that sticks out by 4 pixels would come back 4 pixels shorter.
            EXPECT_EQ(rect.Intersect(screen), rect) << size.x << "x" << size.y << " " << part->Owner().Name();
        }
    }
    // The screen size is shared state and would otherwise carry over into later tests.
    Device::SetScreenSize(before);
}

TEST_F(ChallengeWindow, FiveAttemptsThenOneRefillADay) {
    BattleWindow& window = Open();
    EXPECT_EQ(window.battleNumText->GetText(), "5/5");
    EXPECT_FALSE(window.addBattleNumBtn->IsActive());
    // The fight button's own step, without the change of scene.
    for (int fight = 0; fight < 5; ++fight) ASSERT_TRUE(SpendFight(Rows(window)[fight % 3]->battleTeam));
    // SpendFight bypasses the window, so the window is told to open again to show the new count.
    window.OnOpen();
    EXPECT_EQ(window.battleNumText->GetText(), "0/5");
    EXPECT_TRUE(window.addBattleNumBtn->IsActive());
    for (ChallengeObj* row : Rows(window)) EXPECT_TRUE(row->battleEndBtn->IsActive());
    // With the name emptied, the check below can tell whether the click asked for the battle
    // scene.
    ApplicationManager::SceneName.clear();
    Rows(window)[0]->OnClickBattle();
    World::RunFrame(1.f / 60);
    EXPECT_EQ(Tip(), "没有挑战次数了");
    EXPECT_NE(ApplicationManager::SceneName, ApplicationManager::BattleScene);
    EXPECT_EQ(UsedFights(), 5);

    // The refill sets the used fights back to 0 and leaves the limit at five, which is why the
    // text reads 5/5 and not 5/10. The day's AddBattleNum_ record counts the refill, and the
    // second press is refused.
    window.OnClickAddBattleNum();
    EXPECT_EQ(window.battleNumText->GetText(), "5/5");
    EXPECT_FALSE(window.addBattleNumBtn->IsActive());
    EXPECT_EQ(RecordManager::GetIntRecord(kBattleInfo, ChallengeDayKey("AddBattleNum_"), 0), 1);
    for (int frame = 0; frame < 300; ++frame) World::RunFrame(1.f / 60);
    window.OnClickAddBattleNum();
    World::RunFrame(1.f / 60);
    EXPECT_EQ(Tip(), "今日次数已用完");
    EXPECT_EQ(UsedFights(), 0);
}

TEST_F(ChallengeWindow, NewOpponentsKeepTheAttempts) {
    BattleWindow& window = Open();
    ASSERT_TRUE(SpendFight(Rows(window)[1]->battleTeam));
    // Spending a fight also hands the chosen team to GameData, and its index matches the row's
    // position.
    EXPECT_EQ(GameData::Instance().battleTeam->teamIndex, 1);
    window.OnOpen();
    EXPECT_TRUE(Rows(window)[1]->battleEndBtn->IsActive());
    EXPECT_FALSE(Rows(window)[0]->battleEndBtn->IsActive());
    const std::string before = RecordManager::GetStringRecord(kBattleInfo, "TeamName_0", "");
    // A fixed seed makes the draw repeatable, so the check that the first team's name has changed
    // cannot fail by chance on some runs.
    Random::Seed(99);
    window.OnClickRandomTeam();
    EXPECT_EQ(window.battleNumText->GetText(), "4/5");
    for (ChallengeObj* row : Rows(window)) EXPECT_FALSE(row->battleEndBtn->IsActive());
    // The default is true, so this passes only if the draw has really stored false.
    EXPECT_FALSE(RecordManager::GetBoolRecord(kBattleInfo, ChallengeDayKey("GetResetHero_"), true));
    EXPECT_NE(RecordManager::GetStringRecord(kBattleInfo, "TeamName_0", ""), before);
}

} // namespace
} // namespace game
