// Stored numbers that the game never saves: a stage beyond the last, a skill or item that no table row names, every
// number at the ends of the int range. Each is damage: its file is copied aside, the key reads as its default or the
// nearest valid value, and the lobby, its pages and a match run on without an error.

#include "app/GameFixture.h"
#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "core/persistence/RecordTable.h"
#include "data/profile/EquipData.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scenes.h"
#include "lobby/FightPage.h"
#include "lobby/LevelScene.h"
#include "playtest/Profiles.h"
#include "progression/HeroPage.h"
#include "progression/HeroWindows.h"
#include "progression/SoldierWindows.h"

#include <filesystem>

namespace game {
namespace {

using enum CharacterProfession;

// Both ends of the range and single bad values go through the same Tour, which makes the game
// itself read the records. A test therefore damages a record, clears the cache, runs the tour and
// only then asks what the values read as.
class StoredRanges : public GameFixture {
protected:
    /// Every page, every hero on the hero page, the windows that show a unit's stage, and a match when there is
    /// stamina.
    static void Tour() {
        EnterLobby();
        for (int page = 0; page < 5; ++page) {
            LevelScene::Instance()->ChangePage(page, false);
            kit::Run(1);
        }
        General& heroes = *General::Instance();
        for (const CharacterProfession hero : kHeroKinds) {
            // Set before InitHero, so that the page is built for this hero and not for the one
            // shown before.
            heroes.nowSelcetHero = hero;
            heroes.InitHero();
            kit::Run(0.2f);
        }
        // Takes two soldier kinds and two heroes through the same three windows, so each window
        // also meets units of the other sort. Closing them all keeps windows of one unit from
        // staying open under the next.
        for (const CharacterProfession unit : {Warrior, Giant, DW, ZhouYu}) {
            UIManager::OpenUIWindow<AwakenWindow>()->InitWindow(unit);
            UIManager::OpenUIWindow<UpSoldierStageWindow>()->InitWindow(unit);
            UIManager::OpenUIWindow<UpStarWindow>()->InitWindow(unit);
            kit::Run(0.2f);
            UIManager::CloseAllUI();
        }
        for (const char* window :
             {"SigninWindow", "DaytastWindow", "ActivityWindow", "AtlineWindow", "AddLifeWindow", "BattleWindow",
              "EquipWindow", "LevelRewardWindow", "OfflineRewardWindow", "EatWindow", "SettingWindow"}) {
            UIManager::OpenUIWindow(window);
            kit::Run(0.5f);
            UIManager::CloseAllUI();
        }
        Main::Instance()->PlayGame();
        // Without stamina the match never starts, so the wait gives up at its limit of 10 and the
        // tour ends in the lobby. That is no failure here: the caller decides with InMatch which
        // outcome is right.
        if (kit::RunUntil([] { return Scenes::ActiveName() == ApplicationManager::GameScene; }, 10)) kit::Run(5);
    }
    static bool InMatch() { return Scenes::ActiveName() == ApplicationManager::GameScene; }
    static std::string FilePath(const std::string& record) { return Folders::Data() + "/Record/" + record + ".json"; }
};

TEST_F(StoredRanges, AValueOutsideItsRangeIsKeptAsideAndReadsAsItsDefaultOrTheNearestEnd) {
    const UserData& user = UserData::Instance();
    struct Case {
        const char* record;
        const char* key;
        int stored;
        int reads;
        std::function<int()> read;
    };
    // A bad skill or item falls back to the empty mark, since no neighbouring number would mean
    // the same thing. A stage goes to the nearest end instead: hero stages run from 0 to 3, so 4
    // reads as 3, and soldier stages from 1 to 4, so 0 reads as 1.
    const std::vector<Case> cases{
        {"UserSkill", "Skill_Pos_0", 99, -1, [&] { return user.GetSkillByPos(0); }},
        {"UserSkill", "Skill_Pos_1", 10, -1, [&] { return user.GetSkillByPos(1); }},
        {"UserSkill", "Skill_Pos_2", -2, -1, [&] { return user.GetSkillByPos(2); }},
        {"Hero", "HeroStage_DW", -5, 0, [&] { return user.GetHeroStage(DW); }},
        {"Hero", "HeroStage_LB", 4, 3, [&] { return user.GetHeroStage(LB); }},
        {"UpSoldier", "Stage_Warrior", 999, 4, [&] { return user.GetSoldierStage(Warrior); }},
        {"UpSoldier", "Stage_Archer", 0, 1, [&] { return user.GetSoldierStage(Archer); }},
        {"Equipment", "UserEquip_1", 999, EquipData::kEmpty, [] { return EquipData::Instance().GetPosEquip(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.record, c.key, c.stored));
        PrepareProfile("middling");
        RecordManager::SaveRecord(c.record, c.key, c.stored);
        // Read before the tour, because the game may save the same record while it runs, and the
        // copy must match the file as it was damaged.
        const auto text = Files::Read(FilePath(c.record));
        // Without this the values could be served from memory, and the file would not be read
        // again.
        RecordManager::CleanCache();
        Tour();
        EXPECT_TRUE(InMatch());
        EXPECT_EQ(c.read(), c.reads);
        // The plain name with no number is expected even for the third UserSkill case, so copies
        // made by earlier cases must be gone before each new one.
        EXPECT_EQ(Files::Read(FilePath(c.record) + ".damaged"), text);
        // Must come after the checks above, since InMatch asks for the active scene. The next case
        // then starts with a newly installed game.
        World::Clear();
        InstallGame();
    }
}

TEST_F(StoredRanges, ASelectedHeroThatIsNoHeroIsKeptAsideAndReadsAsTheFirst) {
    PrepareProfile("middling");
    // Giant is a valid value of the enumeration but a soldier, so a check on the enumeration's
    // range alone would let it through.
    RecordManager::SaveRecord("UserData", "SelectHero", Giant);
    const auto text = Files::Read(FilePath("UserData"));
    RecordManager::CleanCache();
    Tour();
    EXPECT_TRUE(InMatch());
    EXPECT_EQ(UserData::Instance().GetSelectHero(), DW);
    EXPECT_EQ(Files::Read(FilePath("UserData") + ".damaged"), text);
}

/// Every int field of every record, each key of the profile that a prepared player may not have yet, and the counts of
/// the backpack.
void SetEveryInt(int value) {
    RecordManager::Batch batch;
    std::vector<std::pair<std::string, std::string>> fields{{"UserData", "CurLife2"},
                                                            {"UserData", "showADTotalCount"},
                                                            {"UserSkill", "Skill_Pos_2"},
                                                            {"Equipment", "UserEquip_6"},
                                                            {"SigninDdy", "Day"},
                                                            {"Reward", "NowRewardLevel"},
                                                            {"Activity", "NowActivity"},
                                                            {"Guid", "guid_step"},
                                                            {"daytast", "nengliang"},
                                                            {"daytast", "zhaomu"},
                                                            {"Atline", "havetime"},
                                                            {"UserName", "SelectColor"},
                                                            {"GameSettingData", "GameQuality"}};
    for (const CharacterProfession kind : kSoldierKinds) fields.emplace_back("UpSoldier", "Stage_" + EnumName(kind));
    // Keys are only collected here and saved in a later loop, because saving now could change the
    // records and the folder while they are being walked through.
    for (const auto& entry : std::filesystem::directory_iterator(Folders::Data() + "/Record")) {
        // Also skips copies set aside, as the extension of UserData.json.damaged is .damaged.
        if (entry.path().extension() != ".json") continue;
        const std::string record = entry.path().stem().string();
        for (const auto& [key, field] : *RecordManager::GetData(record))
            if (field.m_type == FieldType::Int) fields.emplace_back(record, key);
    }
    // A key found on disk may also be in the list above; saving it twice is harmless, as the value
    // is the same.
    for (const auto& [record, key] : fields) RecordManager::SaveRecord(record, key, value);
    // The backpack is one string field, so the search for int fields misses the numbers in it.
    // They are changed in a copy, with the ids kept, and written back whole.
    Inventory inventory = EquipData::Instance().GetBackpackEquip();
    for (EquipEntry& entry : inventory) entry.num = entry.state = entry.reserved = value;
    EquipData::Instance().SetEquip(inventory);
}

TEST_F(StoredRanges, EveryIntAtEitherEndOfTheRangeStillRunsTheLobbyAndAMatch) {
    for (const int value : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(value);
        PrepareProfile("finished");
        SetEveryInt(value);
        RecordManager::CleanCache();
        Tour();
        // Stamina at the bottom of the range reads as none.
        EXPECT_EQ(InMatch(), value > 0);
        const UserData& user = UserData::Instance();
        // The largest int reads as the top stage and the smallest as the bottom one, for heroes
        // and soldiers alike.
        EXPECT_EQ(user.GetHeroStage(ZhouYu), value > 0 ? 3 : 0);
        EXPECT_EQ(user.GetSoldierStage(Giant), value > 0 ? 4 : 1);
        // Neither end of the range names a skill, so all positions read as empty in both rounds.
        EXPECT_EQ(user.GetUserSkills(), std::vector<int>{});
        World::Clear();
        InstallGame();
    }
}

} // namespace
} // namespace game
