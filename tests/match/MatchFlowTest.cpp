// Whole matches on a flat fixture field: set-up, waves, the closing box, and the end.

#include "app/Launch.h"
#include "battle/Character.h"
#include "battle/PlayerManager.h"
#include "battle/TeamManager.h"
#include "core/ApplicationManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/gui/Text.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "kit/Kit.h"
#include "match/CameraMovement.h"
#include "match/GameManager.h"
#include "match/GameView.h"
#include "match/MatchHooks.h"
#include "playtest/Autoplay.h"
#include "ui/UIManager.h"
#include "ui/widgets/CameraWidgets.h"

#include "match/Apart.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr float kFrame = 1.f / 30;

// Every test installs the game anew in its own process; a test that plays several matches carries
// the statics over between them and must set back what it depends on.
class MatchFlow : public testing::Test {
public:
    MatchFlow() {
        InstallGame();
        ApplicationManager::Init();
        UIManager::Init();
    }
    ~MatchFlow() override { World::Clear(); }

    // The seed comes before the load, so that whatever the loading and the first frame draw from
    // Random repeats for the same seed.
    void Start(std::uint64_t seed) {
        Random::Seed(seed);
        Scenes::LoadNow("Match/Game");
        World::RunFrame(kFrame);
    }
    // The limit counts simulated seconds, 30 frames each, not real time. A game-over flag that is
    // already set on entry ends the loop before a single frame runs, so it must be false when a
    // match is to be played. Returns false when the limit runs out first.
    static bool RunUntilOver(float limit) {
        for (float t = 0; t < limit && !DataManage::Instance().isGameOver; t += kFrame) World::RunFrame(kFrame);
        return DataManage::Instance().isGameOver;
    }
};

TEST_F(MatchFlow, SetsUpTwelveTeamsThePlayersFirst) {
    Start(1);
    kit::Run(0.5f);
    const auto& teams = GameData::Instance().allTeam;
    ASSERT_EQ(teams.size(), 12u);
    EXPECT_EQ(teams.front().Get(), PlayerManager::Instance());
    EXPECT_TRUE(GameManager::Instance->isInit);
    EXPECT_EQ(GameManager::Instance->mapTitle, "蛮荒草原");
    // The first spawn point always hosts the last team.
    const Vec3 first = Object::Find("Point1")->Position();
    // The last team has already had half a second to move, so it need only be within 3 of the
    // point.
    EXPECT_NEAR(glm::distance(teams.back()->Owner().Position(), first), 0, 3);
    EXPECT_GT(GameView::Instance->characterParent->ChildCount(), 12);
    // Inside a match the player's units stand the table's bonus above their stored level.
    const int bonus = DataGameData::Get(GameDataType::AddLevel).Int();
    EXPECT_EQ(UserData::Instance().GetSoldierLevel(CharacterProfession::Warrior, true),
              UserData::Instance().GetSoldierLevel(CharacterProfession::Warrior, false) + bonus);
}

TEST_F(MatchFlow, EndsAtTimeOutWithAPlaceAndOpensNothingTwice) {
    Start(3);
    GameManager& match = *GameManager::Instance;
    // Shortens the match to 8 seconds; the limit of 10 below leaves two to spare.
    match.gameTime = 8;
    ASSERT_TRUE(RunUntilOver(10));
    const GameView& view = *GameView::Instance;
    EXPECT_TRUE(view.isGameWin || view.isLose);
    EXPECT_EQ(view.timeText->GetText(), "0");
    // The closing shot looks at the last unit to fall.
    ASSERT_TRUE(view.gameOverObj);
    EXPECT_TRUE(view.gameOverObj->Get<Character>());
    EXPECT_EQ(CameraMovement::instance->camTarget, view.gameOverObj);
    // The closing zoom slows time, then opens the result once.
    kit::Run(0.1f);
    // A tenth of a second in, the slow motion must already be on; three seconds later it must be
    // over, with the result open and the scale back at 1.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    kit::Run(3);
    EXPECT_TRUE(match.isOpen);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_LE(view.worldCamera->orthographicSize, 12.01f);
}

// At the time-out the teams are ranked by capacity, and only the strongest team wins: a second place is a loss in
// second place.
TEST_F(MatchFlow, AtTheTimeOutOnlyTheStrongestTeamWins) {
    // The factors multiply the attack of two teams. At 1000 to 1 the player leads; at 1000 to
    // 100000 the rival is a hundred times further ahead, which leaves the player second. Places
    // count from 0, so second is 1.
    const struct {
        float player, rival;
        bool won;
        int place;
    } cases[] = {{1000, 1, true, 0}, {1000, 100000, false, 1}};
    for (const auto& c : cases) {
        // The first case ends with this flag set, and RunUntilOver would return at once on it in
        // the second.
        DataManage::Instance().isGameOver = false;
        Start(3);
        kit::Run(0.5f);
        // The match length is measured from startTime, so the elapsed time plus 0.1 ends the match
        // about three frames from now. That leaves the fighting hardly any time to change the
        // strengths set below.
        GameManager::Instance->gameTime = Time::Now() - GameData::Instance().startTime + 0.1f;
        // Strength comes from attack: the player's team and the last computer team are made far stronger than the
        // others, in the order of the case.
        const auto strengthen = [](TeamManager& team, float factor) {
            for (const Ref<Character>& unit : team.characters)
                if (unit) unit->damage *= factor;
        };
        strengthen(*PlayerManager::Instance(), c.player);
        strengthen(*GameData::Instance().allTeam.back(), c.rival);
        ASSERT_TRUE(RunUntilOver(1));
        const GameView& view = *GameView::Instance;
        EXPECT_EQ(view.isGameWin, c.won) << c.rival;
        EXPECT_EQ(view.isLose, !c.won) << c.rival;
        EXPECT_EQ(GameManager::Instance->rank, c.place) << c.rival;
        if (!c.won) {
            EXPECT_EQ(DataManage::Instance().iRanking, c.place);
        }
    }
}

TEST_F(MatchFlow, ManyLossesAtTheFirstLevelStillFindARow) {
    // Stored before Start, so that the set-up of the teams already sees five losses.
    GameData::Instance().failCount = 5;
    Start(2);
    kit::Run(0.3f);
    EXPECT_EQ(GameData::Instance().allTeam.size(), 12u);
    for (const Ref<TeamManager>& team : GameData::Instance().allTeam) EXPECT_GE(team->level, 1);
}

TEST_F(MatchFlow, ActivitiesFixTheNeutralKind) {
    for (const auto& [type, kind] : {std::pair{GameType::Activity0, CharacterProfession::Mage},
                                     std::pair{GameType::Activity2, CharacterProfession::Giant}}) {
        GameData::Instance().gameType = type;
        Start(5);
        kit::Run(0.3f);
        int neutrals = 0;
        // Units of the teams share this parent with the neutral ones; the tag tells them apart,
        // and only the neutral ones are held to the activity's kind.
        for (const Character* unit : GameView::Instance->characterParent->GetAllInChildren<Character>())
            if (unit->Owner().Tag() == "Character") {
                ++neutrals;
                EXPECT_EQ(unit->profession, kind);
            }
        // Without this count, a field with no neutral units would pass with nothing checked.
        EXPECT_GT(neutrals, 10);
    }
}

TEST_F(MatchFlow, OneEquippedSkillSitsInTheMiddleOfTheBar) {
    UserData::Instance().SetSkillByPos(1, static_cast<int>(SkillType::Skill_ZL));
    std::vector<SkillType> bound;
    // Added before Start, which is when the buttons are bound. The handler writes to a local
    // vector, so it must be removed before the test returns.
    MatchHooks::initSkillButton.Add(this, [&](Object&, SkillType type, bool) { bound.push_back(type); });
    Start(2);
    EXPECT_EQ(bound, std::vector{SkillType::Skill_ZL});
    const Object& bar = *GameView::Instance->skillObjParent;
    int shown = 0;
    for (const Object* button : bar.Children())
        if (button->IsActiveSelf()) {
            ++shown;
            // A single button sits at the centre, the same place that SkillButtonPositions gives
            // for a count of 1.
            EXPECT_EQ(button->Offset(), Vec3(0));
        }
    EXPECT_EQ(shown, 1);
    MatchHooks::initSkillButton.Remove(this);
}

TEST_F(MatchFlow, AMatchedGameWithoutNetworkIsLostInEleventhPlace) {
    GameData::Instance().gameType = GameType::Match;
    Start(6);
    // The network goes only after the match has started, so the loss comes from the running match
    // and not from its loading.
    Device::SimulateNetwork(false);
    kit::Run(3);
    EXPECT_TRUE(GameView::Instance->isLose);
    EXPECT_EQ(DataManage::Instance().iRanking, 11);
}

TEST_F(MatchFlow, ALossZoomsInGreyOverEightyFrames) {
    Start(8);
    kit::Run(0.5f);
    GameView::Instance->GameLose(4, true);
    int frames = 0;
    for (; !GameManager::Instance->isOpen && frames < 200; ++frames) World::RunFrame(kFrame);
    // The result opens 80 to 82 frames after the loss, about 2.7 seconds. The cap of 200 ends the
    // loop if it never opens.
    EXPECT_NEAR(frames, 81, 1);
    const ImageEffectGrey& grey = *GameManager::Instance->effectGrey;
    // The grey may still be rising when the result opens, so only more than half is asked for
    // here, and the full amount half a second later.
    EXPECT_GT(grey.grayScaleAmount, 0.5f);
    kit::Run(0.5f);
    EXPECT_FLOAT_EQ(grey.grayScaleAmount, 1);
}

TEST_F(MatchFlow, LeavingDuringTheZoomEndsTheSlowMotion) {
    Start(8);
    kit::Run(0.5f);
    GameView::Instance->GameLose(4, true);
    kit::Run(0.2f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    // Leaves well before the zoom is over. The time scale is shared by all scenes, so a value of
    // 0.2 left behind would slow the next one too.
    Scenes::LoadNow("Match/Stage");
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(MatchFlow, AWinZoomsInWithoutGrey) {
    Start(8);
    kit::Run(0.5f);
    GameView::Instance->GameWin();
    kit::Run(3);
    EXPECT_TRUE(GameManager::Instance->isOpen);
    EXPECT_EQ(GameManager::Instance->effectGrey->grayScaleAmount, 0);
}

TEST_F(MatchFlow, TheRallyHornDropsASoldierNearItsPoint) {
    Start(9);
    kit::Run(0.3f);
    // Repeated because the drop point may vary from one call to the next. The new unit is taken to
    // be the last child, and it must land within 2 of the point on each axis, a square and not a
    // circle.
    for (int i = 0; i < 20; ++i) {
        GameManager::Instance->CreateCharacter(Vec3(200, 0, -200));
        const Object& unit =
            GameView::Instance->characterParent->Child(GameView::Instance->characterParent->ChildCount() - 1);
        EXPECT_TRUE(unit.Name().ends_with("_jhhj"));
        EXPECT_LE(std::abs(unit.Position().x - 200), 2);
        EXPECT_LE(std::abs(unit.Position().z + 200), 2);
    }
}

TEST_F(MatchFlow, TheBoxClosesAndTheEdgesFollow) {
    Start(4);
    GameManager& match = *GameManager::Instance;
    // Brings the first drop forward to one second, so that the three seconds run below include
    // about two of closing.
    match.nextSceleBoxTime = 1;
    kit::Run(3);
    const float width = GameData::Instance().boxWidth;
    EXPECT_LT(width, 100);
    // The box is centred on the origin, so opposite edges stand at plus and minus half its width:
    // at a width of 98 they are at 49 and -49.
    EXPECT_NEAR(match.poisonBoxX1->LocalPosition().x, width / 2, 1e-4f);
    EXPECT_NEAR(match.poisonBoxY2->LocalPosition().z, -width / 2, 1e-4f);
    // Each edge spans its side and the width of its band more, so that the four close at the corners; the posts
    // along it keep their shape.
    for (const Object* edge : {match.poisonBoxX1.Get(), match.poisonBoxY2.Get()}) {
        // At a width of 100 the scale must be 106/124, about 0.855.
        EXPECT_NEAR(edge->LocalScale().z * 124, width + 6, 1e-3f);
        for (const Object* part : edge->Children()) {
            if (!part->Get<Model>()) continue;
            const Mat4 world = part->WorldMatrix();
            // The lengths of a world matrix's columns are the scales along the axes. Equal ones
            // for x and z show that the part undoes the stretch it inherits from its edge.
            EXPECT_NEAR(glm::length(Vec3(world[0])), glm::length(Vec3(world[2])), 1e-3f);
        }
    }
}

} // namespace
} // namespace game

namespace game {
namespace {

// What two plays of one seed are compared by; members holds one count per team, in the order of
// allTeam.
struct EndState {
    bool won;
    int place;
    std::vector<int> members;

    bool operator==(const EndState&) const = default;
};

class BotMatch : public MatchFlow {
public:
    // Plays a match through with the bot. After the game is over it runs four seconds more, since
    // the result opens only when the closing zoom has ended, and the bot must be off by then.
    EndState Play(std::uint64_t seed) {
        Start(seed);
        playtest::SetAutoplay(true);
        EXPECT_TRUE(RunUntilOver(200));
        kit::Run(4);
        EXPECT_TRUE(GameManager::Instance->isOpen);
        // Left on, it would steer the next match before that match turns it on.
        EXPECT_FALSE(playtest::IsAutoplaying()) << "the bot goes on after its match";
        EndState end{GameView::Instance->isGameWin, DataManage::Instance().iRanking, {}};
        for (const Ref<TeamManager>& team : GameData::Instance().allTeam)
            end.members.push_back(static_cast<int>(team->characters.size()));
        return end;
    }
};

// The child works on its own copy of the fixture, so the caller's stays as it was and a second
// call starts from the same state. The end comes back as text, such as "false 3 5,0,2" for a loss
// in place 3 with three teams.
std::string PlayApart(BotMatch& test, std::uint64_t seed) {
    return RunApart([&] {
        const EndState end = test.Play(seed);
        return fmt::format("{} {} {}", end.won, end.place, fmt::join(end.members, ","));
    });
}

// The bot left on from an earlier match must start again as a new one would: same draws from the game, same choices.
TEST_F(BotMatch, StartsAfreshInEveryMatch) {
    Random::Seed(3);
    playtest::SetAutoplay(true);
    const float afterFirstStart = Random::Value();
    // With the same seed again, the next value matches only if both starts took the same number of
    // draws from the game's generator.
    Random::Seed(3);
    playtest::SetAutoplay(true);
    EXPECT_EQ(Random::Value(), afterFirstStart);
}

TEST_F(BotMatch, TheSameSeedEndsTheSameWay) {
    const std::string first = PlayApart(*this, 7);
    // Two children that both returned nothing would compare as equal.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(PlayApart(*this, 7), first);
}

} // namespace
} // namespace game
