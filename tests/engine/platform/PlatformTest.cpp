/*
 * Checks the simulated clock, the frame pacer, the input queue, and how files, the data folder and
 * the preferences behave when the disk holds something unexpected. Tests that touch the disk get a
 * temporary folder of their own, plant a file, folder or link in it, and then look at what was
 * read, kept or moved. Preferences stay in memory between calls, so several tests point the data
 * folder elsewhere, ask for one preference and point it back; that order makes the next call read
 * the planted file.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Presence.h"
#include "engine/scene/Object.h"
#include "kit/NotPlainFiles.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>

namespace engine {
namespace {

class DataFolderTest : public testing::Test {
protected:
    // mkdtemp writes the chosen name over the six X's in place, so from here on m_folder is the
    // real path. The template must therefore end in them.
    void SetUp() override { Folders::SetData(mkdtemp(m_folder.data())); }
    void TearDown() override { Files::Remove(m_folder); }

    std::string m_folder = testing::TempDir() + "brindova-XXXXXX";
};

TEST(Clock, SimulatedTimeKeepsItsZoneAndItsFractions) {
    Clock::Simulate(CalendarTime::Parse("2026-12-31T23:59:59").value(), 8 * 60);
    // Sixty steps of 1/60 s add up to the one second that is missing to midnight. A clock that
    // dropped the fraction of each step would still show the old year.
    for (int frame = 0; frame < 60; ++frame) Clock::Advance(1. / 60);
    EXPECT_EQ(Clock::LocalNow(), (CalendarTime{2027, 1, 1}));
    EXPECT_EQ(Clock::LocalNow().DayOfWeek(), 5);
    // The zone is given in minutes east of UTC: midnight at +480 is 16:00 of the day before.
    EXPECT_EQ(CalendarTime::FromMilliseconds(Clock::UtcMilliseconds()).Format("%F %T"), "2026-12-31 16:00:00");
    // Times before 1970 round down, not towards zero: -1 ms is the last millisecond of 1969.
    EXPECT_EQ(CalendarTime::FromMilliseconds(-1), (CalendarTime{1969, 12, 31, 23, 59, 59, 999}));
    // In turn: a day that does not exist, a date without a time, and a time with a zone suffix.
    for (const char* bad : {"2026-02-30T10:00:00", "2026-12-18", "2026-12-18T10:00:00Z"})
        EXPECT_FALSE(CalendarTime::Parse(bad)) << bad;
}

TEST(FramePacer, RestsOnlyWhenAllowedAndQuietAndWakesAtTheFirstInput) {
    using namespace std::chrono_literals;
    // The pacer is told the time with each note, so the test can jump by seconds without waiting.
    const FramePacer::Clock::time_point start{1h};
    const ScreenRequests lobby{.frameRate = 60, .restingFrameRate = 20}, match{.frameRate = 30};
    const auto perSecond = [](int frames) { return FramePacer::Clock::duration(1s) / frames; };
    FramePacer pacer;
    pacer.Note(start, true, false);
    EXPECT_EQ(pacer.FrameLength(lobby), perSecond(60));
    // One millisecond short of the limit; the next note falls exactly on it, which already counts
    // as rest.
    pacer.Note(start + FramePacer::kRestAfter - 1ms, false, false);
    EXPECT_FALSE(pacer.IsResting(lobby));
    pacer.Note(start + FramePacer::kRestAfter, false, false);
    EXPECT_TRUE(pacer.IsResting(lobby));
    EXPECT_EQ(pacer.FrameLength(lobby), perSecond(20));
    EXPECT_EQ(pacer.FrameLength(match), perSecond(30)) << "a match never rests";
    EXPECT_FALSE(pacer.IsResting({.frameRate = 15, .restingFrameRate = 20})) << "resting is never faster";

    pacer.Note(start + 10s, true, false);
    EXPECT_EQ(pacer.FrameLength(lobby), perSecond(60)) << "an input wakes it at once";
    pacer.Note(start + 20s, false, true);
    // One second after the activity at 20 s is too soon to rest, three seconds after it is enough,
    // so this pair of notes needs kRestAfter to lie above 1 s and at most at 3 s.
    pacer.Note(start + 21s, false, false);
    EXPECT_FALSE(pacer.IsResting(lobby)) << "something under way counts as activity";
    pacer.Note(start + 23s, false, false);
    EXPECT_TRUE(pacer.IsResting(lobby));
}

TEST(Input, ATapWithinOneFrameIsSeenOnceAndLeavingCancelsTouches) {
    // Pushed input waits for BeginFrame. Escape goes down and up before it, yet must still count
    // as pressed in that frame; taking only the last state would lose the tap.
    Input::PushKey(Key::Escape, true);
    Input::PushKey(Key::Escape, false);
    Input::PushKey(Key::W, true);
    Input::Push(PointerInput{PointerInput::Kind::Down});
    EXPECT_FALSE(Input::WasPressed(Key::Escape));
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasPressed(Key::Escape) && Input::IsHeld(Key::W) && Input::IsPointerHeld());

    Input::ReleaseAll();
    // The release of a touch that ReleaseAll has already ended: it must not show up as a second
    // event after the Cancel.
    Input::Push(PointerInput{PointerInput::Kind::Up});
    Input::BeginFrame();
    EXPECT_FALSE(Input::WasPressed(Key::Escape) || Input::IsHeld(Key::W) || Input::IsPointerHeld());
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerEvents()[0].kind, PointerInput::Kind::Cancel);
}

TEST_F(DataFolderTest, AFailedWriteKeepsTheOldContent) {
    const std::string path = m_folder + "/a/save";
    Files::Write(path, "old");
    // Write fills a draft named path + ".new" before it touches the real file, so a folder in the
    // draft's place makes it fail while the old content is still whole. The tests below block
    // writes in the same way.
    Files::CreateFolder(path + ".new");
    EXPECT_THROW(Files::Write(path, "new"), std::runtime_error);
    EXPECT_EQ(Files::Read(path), "old");
}

TEST_F(DataFolderTest, ADraftPlantedAsALinkLeadsNoWriteOutside) {
    const std::string path = m_folder + "/Record/UserData.json", outside = m_folder + "/outside";
    Files::Write(outside, "theirs");
    Files::CreateFolder(m_folder + "/Record");
    // Opening the draft through this link would overwrite the file it points to. The write has to
    // replace the link itself.
    ASSERT_EQ(symlink(outside.c_str(), (path + ".new").c_str()), 0);
    Files::Write(path, "ours");
    EXPECT_EQ(Files::Read(path), "ours");
    EXPECT_EQ(Files::Read(outside), "theirs");
}

TEST_F(DataFolderTest, ALockThatIsAFolderIsRefusedByName) {
    Files::CreateFolder(m_folder + "/.lock");
    try {
        Folders::ClaimData();
        ADD_FAILURE() << "a second copy could have run";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), m_folder + "/.lock is not the game's lock file; remove it to start the game");
    }
}

TEST_F(DataFolderTest, ASecondCopyAndAnUnwritableFolderAreRefused) {
    // flock ties a lock to one opening of the file, not to the process, so this descriptor can
    // play the second copy from within the same test. Closing it gives up the lock.
    const int other = open((m_folder + "/.lock").c_str(), O_RDWR | O_CREAT, 0600);
    flock(other, LOCK_EX);
    EXPECT_THROW(Folders::ClaimData(), std::runtime_error);
    close(other);
    EXPECT_NO_THROW(Folders::ClaimData());
    // .lock is a plain file by now, so no folder can exist below it, whatever rights the user
    // running the test has.
    Folders::SetData(m_folder + "/.lock/below");
    EXPECT_THROW(Folders::ClaimData(), std::runtime_error);
}

TEST_F(DataFolderTest, DamagedPreferencesAreCopiedAsideAndAFailedFlushWaitsForTheNext) {
    const std::string path = m_folder + "/Preferences.json";
    Files::Write(path, "{\"Music\": 1");
    // The first use reads the file, finds the closing brace missing and copies the text aside. The
    // original stays in place until a flush succeeds.
    Preferences::SetInt("Music", 2);
    EXPECT_EQ(Files::Read(path + ".damaged"), "{\"Music\": 1");

    Files::CreateFolder(path + ".new");
    EXPECT_NO_THROW(Preferences::Flush());
    EXPECT_EQ(Files::Read(path), "{\"Music\": 1");
    Files::Remove(path + ".new");
    // The value set before the failed flush must still be pending, as nothing sets it again.
    Preferences::Flush();
    EXPECT_EQ(Files::Read(path), "{\n  \"Music\": 2\n}\n");
}

TEST_F(DataFolderTest, PreferencesThatCannotBeReadAreKeptAndEachDamageKeepsItsCopy) {
    const std::string path = m_folder + "/Preferences.json";
    // A link that leads to itself cannot be opened, as a file of the wrong owner cannot: what it holds is unknown.
    ASSERT_EQ(symlink(path.c_str(), path.c_str()), 0);
    EXPECT_EQ(Preferences::GetInt("Music", 7), 7);
    Preferences::SetInt("Music", 2);
    EXPECT_EQ(Preferences::GetInt("Music", 7), 2);
    Preferences::Flush();
    // What could not be read is not overwritten: the new value lives in memory only, and the flush
    // leaves the link alone.
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    Files::Remove(path);

    // A member nested 20,000 deep in 40 KB, which written back would fill the disk.
    const std::string deep = "{\"Music\": 1, \"a\": " + std::string(20000, '[') + std::string(20000, ']') + "}";
    // Three kinds of damage: text cut short, valid JSON that is not an object, and nesting too
    // deep to accept. Each differs from the one before, so each gets a copy under the next free
    // number.
    for (const std::string& damaged : {std::string("{\"Music\": 1"), std::string("[\"Music\"]"), deep}) {
        Folders::SetData(m_folder + "/elsewhere");
        // Asking here makes the preferences load from the other folder; otherwise they would still
        // hold the state of m_folder when it is set again, and miss the planted file.
        Preferences::Has("Music");
        Files::Write(path, damaged);
        Folders::SetData(m_folder);
        EXPECT_FALSE(Preferences::Has("Music"));
    }
    EXPECT_EQ(Files::Read(path + ".damaged"), "{\"Music\": 1");
    EXPECT_EQ(Files::Read(path + ".damaged.2"), "[\"Music\"]");
    EXPECT_EQ(Files::Read(path + ".damaged.3"), deep);
    Preferences::SetInt("Music", 2);
    Preferences::Flush();
    EXPECT_EQ(Files::Read(path), "{\n  \"Music\": 2\n}\n");
}

TEST_F(DataFolderTest, OnlyAPlainFileUpToTheLimitIsReadAndAnythingElseCanBeMovedAsideWhole) {
    const std::string path = m_folder + "/save";
    for (const auto& [what, plant] : game::kit::NotPlainFiles()) {
        SCOPED_TRACE(what);
        plant(path);
        EXPECT_THROW(Files::Read(path), Files::NotAPlainFile);
        std::string movedTo;
        const auto heard = [&movedTo](std::string_view, const std::string& aside) { movedTo = aside; };
        EXPECT_EQ(Files::ReadOrMoveAside(path, heard), std::nullopt);
        EXPECT_EQ(movedTo, path + ".damaged");
        // symlink_status looks at the entry itself, so a link that leads nowhere still counts as
        // present.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".damaged")));
        // Frees the name, so that the next kind is again moved to plain ".damaged".
        Files::Remove(path + ".damaged");
    }
    // A file of exactly the limit is still read.
    game::kit::PlantSparseFile(path, game::kit::kLargestRead);
    EXPECT_EQ(Files::Read(path).value_or("").size(), game::kit::kLargestRead);
}

TEST_F(DataFolderTest, ACopyAsideGoesPastEarlierCopiesThatDifferOrAreNoFilesAndAMoveReplacesNone) {
    const std::string path = m_folder + "/save";
    // The first name is taken by a folder, so copies begin at ".damaged.2". Keeping the same text
    // again finds that copy and returns its name; different text moves on to ".damaged.3".
    Files::CreateFolder(path + ".damaged/inside");
    EXPECT_EQ(Files::KeepAside(path, "broken"), path + ".damaged.2");
    EXPECT_EQ(Files::KeepAside(path, "broken"), path + ".damaged.2");
    EXPECT_EQ(Files::KeepAside(path, "broken again"), path + ".damaged.3");
    // A rename would replace an empty folder as readily as a file.
    Files::CreateFolder(path + ".damaged.4");
    Files::CreateFolder(path + "/mine");
    EXPECT_EQ(Files::MoveAside(path), path + ".damaged.5");
    EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged/inside"));
    EXPECT_EQ(Files::Read(path + ".damaged.2"), "broken");
    EXPECT_TRUE(std::filesystem::is_empty(path + ".damaged.4"));
    EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged.5/mine"));
}

TEST_F(DataFolderTest, WhatLiesInThePlaceOfThePreferencesAndIsNoPlainFileIsMovedAsideOnce) {
    const std::string path = m_folder + "/Preferences.json";
    for (const auto& [what, plant] : game::kit::NotPlainFiles()) {
        SCOPED_TRACE(what);
        Folders::SetData(m_folder + "/elsewhere");
        Preferences::Has("Music");
        plant(path);
        Folders::SetData(m_folder);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Preferences::GetInt("Music", 7), 7);
        Preferences::SetInt("Music", 2);
        Preferences::Flush();
        // The pattern must match the whole output and allows a single line, so reading, setting
        // and flushing together may report the move only once.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("Preferences are damaged [^\n]* moved aside as [^\n]*damaged\n"));
        EXPECT_EQ(Files::Read(path), "{\n  \"Music\": 2\n}\n");
        Files::Remove(path);
        Files::Remove(path + ".damaged");
    }
}

TEST_F(DataFolderTest, PresenceIsDeliveredOnceAndClosingSavesPreferences) {
    struct Listener : Component {
        void OnFocus(bool focused) override { heard += focused ? "focus " : "blur "; }
        void OnPause(bool paused) override { heard += paused ? "pause " : "resume "; }
        // Stored only while quitting, so it reaches the disk only if closing flushes after OnQuit
        // has run.
        void OnQuit() override { Preferences::SetString("heard", heard + "quit"); }
        std::string heard;
    };
    Files::Write(m_folder + "/Preferences.json", "{damaged");
    Object::Create("Listener").Add<Listener>();
    // The first Return and the second Leave change nothing and must stay silent. Close comes while
    // the game is in front, and so still brings a pause before the quit.
    for (const auto step : {Presence::Return, Presence::Leave, Presence::Leave, Presence::Return, Presence::Close})
        step();

    Folders::SetData(m_folder + "/elsewhere");
    EXPECT_FALSE(Preferences::Has("heard"));
    Folders::SetData(m_folder);
    EXPECT_EQ(Preferences::GetString("heard"), "blur pause focus resume pause quit");
    // A value of another type counts as absent, so the default comes back.
    EXPECT_EQ(Preferences::GetInt("heard", 7), 7);
}

} // namespace
} // namespace engine
