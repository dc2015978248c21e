/*
 * Checks the journal that makes a batch of saves land as a whole. Encode turns the batch into one
 * text and Decode accepts it only complete and unchanged; RecordManager writes that text before it
 * replaces the record files and removes it after the last one. The tests plant whole, torn,
 * damaged and misleading journals in the record folder, let a recovery or a first read find them,
 * and compare the files left behind. The last ones watch a live batch and the order of its disk
 * steps.
 */
#include "core/persistence/RecordJournal.h"

#include "core/CoreFixture.h"
#include "core/persistence/RecordManager.h"
#include "kit/NotPlainFiles.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace game {
namespace {

using RecordJournal::Decode;
using RecordJournal::Encode;
using RecordJournal::Entry;

// The second entry is built to mislead a reader: its name has a line break and quotes, and its
// content has a zero byte and a line that looks like the journal's own end. The explicit length 9
// is needed, as the literal would otherwise stop at the zero byte.
const std::vector<Entry> kBatch{{"SigninDdy", R"({"Day":"x"})"}, {"User Data\n\"odd\"", std::string("a\0b\nend 1", 9)}};

TEST(RecordJournal, OnlyAWholeUndamagedJournalReadsBack) {
    const std::string whole = Encode(kBatch);
    EXPECT_EQ(Decode(whole), kBatch);
    // An empty batch is a valid journal and reads back as an empty list, which differs from the
    // nullopt for damage.
    EXPECT_EQ(Decode(Encode({})), std::vector<Entry>{});

    // Torn at every length, so also just before its end line and inside it.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_EQ(Decode(whole.substr(0, length)), std::nullopt) << length;
    // Each byte changed in turn, and bytes added after the end.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        // Flipping one bit guarantees a changed byte, whatever its value was.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
        EXPECT_EQ(Decode(damaged), std::nullopt) << at;
    }
    // The addition is shaped like a record, yet anything after the end line spoils the whole
    // journal.
    EXPECT_EQ(Decode(whole + "record 1 1\nab\n"), std::nullopt);
}

class Journal : public CoreFixture {
protected:
    static std::string Path(const std::string& name) { return Folders::Data() + "/Record/" + name; }
    // The word "missing" stands for a file that cannot be read, so one comparison covers both
    // absence and content.
    static std::string Text(const std::string& name) { return Files::Read(Path(name)).value_or("missing"); }
    // Builds a whole record file with one int field. The field's value is itself JSON kept as
    // text, hence the escaped quotes; the doubled braces are how fmt writes single ones.
    static std::string Member(const std::string& key, int value) {
        return fmt::format(R"({{"{}":"{{\"m_type\":2,\"m_content\":\"{}\",\"m_enumType\":\"\"}}"}})", key, value);
    }
    static const inline std::string kJournal = "Batch.journal";
};

TEST_F(Journal, AWholeJournalIsReplayedAtTheFirstAccessAndAgainChangesNothing) {
    Files::Write(Path("A.json"), Member("v", 1));
    Files::Write(Path("B.json"), Member("v", 1));
    // This is the state of a run that ended after its journal was complete and before any file was
    // replaced.
    const std::string journal = Encode({{"A", Member("v", 2)}, {"B", Member("v", 2)}});
    Files::Write(Path(kJournal), journal);

    // Reading B alone is enough to bring A up to date too, because the replay covers the whole
    // journal.
    EXPECT_EQ(RecordManager::GetIntRecord("B", "v", 0), 2);
    EXPECT_EQ(Text("A.json"), Member("v", 2));
    EXPECT_EQ(Text("B.json"), Member("v", 2));
    EXPECT_FALSE(Files::Exists(Path(kJournal)));

    // A second run that ends during the replay replays the same journal again.
    Files::Write(Path(kJournal), journal);
    // A and B already hold 2 here, so a replay cut short can simply be repeated from the start.
    RecordManager::Recover();
    EXPECT_EQ(Text("A.json"), Member("v", 2));
    EXPECT_EQ(RecordManager::GetIntRecord("A", "v", 0), 2);
    EXPECT_FALSE(Files::Exists(Path(kJournal)));
}

TEST_F(Journal, ATornOrDamagedJournalIsDroppedAndTheFilesKeepTheActionBefore) {
    const std::string journal = Encode({{"A", Member("v", 2)}, {"B", Member("v", 2)}});
    std::string damaged = journal;
    // The 2 skips the backslash and the quote to reach the digit. The change keeps every length
    // and leaves the JSON valid, so only the checksum can reveal it.
    damaged[damaged.find(R"(\"2\")") + 2] = '3';
    const std::pair<const char*, std::string> cases[] = {
        {"torn", journal.substr(0, journal.size() / 2)},
        {"without its end", journal.substr(0, journal.rfind("end "))},
        {"damaged", damaged},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        Files::Write(Path("A.json"), Member("v", 1));
        Files::Write(Path("B.json"), Member("v", 1));
        Files::Write(Path(kJournal), text);
        testing::internal::CaptureStderr();
        RecordManager::Recover();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("torn or damaged"));
        // The old value in both files shows that no part of a bad journal is applied, not even
        // entries that came through whole.
        EXPECT_EQ(Text("A.json"), Member("v", 1));
        EXPECT_EQ(Text("B.json"), Member("v", 1));
        EXPECT_FALSE(Files::Exists(Path(kJournal)));
    }
}

TEST_F(Journal, ANameThatIsNoRecordsMakesItDamageThatIsKeptAsideAndDropped) {
    // Where "../escaped" and "../../escaped" would land if the names were joined to the record
    // folder unchecked.
    const std::string outside[] = {Folders::Data() + "/escaped.json", Folders::Data() + "/../escaped.json"};
    // Its checksum is right: anyone can work one out.
    for (const std::string& name :
         {std::string("../../escaped"), std::string("../escaped"), std::string("Hero/A"), std::string("A\0/x", 4)}) {
        SCOPED_TRACE(testing::PrintToString(name));
        Files::Write(Path("A.json"), Member("v", 1));
        // The valid entry for A comes first, so A keeping its 1 proves that all names are checked
        // before anything is written.
        const std::string journal = Encode({{"A", Member("v", 2)}, {name, Member("v", 2)}});
        Files::Write(Path(kJournal), journal);
        testing::internal::CaptureStderr();
        RecordManager::Recover();
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("Record \"journal\" names [^\n]*, which is no record; the action it held is "
                                          "dropped, and a copy is kept as [^\n]*/Batch.journal.damaged\n"));
        for (const std::string& path : outside) {
            EXPECT_FALSE(Files::Exists(path)) << path;
            // Clears a file that a failed check may have left, so it cannot spoil the next name's
            // result.
            Files::Remove(path);
        }
        EXPECT_FALSE(Files::Exists(Path("Hero")));
        EXPECT_EQ(Text("A.json"), Member("v", 1));
        EXPECT_EQ(RecordManager::GetIntRecord("A", "v", 0), 1);
        EXPECT_FALSE(Files::Exists(Path(kJournal)));
        EXPECT_EQ(Text(kJournal + ".damaged"), journal);
        // The next round expects its copy under this same name, so the place has to be free.
        Files::Remove(Path(kJournal + ".damaged"));
        // A was read into the cache above; the next round must read its file afresh.
        RecordManager::CleanCache();
    }
}

TEST_F(Journal, WhatLiesInItsPlaceAndIsNoPlainFileIsMovedAsideOnceAndBatchesLandAgain) {
    // Nothing has been saved yet, so the folder is made here for the planted things to lie in.
    Files::CreateFolder(Folders::Data() + "/Record");
    for (const auto& [what, plant] : kit::NotPlainFiles()) {
        SCOPED_TRACE(what);
        plant(Path(kJournal));
        testing::internal::CaptureStderr();
        RecordManager::Recover();
        // The recovery and two batches run within one capture, and the pattern allows a single
        // line: the obstacle is reported once and no longer hinders the second batch.
        for (int value = 2; value < 4; ++value) {
            const RecordManager::Batch batch;
            RecordManager::SaveRecord("A", "v", value);
            RecordManager::SaveRecord("B", "v", value);
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("Record \"journal\" is damaged [^\n]* moved aside as "
                                          "[^\n]*/Batch.journal.damaged, and saving goes on\n"));
        EXPECT_EQ(Text("A.json"), Member("v", 3));
        EXPECT_EQ(Text("B.json"), Member("v", 3));
        EXPECT_FALSE(Files::Exists(Path(kJournal)));
        Files::Remove(Path(kJournal + ".damaged"));
    }
}

TEST_F(Journal, TheSavesOfABatchLandTogetherAtItsEnd) {
    {
        const RecordManager::Batch batch;
        RecordManager::SaveRecord("A", "v", 1);
        RecordManager::SaveRecord("B", "v", 1);
        // Inside the batch a read already sees the new value from memory, while the disk is
        // untouched until the scope ends.
        EXPECT_EQ(RecordManager::GetIntRecord("A", "v", 0), 1);
        EXPECT_EQ(Text("A.json"), "missing");
    }
    EXPECT_EQ(Text("A.json"), Member("v", 1));
    EXPECT_EQ(Text("B.json"), Member("v", 1));
    EXPECT_FALSE(Files::Exists(Path(kJournal)));
}

TEST_F(Journal, ItIsSyncedBeforeAnyFileIsReplacedAndTheFolderBeforeItGoes) {
    std::vector<std::string> steps;
    Files::SetStepObserver([&steps](std::string_view step, const std::string& path) {
        // Keeps just the last part of the path, so the expected steps do not depend on where the
        // data folder lies.
        steps.push_back(fmt::format("{} {}", step, path.substr(path.rfind('/') + 1)));
    });
    RecordManager::SaveRecord("A", "v", 1);
    // A single save replaces one file by one rename, which is whole in itself, so its steps
    // contain no journal.
    const std::vector<std::string> alone = steps;
    steps.clear();
    {
        const RecordManager::Batch batch;
        RecordManager::SaveRecord("A", "v", 2);
        RecordManager::SaveRecord("B", "v", 2);
    }
    // The observer refers to the local list and must be gone before that list is.
    Files::SetStepObserver({});
    // A rename lasts through a power cut only once its folder is synced.
    EXPECT_THAT(alone, testing::ElementsAre("sync A.json.new", "rename A.json", "sync folder Record"));
    // The journal is durable before the first record file changes, and the record files are
    // durable before it is removed. No sync follows the removal: should the journal reappear after
    // a power cut, replaying it writes the same contents again.
    EXPECT_THAT(steps, testing::ElementsAre("sync Batch.journal.new", "rename Batch.journal", "sync folder Record",
                                            "sync A.json.new", "rename A.json", "sync B.json.new", "rename B.json",
                                            "sync folder Record", "remove Batch.journal"));
}

} // namespace
} // namespace game
