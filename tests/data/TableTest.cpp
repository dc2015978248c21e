/*
 * Checks how table text becomes rows and cells, how keys lead to rows, and how faulty cells are
 * reported. The first tests use a small table and loose cells; the later ones read the shipped
 * tables or copies changed with EditTable. Errors are compared by table, row and column, since
 * those names are what leads a reader to the cell.
 */
#include "data/EditTable.h"
#include "data/GameData.h"
#include "data/tables/TableChecks.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace testing;

TEST(Table, FindsRowsByPositionAndKeepsCellsAsWritten) {
    TableText table({"Sample", {"A1", "A2"}, {"ID", "Text", "Number"}});
    // The first two lines are skipped, and the next two are rows A1 and A2 by position, whatever
    // their first cells say. The surplus cell and the surplus line are ignored.
    table.Fill("any,thing,at,all\n\nA9,\" x \", 7\r\nA1,,2.5,extra\nnotes");
    EXPECT_EQ(table.At(table.PositionOf("A1"), 1).Text(), "\" x \"");
    EXPECT_EQ(table.At(0, 2).Text(), " 7\r");
    EXPECT_EQ(table.At(0, 2).Int(), 7);
    EXPECT_EQ(table.At(1, 1).Text(), "");
    EXPECT_EQ(table.At(1, 2).Float(), 2.5f);
    EXPECT_THROW(table.At(1, 3), TableError);
    EXPECT_THROW(table.At(2, 0), TableError);
    EXPECT_THROW(table.PositionOf("a1"), TableError);
    // The row is named A2 from its position, although its own first cell says A1.
    EXPECT_THAT([&] { table.At(1, 2).Int(); }, ThrowsMessage<TableError>(HasSubstr("Sample, row A2, column Number")));

    // The first text lacks a row, the second a cell. A refused text leaves the old content, so the
    // number below is still 7 and not 1.
    for (const char* tooShort : {"\n\nA1,new,1", "\n\nA1,new,1\nA2,new"})
        EXPECT_THROW(table.Fill(tooShort), TableError);
    EXPECT_EQ(table.At(0, 2).Int(), 7);
}

TEST(Table, CellsReadAsListsPairsAndFlags) {
    const Cell list("2#800||1.5#600", {});
    // The empty piece between the two bars counts, which puts 1.5#600 at index 2.
    EXPECT_EQ(list.Pieces().size(), 3u);
    EXPECT_EQ(list.Piece(2).Part(0).Float(), 1.5f);
    EXPECT_THROW(list.Piece(3), TableError);
    EXPECT_THROW(list.Piece(-1), TableError);
    EXPECT_THAT(Cell("4_-6", {}).Ints('_'), ElementsAre(4, -6));
    // A trailing carriage return spoils a flag, although Int reads past it.
    EXPECT_FALSE(Cell("1\r", {}).Flag());
}

TEST(Table, KeysWithGapsNameTheRightRows) {
    // Six is a position counted from 0, not the number in the key: keys are missing before A8, so
    // it stands seventh.
    EXPECT_EQ(DataConfigBox::Instance().GetContentByKeyAndType(ConfigBoxKey{6}, ConfigBoxType::ID), "A8");
    // Every key enumeration names its rows, valued by line, whatever shape the keys take.
    EXPECT_EQ(DataConfigBox::Instance().GetContentByKeyAndType(ConfigBoxKey::A8, ConfigBoxType::ID), "A8");
    EXPECT_EQ(DataConfigBox::Instance().GetContentByKeyAndType(ConfigBoxKey::A15, ConfigBoxType::ID), "A15");
    EXPECT_EQ(static_cast<int>(ConfigLevelGKey::A80), 79);
    EXPECT_EQ(DataConfigLevelG::Instance().GetContentByKeyAndType(ConfigLevelGKey::A80, ConfigLevelGType::id), "A80");
    EXPECT_EQ(DataHeroStage::Instance().GetContentByKey(HeroStageKey::A_9_3)[HeroStageType::Stage].Int(), 3);
    EXPECT_EQ(DataConfigAudio::Instance().GetContentByKeyAndType(ConfigAudioKey::UpCharacter, ConfigAudioType::ID),
              "UpCharacter");
    EXPECT_EQ(DataLanguage::Instance().GetContentByKey(LanguageKey::L15).Key(), "L15");
    EXPECT_EQ(DataConfigName::Instance().GetContentByKey(ConfigNameKey::A6063).Key(), "A6063");
    // A missing row is an error; no neighbouring row is given in its place.
    EXPECT_THROW(DataConfigBox::Row(14), TableError);
    EXPECT_EQ(DataHeroStage::Row("A_7_2")[HeroStageType::Stage].Int(), 2);
    EXPECT_EQ(DataHeroSkill::Row(3001)[HeroSkillType::CharacterID].Int(), 7);
    EXPECT_EQ(GameData::Instance().GetUnlockLevel(4), 16);
    EXPECT_EQ(GameData::Instance().GetUnlockLevel(-1), 16);
}

TEST(TableChecks, NameTheCellAtFault) {
    EditTable<DataConfigLevel, ConfigLevelType>("A12", {{ConfigLevelType::HeroID, "5|6|7|8|9|5|6|7|8|9|5"}});
    EditTable<DataAI_A, AI_AType>("A3", {{AI_AType::FleeP, "0.3#1000|0.5#600"}});
    // EditTable looks for the key together with its comma, so A1 does not also match A10 or A12.
    EditTable<DataConfigEquip, ConfigEquipType>("A1", {{ConfigEquipType::Speed, "0.1"}});
    EditTable<DataConfigStage, ConfigStageType>("A5", {{ConfigStageType::Damage, "0.5"}});
    // The fault here is a repeated name: A9 gets the one from row 1. The map holds its own string,
    // so reloading the table does not disturb it.
    EditTable<DataConfigName, ConfigNameType>(
        "A9", {{ConfigNameType::Name1, DataConfigName::Row(1)[ConfigNameType::Name1].Text()}});
    EditTable<DataUpStar, UpStarType>("A2", {{UpStarType::UnLockLevel, "10"}});
    AddTableChecks();
    // Loading accepts all six cells; they are reported only when the checks run, so the edits have
    // to come first.
    const std::vector<std::string> complaints = Resources::RunChecks();
    for (const char* place : {"ConfigLevel, row A12, column HeroID", "AI_A, row A3, column FleeP",
                              "ConfigEquip, row A1, column Speed", "ConfigStage, row A5, column Damage",
                              "ConfigName, row A9, column Name1", "UpStar, row A2, column UnLockLevel"})
        EXPECT_THAT(complaints, Contains(HasSubstr(place)));
}

} // namespace
} // namespace game
