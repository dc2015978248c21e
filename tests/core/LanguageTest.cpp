/*
 * Covers the path from a key to a displayed text, and the data tables. Language tests look up
 * module texts, change the language under live components and check that generated rows are
 * cached; the table test parses tab-separated text with header, type and default rows, reads typed
 * cells and writes the table back.
 */
#include "core/CoreFixture.h"
#include "core/language/DataGenerateManager.h"
#include "core/language/LanguageComponents.h"
#include "core/language/LanguageManager.h"
#include "engine/gui/Gui.h"

namespace game {
namespace {

using namespace LanguageManager;
using Language = CoreFixture;

TEST_F(Language, ModuleTextsTakeParametersAndFallBackOnTheDefaultLanguage) {
    Init();
    SetLanguage(SystemLanguage::English);
    // English is selected, yet the text comes from the default language, with {0} and {1} filled
    // by 3 and 10.
    EXPECT_EQ(GetContentByKey("default/level", {"3", "10"}), "等级 3/10");
    EXPECT_EQ(GetContent("nothing"), "Dont find language : ->nothing<-");
    EXPECT_FALSE(HaveKey("level"));
    // What stands before the last slash names the module, with its slashes turned into
    // underscores.
    EXPECT_EQ(ChangeKey2ModuleID("a/b/c")->module, "a_b");
    ApplicationManager::appMode = AppMode::Developing;
    // Developing mode puts brackets around the text, and a placeholder without a parameter stays
    // visible.
    EXPECT_EQ(GetContent("level", Parameters{"3"}), "[等级 3/{1}]");
}

TEST_F(Language, ComponentsFollowAChangeOfLanguage) {
    Object& label = Object::Create("Label");
    label.Add<Box>();
    const Text& text = label.Add<Text>();
    label.Add<LanguageComponent>().languageKey = "default/confirm";
    label.Add<FontChooserComponent>();
    RunSeconds(0.125f);
    for (const auto& [language, word, face] :
         {std::tuple{SystemLanguage::ChineseTraditional, "確定", FontFace::Body},
          std::tuple{SystemLanguage::ChineseSimplified, "确定", FontFace::Display}}) {
        // Nothing else touches the label, so both its word and its font must follow from this
        // call.
        SetLanguage(language);
        EXPECT_EQ(text.GetText(), word);
        EXPECT_EQ(text.GetFont(), face);
    }
}

TEST_F(Language, GeneratedRowsAreCachedUntilMemoryIsFreed) {
    using Rows = DataGenerateManager<DataGenerateBase>;
    const auto row = Rows::GetData("a");
    EXPECT_EQ(Rows::GetData("a"), row);
    MemoryManager::FreeMemory();
    EXPECT_NE(Rows::GetData("a"), row);
}

TEST(DataTables, ReadHeadersDefaultsAndQuotedCells) {
    // The tab inside the quotes does not split the cell, and the quotes stay part of it. The empty
    // life cell of "a" takes the default 5.
    const auto table = DataTable::Analysis("id\tname\tlife\r\ntype\tEnum|Kind&Data\tInt\r\ndefault\t\t5\r\n"
                                           "a\t\"x\ty\"\t\r\nnote\tnull\tmany\r\n");
    EXPECT_THAT(table->TableIDs, testing::ElementsAre("a", "note"));
    EXPECT_EQ(table->m_tableEnumTypes.at("name"), "Kind");
    EXPECT_EQ(table->GetLineFromKey("a")->GetString("name"), "\"x\ty\"");
    EXPECT_EQ(table->GetLineFromKey("a")->GetInt("life"), 5);
    // The word null in a cell means no value.
    EXPECT_EQ(table->GetLineFromKey("note")->GetString("name"), std::nullopt);
    EXPECT_THAT(ErrorOf([&] { table->GetLineFromKey("note")->GetInt("life"); }),
                testing::StartsWith("SingleData GetInt Error"));
    EXPECT_EQ(DataTable::Analysis(table->Serialize())->GetLineFromKey("a")->cells, table->GetLineFromKey("a")->cells);

    // The second row is at fault each time: a repeated key, a missing cell, an empty key.
    for (const char* rows : {"a\t1\r\na\t2", "b\t1\r\na", "b\t1\r\n\t2"})
        EXPECT_THAT(ErrorOf([&] { DataTable::Analysis(std::string("id\tn\r\n") + rows); }),
                    testing::HasSubstr("解析正文 行:2"));
}

} // namespace
} // namespace game
