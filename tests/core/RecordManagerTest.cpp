/*
 * Pins how records are stored, read, cached and rescued. Each record is one JSON file whose
 * members hold a typed field as text; the tests compare that text byte by byte, then plant damaged
 * or unreadable files and make single disk steps fail. Two C library functions are replaced here
 * and controlled by file-wide switches, so a test that sets a switch must reset it. Across the
 * tests a failed save stays pending in memory and is tried again with a later save or at quit, and
 * damaged text is copied aside before a save overwrites it.
 */
#include "core/persistence/RecordManager.h"

#include "core/CoreFixture.h"
#include "core/persistence/RecordTable.h"
#include "kit/NotPlainFiles.h"

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// The replacements below serve the whole test program, so a switch left on would fail the saves of
// later tests too.
bool s_renameFails = false;
bool s_syncFails = false;
/// Fails only the renames onto paths that end so.
std::string s_renameFailsOnto;
} // namespace

// Stands in for the C library's, because no state of a folder makes the rename alone fail.
extern "C" int rename(const char* from, const char* to) noexcept {
    // Matching the end of the target lets one file of a batch fail while its journal and the other
    // files go through.
    const bool fails =
        s_renameFails || (!s_renameFailsOnto.empty() && std::string_view(to).ends_with(s_renameFailsOnto));
    // Calling rename here would come straight back to this function; renameat with the current
    // folder on both sides does the same work.
    if (!fails) return renameat(AT_FDCWD, from, AT_FDCWD, to);
    // The cause becomes part of the reported message, which a test below compares as "Input/output
    // error".
    errno = EIO;
    return -1;
}

// Stands in too, because a draft is always made afresh, so no file planted in its place can make the sync fail.
extern "C" int fdatasync(int file) {
    // The direct system call avoids calling this replacement again.
    if (!s_syncFails) return static_cast<int>(syscall(SYS_fdatasync, file));
    errno = EIO;
    return -1;
}

namespace game {
namespace {

using namespace RecordManager;
namespace fs = std::filesystem;

BOOST_DEFINE_ENUM_CLASS(Hero, DW, LB)

class Records : public CoreFixture {
protected:
    static std::string Path(const std::string& name) { return Folders::Data() + "/Record/" + name + ".json"; }
    static std::string Text(const std::string& name) { return Files::Read(Path(name)).value_or("missing"); }
    // Gives one member without the outer braces, so that tests can join several with commas.
    // Member("a", 1) yields "a":"{\"m_type\":2,\"m_content\":\"1\",\"m_enumType\":\"\"}".
    static std::string Member(const std::string& key, int value) {
        return fmt::format(R"("{}":"{{\"m_type\":2,\"m_content\":\"{}\",\"m_enumType\":\"\"}}")", key, value);
    }
};

TEST_F(Records, FilesKeepTheirExactTextAndKeyOrder) {
    // Reading an absent key returns the default and leaves no file behind.
    EXPECT_EQ(GetIntRecord("GameSettingData", "absent", 7), 7);
    EXPECT_EQ(Text("GameSettingData"), "missing");
    SaveRecord("GameSettingData", "TotleVolume", 0.f);
    SaveRecord("GameSettingData", "MusicVolume", 0.5f);
    SaveRecord("GameSettingData", "SFXVolume", 0.8f);
    // Saved again last, the first key takes its new value but keeps its first place in the file.
    SaveRecord("GameSettingData", "TotleVolume", 1.f);
    EXPECT_EQ(Text("GameSettingData"), R"({"TotleVolume":"{\"m_type\":3,\"m_content\":\"1\",\"m_enumType\":\"\"}",)"
                                       R"("MusicVolume":"{\"m_type\":3,\"m_content\":\"0.5\",\"m_enumType\":\"\"}",)"
                                       R"("SFXVolume":"{\"m_type\":3,\"m_content\":\"0.8\",\"m_enumType\":\"\"}"})");

    using Inventory = OrderedMap<int, OrderedMap<std::string, int>>;
    // The inventory is JSON inside a field's JSON inside the file's JSON. Its quotes are escaped
    // twice, which makes three backslashes before each in the expected text, and its int keys
    // become quoted ones.
    const Inventory inventory{{3, {{"num", 1}, {"state", -1}, {"reserved", 0}}},
                              {12, {{"num", 2}, {"state", 1}, {"reserved", 0}}}};
    SaveRecord("Equipment", "UserEquip", inventory);
    SaveRecord("Equipment", "UserEquip_1", 12);
    EXPECT_EQ(Text("Equipment"),
              R"({"UserEquip":"{\"m_type\":0,\"m_content\":\"{\\\"3\\\":{\\\"num\\\":1,\\\"state\\\":-1,)"
              R"(\\\"reserved\\\":0},\\\"12\\\":{\\\"num\\\":2,\\\"state\\\":1,\\\"reserved\\\":0}}\",)"
              R"(\"m_enumType\":\"\"}",)" +
                  Member("UserEquip_1", 12) + "}");
    EXPECT_EQ(GetTRecord("Equipment", "UserEquip", Inventory()), inventory);
}

TEST_F(Records, EveryKindOfValueReadsBackAndABadRecordNameThrows) {
    const std::string awkward = "\"\\\n/我😀";
    SaveRecord("R", awkward, awkward);
    SaveRecord("R", "literal", "text");
    SaveRecord("R", "flag", true);
    SaveRecord("R", "hero", Hero::LB);
    SaveRecord("R", "gold", 1e15);
    // Saved as a 64-bit number, but small enough to be read back as an int.
    SaveRecord("R", "time", std::int64_t{1'800'000'000});

    EXPECT_THAT(Text("R"), testing::StartsWith(R"({"\"\\\n/\u6211\ud83d\ude00":)"));
    EXPECT_EQ(GetStringRecord("R", awkward, ""), awkward);
    EXPECT_EQ(GetStringRecord("R", "literal", ""), "text");
    EXPECT_EQ(GetStringRecord("R", "flag", ""), "True");
    // Read as text, an enum shows its stored form with the quotes; only the typed read turns it
    // back into the value.
    EXPECT_EQ(GetStringRecord("R", "hero", ""), "\"LB\"");
    EXPECT_EQ(GetTRecord("R", "hero", Hero::DW), Hero::LB);
    EXPECT_EQ(GetTRecord("R", "gold", 0.0), 1e15);
    EXPECT_EQ(GetIntRecord("R", "time", 0), 1'800'000'000);
    EXPECT_ANY_THROW(SaveRecord("../R", "key", 1));
    // A C file function would stop at the zero byte and open the record R instead.
    EXPECT_ANY_THROW(GetIntRecord(std::string("R\0x", 3), "key", 1));
}

TEST_F(Records, StructuredTextThatCannotBeReadGivesTheDefaultAndKeepsACopy) {
    using Inventory = OrderedMap<int, OrderedMap<std::string, int>>;
    SaveRecord("Equipment", "UserEquip", Inventory{{3, {{"num", 1}}}});
    SaveRecord("Equipment", "UserEquip_1", 12);
    // One changed byte inside the inventory's text: the file still parses, the inventory does not.
    std::string text = Text("Equipment");
    text[text.find("num")] = '#';
    // The six characters replaced include the two braces that close the inventory, so it now ends
    // in x. The quotes and backslashes around it survive, which keeps the file itself readable.
    text.replace(text.find(R"(\":1)"), 6, R"(\":x)");
    // Without this the reads below would be answered from the record as it was saved.
    CleanCache();
    Files::Write(Path("Equipment"), text);

    EXPECT_EQ(GetTRecord("Equipment", "UserEquip", Inventory{{9, {}}}), (Inventory{{9, {}}}));
    // A second failed read, even as another type, makes no second copy, as the missing
    // ".damaged.2" shows.
    EXPECT_EQ(GetTRecord("Equipment", "UserEquip", std::vector<int>{7}), std::vector<int>{7});
    EXPECT_EQ(GetIntRecord("Equipment", "UserEquip_1", 0), 12);
    EXPECT_EQ(Files::Read(Path("Equipment") + ".damaged"), text);
    EXPECT_FALSE(Files::Exists(Path("Equipment") + ".damaged.2"));
    // The stored text stays until a save replaces it.
    EXPECT_EQ(Text("Equipment"), text);
}

TEST_F(Records, ANumberStoredAsTextThatDoesNotReadIsDamageWhoseCopyIsKept) {
    int copies = 0;
    // The contents range from digits with a stray letter and words for special numbers to an
    // exponent beyond a double and an empty text. None may be read in part: "25p000" is not 25.
    for (const char* content : {"25p000", "NaN", "inf", "1e400", "abc", "", "lots"}) {
        SCOPED_TRACE(content);
        CleanCache();
        const std::string text =
            "{" + Member("a", 1) +
            fmt::format(R"(,"n":"{{\"m_type\":0,\"m_content\":\"{}\",\"m_enumType\":\"\"}}"}})", content);
        Files::Write(Path("R"), text);
        EXPECT_EQ(GetIntRecord("R", "n", 7), 7);
        // A different default shows that the first one was not remembered as the value.
        EXPECT_EQ(GetIntRecord("R", "n", 8), 8);
        // The first copy has no number and the following ones end in .2, .3 and so on. Both reads
        // above share one copy, otherwise the next round would find its number taken.
        EXPECT_EQ(Files::Read(Path("R") + ".damaged" + (++copies > 1 ? "." + std::to_string(copies) : "")), text);
        // The next save keeps what reads and leaves the damage out.
        EXPECT_TRUE(SaveRecord("R", "c", 3));
        EXPECT_EQ(Text("R"), "{" + Member("a", 1) + "," + Member("c", 3) + "}");
    }
    // No number beyond the last is used, so each damaged text was copied exactly once.
    EXPECT_FALSE(Files::Exists(Path("R") + ".damaged." + std::to_string(copies + 1)));
}

TEST_F(Records, APlainValueOfAnotherTypeIsDamageWhoseCopyIsKept) {
    struct Case {
        FieldType stored;
        const char* content;
        // Asks for the field as a type it was not stored as and tells whether the default came
        // back. The stored Bool True, for instance, must give 7 as an int, not 1.
        std::function<bool()> readsDefault;
    };
    const Case cases[] = {
        {FieldType::Bool, "True", [] { return GetIntRecord("R", "n", 7) == 7; }},
        {FieldType::Float, "800.0", [] { return GetIntRecord("R", "n", 7) == 7; }},
        {FieldType::Float, "0.5", [] { return GetBoolRecord("R", "n", true); }},
        {FieldType::Int, "1", [] { return !GetBoolRecord("R", "n", false); }},
        {FieldType::Bool, "False", [] { return GetFloatRecord("R", "n", 2.5f) == 2.5f; }},
        {FieldType::String, "True", [] { return GetFloatRecord("R", "n", 2.5f) == 2.5f; }},
    };
    int copies = 0;
    for (const auto& [stored, content, readsDefault] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(stored), content));
        CleanCache();
        const std::string text = "{" + Member("a", 1) +
                                 fmt::format(R"(,"n":"{{\"m_type\":{},\"m_content\":\"{}\",\"m_enumType\":\"\"}}"}})",
                                             static_cast<int>(stored), content);
        Files::Write(Path("R"), text);
        for (int read = 0; read < 2; ++read) {
            bool isDefault = false;
            // The result is assigned inside the check, so an exception is reported as such and
            // leaves isDefault false.
            EXPECT_NO_THROW(isDefault = readsDefault());
            EXPECT_TRUE(isDefault);
        }
        // Two reads went before, but the round adds just one numbered copy.
        EXPECT_EQ(Files::Read(Path("R") + ".damaged" + (++copies > 1 ? "." + std::to_string(copies) : "")), text);
        EXPECT_TRUE(SaveRecord("R", "c", 3));
        EXPECT_EQ(Text("R"), "{" + Member("a", 1) + "," + Member("c", 3) + "}");
    }
    // A whole number reads as a fraction and a fraction's text as text: neither is damage.
    SaveRecord("R", "n", 5);
    SaveRecord("R", "f", 0.5f);
    EXPECT_EQ(GetFloatRecord("R", "n", 0), 5.f);
    EXPECT_EQ(GetStringRecord("R", "f", ""), "0.5");
    EXPECT_FALSE(Files::Exists(Path("R") + ".damaged." + std::to_string(copies + 1)));
}

TEST_F(Records, AGrownRecordKeepsItsBytesAndOrderAndCostsInProportionToItsLength) {
    struct Spelling {
        const char* inFile;
        const char* read;
        /// The file gives the second key again at its end, with another value.
        bool repeats;
    };
    // Keys of plain text, which a file of them reads in one pass, and keys that the file spells with escapes.
    const Spelling spellings[] = {{"EarnDiamond_Chest1_2026_1_", "EarnDiamond_Chest1_2026_1_", false},
                                  {R"(\u7b7e\u5230_)", "签到_", true}};
    for (const auto& [spelt, read, repeats] : spellings) {
        SCOPED_TRACE(read);
        // The repeated key 1 ends up with 4, the value given last, instead of the 1 it has at
        // first.
        const auto value = [repeats = repeats](int key) { return repeats && key == 1 ? 4 : key % 5; };
        // The CPU time of reading every key of a record of that many, one of them damaged, and saving two.
        const auto measure = [&, spelt = spelt, read = read, repeats = repeats](int keys) {
            // The damaged and the changed key lie well inside the record and apart from each other
            // and from key 1, so no special case hides another: of 2000 keys they are 666 and
            // 1000.
            const int damaged = keys / 3, changed = keys / 2;
            const auto named = [&](int key) { return spelt + std::to_string(key); };
            // The first text goes to the file, the second is what must be there after both saves.
            std::string text = "{", kept = "{";
            for (int key = 0; key < keys; ++key) {
                const std::string member =
                    key == damaged
                        ? fmt::format(R"("{}":"{{\"m_type\":1,\"m_content\":\"True\",\"m_enumType\":\"\"}}")",
                                      named(key))
                        : Member(named(key), key % 5);
                // The repeated key is written here with its first value, while the expected text
                // already has its last one in that place.
                text += (key > 0 ? "," : "") + member;
                if (key != damaged) kept += (key > 0 ? "," : "") + Member(named(key), key == changed ? 9 : value(key));
            }
            if (repeats) text += "," + Member(named(1), value(1));
            Files::Write(Path("Chest"), text + "}");
            CleanCache();
            timespec before{}, after{};
            // The thread's CPU time leaves out waiting for the disk and for other processes, which
            // would blur the comparison.
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
            // Wrong values are counted and checked once after the clock has stopped, so thousands
            // of checks do not weigh on the measured time.
            int wrong = 0;
            for (int key = 0; key < keys; ++key)
                wrong += GetIntRecord("Chest", read + std::to_string(key), -1) != (key == damaged ? -1 : value(key));
            SaveRecord("Chest", read + std::to_string(changed), 9);
            SaveRecord("Chest", "New", 1);
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
            EXPECT_EQ(wrong, 0);
            // The key saved again keeps its place, a repeated one its first place with its last value, the new one
            // goes last and the damaged one is left out.
            EXPECT_EQ(Text("Chest"), kept + "," + Member("New", 1) + "}");
            return (after.tv_sec - before.tv_sec) + (after.tv_nsec - before.tv_nsec) * 1e-9;
        };
        // The least of three runs, as the machine's load allows; ten times the keys cost about ten times as much.
        double small = 1e9, large = 1e9;
        // Load can only add to a measurement, so the smallest is nearest to the real cost.
        for (int run = 0; run < 3; ++run) {
            small = std::min(small, measure(2000));
            large = std::min(large, measure(20000));
        }
        // Proportional cost gives a factor near 10 and quadratic cost one near 100; 30 separates
        // the two and leaves room for noise.
        EXPECT_LT(large, 30 * small) << small << " s for 2,000 keys, " << large << " s for 20,000";
    }
}

TEST_F(Records, TheCacheHoldsUntilTheNextSave) {
    // The three bytes in front are a UTF-8 byte order mark, which is skipped and not taken for
    // damage.
    Files::Write(Path("R"), "\xEF\xBB\xBF{" + Member("a", 1) + "}");
    EXPECT_EQ(GetIntRecord("R", "a", 0), 1);
    Files::Write(Path("R"), "{" + Member("a", 2) + "}");
    // The file changed behind the cache, so the old value is still served.
    EXPECT_EQ(GetIntRecord("R", "a", 0), 1);

    const auto held = GetData("R");
    // The save ends the cache's validity, and the next read takes the 4 from disk. The data held
    // from before keeps its own 1.
    SaveRecord("R", "b", 3);
    Files::Write(Path("R"), "{" + Member("a", 4) + "}");
    EXPECT_EQ(GetIntRecord("R", "a", 0), 4);
    EXPECT_EQ(held->GetRecord("a", 0), 1);
    EXPECT_FALSE(Files::Exists(Path("R") + ".damaged"));
}

TEST_F(Records, AFailureAtAnyStepOfASaveLeavesTheOldFileAndKeepsTheChange) {
    const std::string draft = Path("R") + ".new";
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Twenty bytes are fewer than any record text here needs, so the write breaks off. The hard
    // limit stays as it was, since the soft one could not be raised again past a lowered one.
    const rlimit tiny{20, limit.rlim_max};
    // Exceeding the size limit would otherwise end the process with this signal; ignored, it lets
    // the write return an error.
    std::signal(SIGXFSZ, SIG_IGN);
    // One fault for each step of a save, in the order the steps happen. A folder in the draft's
    // place stops the first.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"create", [&] { fs::create_directory(draft); }},
        {"write", [&] { setrlimit(RLIMIT_FSIZE, &tiny); }},
        {"sync", [] { s_syncFails = true; }},
        {"rename", [] { s_renameFails = true; }},
    };
    for (const auto& [step, cause] : faults) {
        SCOPED_TRACE(step);
        // Every round needs a good file with 1 in it as the old state, and its success shows that
        // the previous fault left nothing behind.
        ASSERT_TRUE(SaveRecord("R", "gold", 1));
        cause();
        const bool isSaved = SaveRecord("R", "gold", 2);
        // All faults are undone whichever was set, and before the first check, so that reads and
        // later saves meet a normal disk.
        setrlimit(RLIMIT_FSIZE, &limit);
        s_renameFails = s_syncFails = false;
        fs::remove(draft);

        EXPECT_FALSE(isSaved);
        EXPECT_EQ(Text("R"), "{" + Member("gold", 1) + "}");
        CleanCache();
        // Emptying the cache drops what was read from disk, not a change still waiting to be
        // written: the file says 1 and the read says 2.
        EXPECT_EQ(GetIntRecord("R", "gold", 0), 2);
        // Saving an unrelated record also writes what is still waiting, so R lands without a save
        // of its own.
        SaveRecord("Other", "key", 0);
        EXPECT_EQ(Text("R"), "{" + Member("gold", 2) + "}");
    }
}

TEST_F(Records, UnwrittenChangesAreReportedAndSavedAtQuitUnlessAllIsDeleted) {
    s_renameFails = true;
    testing::internal::CaptureStderr();
    SaveRecord("Dropped", "a", 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*Dropped[^\n]*\n"));
    // Deleting everything also forgets the waiting change, so quitting must not bring "Dropped"
    // back.
    CleanAllRecord();
    SaveRecord("Kept", "a", 1);
    s_renameFails = false;

    // The disk works again and nobody has saved since, so the quit itself has to write "Kept".
    World::DeliverQuit();
    EXPECT_EQ(Text("Dropped"), "missing");
    EXPECT_EQ(Text("Kept"), "{" + Member("a", 1) + "}");
}

TEST_F(Records, ASaveThatCannotLandIsReportedOncePerRecordAndCauseUntilItLands) {
    const std::string journal = Folders::Data() + "/Record/Batch.journal";
    // Each frame's end tries the waiting batch again, with the cause of the moment.
    const auto frames = [](int count) {
        for (int frame = 0; frame < count; ++frame) {
            // Destroyed at the end of each pass, which is when the two saves go to disk as one
            // batch.
            const Batch batch;
            SaveRecord("A", "v", frame);
            SaveRecord("B", "v", frame);
        }
    };
    testing::internal::CaptureStderr();
    s_renameFails = true;
    frames(3);
    // A draft that cannot be made.
    fs::create_directories(journal + ".new");
    // Renames still fail, but the draft comes first, so the reported cause changes and both
    // records are named again.
    frames(3);
    fs::remove(journal + ".new");
    // The first cause returns, but it was already reported and nothing has landed in between, so
    // these frames stay silent.
    frames(3);
    s_renameFails = false;
    // One success makes the store forget the reported causes; the same failure afterwards is news
    // again.
    frames(1);
    s_renameFails = true;
    frames(3);
    s_renameFails = false;
    const std::string output = testing::internal::GetCapturedStderr();

    const std::string renameFailed = "could not be saved: cannot write " + journal + ": Input/output error\n";
    const std::string noDraft = "could not be saved: cannot write " + journal + ": File exists\n";
    // Thirteen frames, twelve of them failing, leave six lines: two records for each of the three
    // reported stretches.
    EXPECT_EQ(output, "Record \"A\" " + renameFailed + "Record \"B\" " + renameFailed + "Record \"A\" " + noDraft +
                          "Record \"B\" " + noDraft + "Record \"A\" " + renameFailed + "Record \"B\" " + renameFailed);
}

TEST_F(Records, WhatLiesInTheFilesPlaceAndIsNoPlainFileIsMovedAsideAndTheRecordSavesAgain) {
    Files::CreateFolder(Folders::Data() + "/Record");
    for (const auto& [what, plant] : kit::NotPlainFiles()) {
        SCOPED_TRACE(what);
        // The record saved in the previous round must not answer the read below.
        CleanCache();
        plant(Path("R"));
        testing::internal::CaptureStderr();
        // The read and the save after it both meet the obstacle, yet only one line is reported.
        EXPECT_EQ(GetIntRecord("R", "a", -1), -1);
        EXPECT_TRUE(SaveRecord("R", "a", 1));
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("Record \"R\" is damaged [^\n]* moved aside as [^\n]*/R.json.damaged\n"));
        EXPECT_EQ(Text("R"), "{" + Member("a", 1) + "}");
        // Both paths must be free before the next kind is planted, as the expected name of the
        // copy has no number.
        Files::Remove(Path("R"));
        Files::Remove(Path("R") + ".damaged");
    }
}

TEST_F(Records, ABatchThatLandsInPartKeepsItsJournalUntilTheRestLands) {
    SaveRecord("A", "v", 1);
    SaveRecord("B", "v", 1);
    // The slash ties the match to the whole file name; the journal and A.json are renamed as
    // usual.
    s_renameFailsOnto = "/B.json";
    testing::internal::CaptureStderr();
    {
        const Batch batch;
        SaveRecord("A", "v", 2);
        SaveRecord("B", "v", 2);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("\"B\" could not be saved"));
    const std::string journal = Folders::Data() + "/Record/Batch.journal";
    EXPECT_EQ(Text("A"), "{" + Member("v", 2) + "}");
    EXPECT_EQ(Text("B"), "{" + Member("v", 1) + "}");
    // The batch is half done at this point, and the journal is what could still complete it if the
    // program ended now.
    ASSERT_TRUE(Files::Exists(journal));
    EXPECT_THAT(*Files::Read(journal), testing::HasSubstr(R"(\"2\")"));
    // Reads give the value the player already has, although B's own file is still behind.
    EXPECT_EQ(GetIntRecord("B", "v", 0), 2);

    s_renameFailsOnto.clear();
    // Any later save first finishes the waiting B, after which the journal has no purpose and
    // goes.
    SaveRecord("C", "v", 1);
    EXPECT_EQ(Text("B"), "{" + Member("v", 2) + "}");
    EXPECT_FALSE(Files::Exists(journal));
}

TEST_F(Records, AnUnreadableFileIsLeftAloneUntilItReads) {
    Files::CreateFolder(Folders::Data() + "/Record");
    // A link to itself cannot be opened, which makes the record unreadable without giving any text
    // to judge as damaged.
    fs::create_symlink(Path("R"), Path("R"));
    EXPECT_EQ(GetIntRecord("R", "a", -1), -1);
    // Saving now would replace contents that nobody could read, so the change is kept in memory
    // and the link stays.
    EXPECT_FALSE(SaveRecord("R", "b", 9));
    EXPECT_TRUE(fs::is_symlink(Path("R")));

    Files::Write(Path("R"), "{" + Member("a", 1) + "," + Member("b", 2) + "}");
    EXPECT_EQ(GetIntRecord("R", "a", -1), 1);
    // The waiting change is merged into the file that can now be read: b becomes 9 and a, which
    // was never in memory, is kept.
    EXPECT_TRUE(SaveUnwritten());
    EXPECT_EQ(Text("R"), "{" + Member("a", 1) + "," + Member("b", 9) + "}");
}

TEST_F(Records, ADamagedFileIsCopiedAsideAndKeepsItsReadableMembers) {
    const std::string a = Member("a", 1), b = Member("b", 2);
    // Each text has the readable members a and b and one fault: cut short, a wrong type, a broken
    // escape, an unclosed text, stray zero bytes, a bad number or extreme nesting. All must be
    // reduced to the same two members.
    const std::string damagedTexts[] = {
        "{" + a + "," + b + "," + Member("cut", 3).substr(0, 25),
        "{" + a + R"(,"bad":17,)" + b + "}",
        "{" + a + R"(,"bad":"\u12",)" + b + "}",
        "{" + a + R"(,"bad":"unclosed,)" + b + "}",
        "{" + a + "," + std::string(9, '\0') + b + "}",
        "{" + a + R"(,"bad":"{\"m_type\":2,\"m_content\":\"%\",\"m_enumType\":\"\"}",)" + b + "}",
        // Nested far too deep to follow, in the file and in a field's text.
        "{" + a + R"(,"bad":)" + std::string(20000, '[') + std::string(20000, ']') + "," + b + "}",
        "{" + a + R"(,"bad":")" + std::string(20000, '[') + std::string(20000, ']') + "\"," + b + "}",
    };
    int copies = 0;
    for (const std::string& damaged : damagedTexts) {
        Files::Write(Path("R"), damaged);
        // The save reads the file first, since the previous save ended the cache's validity. It
        // then keeps a and b in order and adds c at the end.
        EXPECT_TRUE(SaveRecord("R", "c", 3));
        EXPECT_EQ(Text("R"), "{" + a + "," + b + "," + Member("c", 3) + "}");
        // The copy is the whole damaged text, unreadable part included.
        EXPECT_EQ(Files::Read(Path("R") + ".damaged" + (++copies > 1 ? "." + std::to_string(copies) : "")), damaged);
    }
}

TEST(FieldTexts, ParseStrictly) {
    using namespace ParseTool;
    EXPECT_EQ(String2Int(" -7 "), -7);
    // An int takes no fraction, no thousands separator and no word; the last text is one more than
    // the largest int.
    for (const char* text : {"1.0", "1,000", "", "True", "2147483648"}) EXPECT_ANY_THROW(String2Int(text)) << text;
    // A float does accept the separator that an int refuses.
    EXPECT_EQ(String2Float("1,000.5"), 1000.5f);
    EXPECT_ANY_THROW(String2Float("1e39"));
    EXPECT_TRUE(String2Bool(" TRUE "));
    // The separator at the end opens one more item, which is empty.
    EXPECT_THAT(String2StringArray("a|b|"), testing::ElementsAre("a", "b", ""));
    EXPECT_TRUE(String2StringArray("None").empty());
    // "None" is an empty list for texts but an error for ints.
    EXPECT_ANY_THROW(String2IntArray("None"));
    // Three parts are enough, alpha then being 1; two parts are an error.
    EXPECT_EQ(String2Color("1,0.5,0"), (Color{1, 0.5f, 0, 1}));
    EXPECT_THAT(ErrorOf([] { String2Color("1,0.5"); }),
                testing::StartsWith("ParseColor: Don't convert value to Color value:1,0.5\n"));
    // Halves go to the even neighbour, 0.5 to 0 and 1.5 to 2, and a number in quotes is converted.
    EXPECT_THAT(Deserializer::Deserialize<std::vector<int>>("[0.5,1.5,\"3\"]"), testing::ElementsAre(0, 2, 3));
    // Empty text, an array and a cut object each give an empty dictionary instead of an exception.
    for (const char* text : {"", "[1,2]", "{\"a\":"}) EXPECT_TRUE(JsonTool::Json2Dictionary(text).empty());
}

} // namespace
} // namespace game
