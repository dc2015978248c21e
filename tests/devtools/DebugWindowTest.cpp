/*
 * Drives the debug panel in a running lobby and checks what its fields and buttons leave in the
 * switches, the profile and the saved records. The tests type into a field, or set the target and
 * amount directly, then call the button's handler and read the result back. Two tests go on
 * through quitting, to show that its saves don't undo the panel's work. The last test needs no
 * panel: it sets the static switches itself, loads a match and checks that teams, speed, neutral
 * units and display obey them.
 */
#include "devtools/DebugWindow.h"
#include "app/GameFixture.h"
#include "battle/Character.h"
#include "battle/TeamManager.h"
#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "data/DebugSwitches.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/gui/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Presence.h"
#include "engine/scene/Scenes.h"
#include "match/FlageImage.h"
#include "match/GameView.h"

#include <filesystem>

namespace game {
namespace {

class DebugPanel : public GameFixture {
protected:
    // The switches act only outside Release. The base constructor has already run, so this setting
    // wins over any mode chosen there.
    DebugPanel() { ApplicationManager::appMode = AppMode::Developing; }

    DebugWindow& OpenPanel() {
        EnterLobby();
        return Open<DebugWindow>("DebugWindow");
    }
    // Goes through the field's own text setter, so its filtering and change handling run before
    // the test reads the switch.
    static void Type(InputField& field, const std::string& text) { field.SetText(text); }
};

TEST_F(DebugPanel, NumberFieldsKeepTheirBoundsAndIgnoreWhatIsNoWholeNumber) {
    DebugWindow& panel = OpenPanel();
    struct Case {
        const char* text;
        int teams;
    };
    // The order matters: "-" follows "7" and still gives 12, which shows that unreadable text
    // brings back the default and doesn't keep the last number. Readable numbers are held between
    // 1 and 12.
    for (const Case c : {Case{"0", 1}, {"-5", 1}, {"20", 12}, {"", 12}, {"7", 7}, {"-", 12}}) {
        Type(*panel.inputTxt2, c.text);
        EXPECT_EQ(DebugSwitches::teamNum, c.teams) << c.text;
    }
    Type(*panel.inputTxt1, "3");
    EXPECT_EQ(DebugSwitches::speed, 3);
    // A fraction is no whole number: the field drops its point, and the reading refuses it.
    Type(*panel.inputTxt1, "1.5");
    EXPECT_EQ(DebugSwitches::speed, 15);
    // Called directly, ReadField gets the point that the input field would have dropped. It
    // returns no value yet doesn't report the text as empty, so bad text and a blank field stay
    // distinguishable.
    EXPECT_FALSE(DebugWindow::ReadField("1.5").value);
    EXPECT_FALSE(DebugWindow::ReadField("1.5").empty);
    // Each field has its own value for blank text: 1 for the speed, 12 for the teams, 40 for the
    // soldiers and 0 for the amount.
    Type(*panel.inputTxt1, "");
    EXPECT_EQ(DebugSwitches::speed, 1);
    Type(*panel.inputTxt3, "");
    EXPECT_EQ(DebugSwitches::soldierNum, 40);
    Type(*panel.inputTxt3, "5");
    EXPECT_EQ(DebugSwitches::soldierNum, 5);

    // The dropdown fills the amount for its target; the amount follows the field.
    panel.dropdown->SetValue(1);
    EXPECT_EQ(panel.inputTxt->GetText(), "10000000");
    EXPECT_EQ(panel.addnum, 10000000);
    Type(*panel.inputTxt, "");
    EXPECT_EQ(panel.addnum, 0);
}

TEST_F(DebugPanel, TwoPressesOfAToggleReturnItsSwitchAndLabel) {
    DebugWindow& panel = OpenPanel();
    // The switch has to start on, because the first press is expected to turn it off.
    panel.OnClickChangeState(6);
    EXPECT_FALSE(DebugSwitches::ZHANLIShow);
    EXPECT_EQ(panel.textList[6]->GetText(), "战力关");
    panel.OnClickChangeState(6);
    EXPECT_TRUE(DebugSwitches::ZHANLIShow);
    EXPECT_EQ(panel.textList[6]->GetText(), "战力开");
    panel.OnClickChangeState(4);
    EXPECT_FALSE(DebugSwitches::ADShow);
    EXPECT_EQ(panel.textList[4]->GetText(), "广告关");
    // State 7 writes label 0, so a state's number can't be taken as the index of its label.
    panel.OnClickChangeState(7);
    EXPECT_EQ(panel.textList[0]->GetText(), "方向开");
}

TEST_F(DebugPanel, AmountsMoveCurrenciesShardsAndStarsWithinTheirRules) {
    DebugWindow& panel = OpenPanel();
    UserData& user = UserData::Instance();
    user.SetHeroDebris(CharacterProfession::LB, 3);
    panel.currentType = DebugWindow::KeyType::AddLBFragment;
    panel.addnum = 10;
    panel.OnClickDecreaseBtn();
    // Shards have no floor: 3 - 10 is kept as -7. Diamonds, below, stop at 0.
    EXPECT_EQ(user.GetHeroDebris(CharacterProfession::LB), -7);

    const int diamonds = user.GetDiamond();
    panel.currentType = DebugWindow::KeyType::AddGems;
    // Asks for 50 more than the player owns, to reach the floor.
    panel.addnum = diamonds + 50;
    panel.OnClickDecreaseBtn();
    EXPECT_EQ(user.GetDiamond(), 0);
    user.AddDiamond(100, OutputWay::Default);
    // A negative amount turns the add button into a withdrawal: 100 - 30 = 70.
    panel.addnum = -30;
    panel.OnClickAddGems();
    EXPECT_EQ(user.GetDiamond(), 70);
    panel.addnum = 0;
    panel.OnClickAddGems();
    EXPECT_EQ(user.GetDiamond(), 70);

    user.SetScore(10);
    panel.OnClickAddStar(500);
    // 10 + 500 would be 510, but the saved score stops at 440. The default of -1 tells a missing
    // record from a real 0.
    EXPECT_EQ(RecordManager::GetIntRecord("GameData", "GameStar", -1), 440);
    user.SetScore(30);
    // With this target the amount moves stars, not a unit's level: 30 - 50 is saved as 0.
    panel.currentType = DebugWindow::KeyType::AddLevel;
    panel.addnum = 50;
    panel.OnClickDecreaseBtn();
    EXPECT_EQ(RecordManager::GetIntRecord("GameData", "GameStar", -1), 0);
    // The star change also leads to the loading scene, which is polled for because the switch
    // takes some frames to show.
    EXPECT_TRUE(kit::RunUntil([] { return Scenes::ActiveName() == ApplicationManager::LoadingScene; }, 2));
}

TEST_F(DebugPanel, EachAmountButtonMovesItsTargetByExactlyTheAmount) {
    DebugWindow& panel = OpenPanel();
    UserData& user = UserData::Instance();
    // Stocks both currencies first, so that taking 1234 can't run into the floor at 0 and change
    // the balance by less.
    user.AddCoin(1e6, OutputWay::Default);
    user.AddDiamond(100000, OutputWay::Default);
    using enum DebugWindow::KeyType;
    const std::function<double()> gold = [&] { return user.GetCoin(); };
    const std::function<double()> diamonds = [&] { return user.GetDiamond(); };
    const auto shards = [&](CharacterProfession hero) {
        // The hero is captured by value because the parameter is gone once this function returns,
        // while the probe is called later from the table.
        return std::function<double()>([&user, hero] { return user.GetHeroDebris(hero); });
    };
    const std::function<void()> add = [&] { panel.OnClickAddBtn(); };
    const std::function<void()> take = [&] { panel.OnClickDecreaseBtn(); };
    const std::function<void()> goldButton = [&] { panel.OnClickAddCoins(); };
    const std::function<void()> diamondButton = [&] { panel.OnClickAddGems(); };
    const struct {
        const char* name;
        // The rows for the gold and diamond buttons name the other currency here, which proves
        // that those buttons ignore the chosen target.
        DebugWindow::KeyType target;
        int amount;
        // Refers to one of the four named functions above, which outlive the table. The probe is
        // held by value because the shard probes are made on the spot.
        const std::function<void()>& press;
        std::function<double()> probe;
        double change;
    } cases[] = {
        {"add gold", AddCoins, 1234, add, gold, 1234},
        {"take gold", AddCoins, 1234, take, gold, -1234},
        {"add diamonds", AddGems, 1234, add, diamonds, 1234},
        {"take diamonds", AddGems, 1234, take, diamonds, -1234},
        {"gold button", AddGems, 1234, goldButton, gold, 1234},
        {"gold button, below one", AddGems, -1234, goldButton, gold, -1234},
        {"diamond button", AddCoins, 1234, diamondButton, diamonds, 1234},
        {"diamond button, below one", AddCoins, -1234, diamondButton, diamonds, -1234},
        {"典韦 shards", AddDWFragment, 12, add, shards(CharacterProfession::DW), 12},
        {"吕布 shards", AddLBFragment, 12, add, shards(CharacterProfession::LB), 12},
        {"貂蝉 shards", AddDCFragment, 12, add, shards(CharacterProfession::DC), 12},
        {"赵云 shards", AddZYFragment, 12, take, shards(CharacterProfession::ZhaoYun), -12},
        {"周瑜 shards", AddZGFragment, 12, add, shards(CharacterProfession::ZhouYu), 12},
    };
    for (const auto& c : cases) {
        panel.currentType = c.target;
        panel.addnum = c.amount;
        // The rows share one profile and their effects add up, so each is judged by its difference
        // and not by a fixed balance.
        const double before = c.probe();
        c.press();
        EXPECT_DOUBLE_EQ(c.probe() - before, c.change) << c.name;
    }
}

TEST_F(DebugPanel, MatchParametersActOnlyOutsideReleaseAndNeverExceedTheSpawnPoints) {
    DebugSwitches::teamNum = 12;
    DebugSwitches::speed = 2;
    // The smaller of the switch and the argument wins: 12 teams are cut to 8 spawn points, while 3
    // teams pass unchanged.
    EXPECT_EQ(DebugSwitches::getTeamNum(8), 8);
    DebugSwitches::teamNum = 3;
    EXPECT_EQ(DebugSwitches::getTeamNum(8), 3);
    // The speed switch multiplies its argument, 2 * 4 = 8, whereas the soldier switch replaces it.
    // soldierNum isn't set in this test, so it must still hold its default of 40.
    EXPECT_EQ(DebugSwitches::getSpeed(4), 8);
    EXPECT_EQ(DebugSwitches::getSoldierNum(25), 40);
    // Only the mode changes. The switches keep their values, yet each getter now returns its
    // argument.
    ApplicationManager::appMode = AppMode::Release;
    EXPECT_EQ(DebugSwitches::getTeamNum(8), 8);
    EXPECT_EQ(DebugSwitches::getSpeed(4), 4);
    EXPECT_EQ(DebugSwitches::getSoldierNum(25), 25);
}

TEST_F(DebugPanel, AWipeStaysWipedThroughTheSavesOfQuitting) {
    DebugWindow& panel = OpenPanel();
    UserData::Instance().SetScore(120);
    const std::string records = Folders::Data() + "/Record";
    // Without records on disk beforehand, the final check would pass even if the wipe did nothing.
    ASSERT_FALSE(std::filesystem::is_empty(records));
    panel.onClickDeleteAcount();
    EXPECT_TRUE(Device::IsQuitRequested());
    // Closing runs the saves of quitting, which could write the profile held in memory back to
    // disk. The folder itself must survive too, since is_empty throws on a missing path.
    Presence::Close();
    EXPECT_TRUE(std::filesystem::is_empty(records));
}

TEST_F(DebugPanel, TheHourOfflineSurvivesTheSavesOfQuitting) {
    DebugWindow& panel = OpenPanel();
    // Taken before the press, as the press and the clock both move on from this moment.
    const auto expected = std::to_string(UserData::Instance().GetTimeStamp() - 3600);
    panel.OnClickOfflineTime();
    // Moves the clock so that a save of the current time on quitting would differ from the
    // expected stamp by 3605 and be noticed.
    Clock::Advance(5);
    Presence::Close();
    const auto stored = Files::Read(Folders::Data() + "/Preferences.json");
    ASSERT_TRUE(stored);
    EXPECT_THAT(*stored, testing::HasSubstr(expected));
}

TEST(DebugTools, DigestAndExportLines) {
    // The digest is MD5 in lowercase hex; both values are standard test results.
    EXPECT_EQ(DebugWindow::EncryptString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(DebugWindow::EncryptString(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The second field is replaced by its digest, and every field is then followed by a space in
    // place of the tabs, including the last.
    EXPECT_EQ(DebugWindow::EncryptExportLine("7\tabc\tx"), "7 900150983cd24fb0d6963f7d28e17f72 x ");
    // A line without a second field stays as it is.
    EXPECT_EQ(DebugWindow::EncryptExportLine("only"), "only");

    const std::string file = Folders::Data() + "/export.txt";
    // The first line is a header and stays as it is although it has two fields. Of the others,
    // only the one with a second field is rewritten, in the same file.
    Files::WriteLines(file, {"id\tname", "1\tabc", "short"});
    DebugWindow::exportFile = file;
    DebugWindow::gdgdfhdg();
    EXPECT_EQ(Files::ReadLines(file),
              (std::vector<std::string>{"id\tname", "1 900150983cd24fb0d6963f7d28e17f72 ", "short"}));
    // Without a setting nothing is touched.
    DebugWindow::exportFile.clear();
    EXPECT_NO_THROW(DebugWindow::gdgdfhdg());
}

} // namespace
} // namespace game

namespace game {
namespace {

/// Neutral soldiers on the field: units of no team.
int NeutralUnits() {
    // Needs a loaded match, since the view's instance is used without a check.
    int count = 0;
    for (Object* unit : GameView::Instance->characterParent->Children())
        if (const Character* character = unit->Get<Character>(); character && unit->IsActive() && !character->Team())
            ++count;
    return count;
}

TEST(DebugSwitchesInAMatch, TeamsSpeedWaveAndDisplayFollowThePanel) {
    // There is no fixture here, so the test installs the game itself and clears the world at the
    // end.
    InstallGame();
    ApplicationManager::Init();
    UIManager::Init();
    ApplicationManager::appMode = AppMode::Developing;
    // The switches are set before the scene loads, so that they are in place when the match builds
    // its teams and units.
    DebugSwitches::teamNum = 3;
    DebugSwitches::speed = 2;
    DebugSwitches::soldierNum = 5;
    for (bool* display : {&DebugSwitches::HeadInfoShow, &DebugSwitches::HeroSkillShow,
                          &DebugSwitches::CharactarSkillShow, &DebugSwitches::LaJiHuaShow, &DebugSwitches::ZHANLIShow})
        *display = false;
    Scenes::LoadNow("Match/Game");
    // One second of play, in 30 steps, gives the match time to set up its teams and the neutral
    // wave.
    for (int frame = 0; frame < 30; ++frame) World::RunFrame(1.f / 30);
    const auto& teams = GameData::Instance().allTeam;
    ASSERT_EQ(teams.size(), 3u);
    const float tableSpeed = DataGameData::Get(GameDataType::MoveSpeed).Float();
    for (const Ref<TeamManager>& team : teams) {
        EXPECT_FLOAT_EQ(team->moveSpeed, 2 * tableSpeed);
        const FlageImage& flag = *team->canvasFlage;
        // Asks for the object's own flag, so a hidden parent can't make the check pass. The flag's
        // image is hidden by zero alpha instead.
        EXPECT_FALSE(flag.nameText->Owner().IsActiveSelf());
        EXPECT_FALSE(flag.rankText->Owner().IsActiveSelf());
        EXPECT_EQ(flag.image->color.a, 0);
    }
    EXPECT_EQ(NeutralUnits(), 5);
    const GameView& view = *GameView::Instance;
    EXPECT_FALSE(view.heroSkillBtn->IsActiveSelf());
    EXPECT_FALSE(view.skillObjParent->IsActiveSelf());
    EXPECT_FALSE(view.battleInfoObj->IsActiveSelf());
    World::Clear();
}

} // namespace
} // namespace game
