// Seeded random input for everything that reads text from outside the game: record files, the names in a journal of
// records, the time service's answer,
// the advert layer's reports, rich text and the names that players type. The short suite runs a few thousand cases
// of each; the Long one a hundred times as many.

#include "core/persistence/RecordJournal.h"
#include "core/persistence/RecordManager.h"
#include "core/persistence/RecordTable.h"
#include "data/profile/UserData.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/gui/TextLayout.h"
#include "lobby/GameEntry.h"
#include "lobby/SettingWindows.h"
#include "services/NativeMessages.h"
#include "services/ServiceFixture.h"

#include <cmath>

namespace game {
namespace {

/// Builds strings from pieces that the readers care about, random bytes and random characters.
class Generator {
public:
    Generator(std::uint64_t seed, std::vector<std::string> pieces) : m_random(seed), m_pieces(std::move(pieces)) {}

    std::string Next(bool validText = false) {
        std::string text;
        const int parts = m_random.Range(0, 12);
        for (int part = 0; part < parts; ++part) {
            const float kind = m_random.Value();
            if (kind < 0.5f)
                text += m_pieces[m_random.Range(0, static_cast<int>(m_pieces.size()))];
            else if (kind < 0.75f || validText)
                AppendCharacter(text);
            else
                text += static_cast<char>(m_random.Range(0, 256));
        }
        return text;
    }

    /// Another case grown from one of the pieces by a few cuts, doublings and stray bytes.
    std::string Mutate(std::string text) {
        for (int change = m_random.Range(1, 4); change > 0; --change) {
            const int at = m_random.Range(0, static_cast<int>(text.size()) + 1);
            switch (m_random.Range(0, 3)) {
            case 0: text.erase(at, m_random.Range(1, 8)); break;
            case 1: text.insert(at, text.substr(at, m_random.Range(1, 8))); break;
            default: text.insert(text.begin() + at, static_cast<char>(m_random.Range(0, 256)));
            }
        }
        return text;
    }

    std::string Either() { return m_random.Value() < 0.5f ? Next() : Mutate(Next()); }

private:
    void AppendCharacter(std::string& text) {
        static const std::vector<char32_t> ranges{0x20, 0x7f, 0x80, 0x800, 0x4e00, 0x9fff, 0x1f600, 0x1f64f};
        const std::size_t range = 2 * static_cast<std::size_t>(m_random.Range(0, 4));
        const auto code =
            static_cast<char32_t>(m_random.Range(static_cast<int>(ranges[range]), static_cast<int>(ranges[range + 1])));
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xc0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xe0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            text += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            text += static_cast<char>(0xf0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            text += static_cast<char>(0x80 | (code & 0x3f));
        }
    }

    RandomStream m_random;
    std::vector<std::string> m_pieces;
};

class Fuzz : public ServiceFixture {
protected:
    void RecordText(int cases);
    void JournalNames(int cases);
    void TimeAnswers(int cases);
    void AdvertReports(int cases);
    void RichText(int cases);
    void TypedNames(int cases);
};

void Fuzz::RecordText(int cases) {
    Generator generator(1, {"{", "}", "\"", ":", ",", "\\\"", "\\", "\\u00e9", "\\ud800", "m_type", "m_content",
                            "m_enumType", R"({"a":"{\"m_type\":2,\"m_content\":\"5\",\"m_enumType\":\"\"}"})",
                            // Plain fields of each type, which the readers of another type may meet in an edited file.
                            R"({"b":"{\"m_type\":1,\"m_content\":\"True\",\"m_enumType\":\"\"}"})",
                            R"({"c":"{\"m_type\":3,\"m_content\":\"800.0\",\"m_enumType\":\"\"}"})", "null", "[1,2]",
                            "1e999", "-0", "\xef\xbb\xbf", "true",
                            // Nesting deeper than any stack would hold if it were read by recursion.
                            std::string(20000, '[') + std::string(20000, ']'), R"({"a":)" + std::string(20000, '[')});
    for (int index = 0; index < cases; ++index) {
        const std::string text = generator.Either();
        const RecordTable table = RecordTable::Analysis(text).table;
        // Whatever was kept writes out as a file that reads whole and the same.
        const auto [again, isDamaged] = RecordTable::Analysis(table.Serialize());
        ASSERT_FALSE(isDamaged) << testing::PrintToString(text);
        ASSERT_EQ(again.Serialize(), table.Serialize()) << testing::PrintToString(text);
        // Every plain read of a stored file gives its value or the default, whatever type each field names.
        if (index % 10 != 0) continue;
        Files::Write(Folders::Data() + "/Record/Fuzzed.json", text);
        RecordManager::CleanCache();
        for (const auto& [key, field] : table) {
            ASSERT_NO_THROW(RecordManager::GetIntRecord("Fuzzed", key, 0)) << testing::PrintToString(text);
            ASSERT_NO_THROW(RecordManager::GetBoolRecord("Fuzzed", key, false)) << testing::PrintToString(text);
            ASSERT_NO_THROW(RecordManager::GetFloatRecord("Fuzzed", key, 0)) << testing::PrintToString(text);
        }
    }
}

/// A journal whose checksum is right, as anyone can make it, lands only when every name it holds is a record's; any
/// other is kept aside and changes nothing.
/// Each case writes and syncs two files, so there are fewer of them than of the others.
void Fuzz::JournalNames(int cases) {
    Generator generator(6, {"/", "..", ".", "Record", "escaped", "Preferences", "/Preferences", ".json", "\\", "~",
                            std::string(1, '\0'), "\n", " "});
    const std::string folder = Folders::Data() + "/Record";
    for (int index = 0; index < cases; ++index) {
        const std::string name = generator.Either();
        const std::string journal = RecordJournal::Encode({{"A", "{}"}, {name, "{}"}});
        Files::Write(folder + "/Batch.journal", journal);
        ASSERT_NO_THROW(RecordManager::Recover()) << testing::PrintToString(name);
        const bool isRecordName = name == "/Preferences" || name.find_first_of(std::string_view("/\0", 2)) == name.npos;
        ASSERT_EQ(Files::Read(folder + "/A.json"), isRecordName ? std::optional<std::string>("{}") : std::nullopt)
            << testing::PrintToString(name);
        ASSERT_EQ(Files::Read(folder + "/Batch.journal.damaged"),
                  isRecordName ? std::nullopt : std::optional<std::string>(journal))
            << testing::PrintToString(name);
        ASSERT_FALSE(Files::Exists(folder + "/Batch.journal"));
        RecordManager::CleanCache();
        Files::Remove(folder);
    }
}

void Fuzz::TimeAnswers(int cases) {
    Generator generator(2, {R"({"code":0,"data":{"t":)", "}}", "1797559200000", "\"1797559200000\"", "nan", "\"nan\"",
                            "\"inf\"", "1e999", "-1e999", "\"1e400\"", "null", "[]", "{}", "\"\"", "<html>", "-", ".",
                            // Numbers that are no time of ours: year 1970, 1, 10000, 2^63 and beyond.
                            "0", "-62135596800000", "253402300800000", "9223372036854775808", "1e308"});
    int parsed = 0;
    for (int index = 0; index < cases; ++index) {
        const std::string answer = index % 2 ? generator.Either() : R"({"data":{"t":)" + generator.Next() + "}}";
        try {
            const double milliseconds = GameEntry::ParseServerMilliseconds(answer);
            ++parsed;
            // A time between 2020 and 2200.
            ASSERT_TRUE(milliseconds >= 1.5778368e12 && milliseconds <= 7.2581184e12) << testing::PrintToString(answer);
        } catch (const std::exception&) {
        }
    }
    EXPECT_GT(parsed, 0);
}

void Fuzz::AdvertReports(int cases) {
    Generator generator(3, {"shown", "clicked", "verify", "closed", "loading", "error", "|", "StandIn", "900000001",
                            "1000", "nan", "-1e999", "||||"});
    std::vector<int*> payouts;
    for (int type = 1; type < kADTypeCount; ++type) payouts.push_back(&CountPayouts(static_cast<ADType>(type)));
    const UserData& user = UserData::Instance();
    const double gold = user.GetCoin();
    const int diamonds = user.GetDiamond();
    for (int index = 0; index < cases; ++index) {
        const std::string report = generator.Either();
        const char* method = index % 7 == 0 ? "OnAdReward" : "OnShowAdCallback";
        ASSERT_NO_THROW(NativeMessages::Send("AndroidManager", method, report)) << testing::PrintToString(report);
        if (index % 50 == 0) RunSeconds(0.2f);
    }
    RunSeconds(1);
    // No advert was asked for, so no report pays.
    for (const int* paid : payouts) EXPECT_EQ(*paid, 0);
    EXPECT_EQ(user.GetCoin(), gold);
    EXPECT_EQ(user.GetDiamond(), diamonds);
}

void Fuzz::RichText(int cases) {
    Generator generator(4, {"<color=", "<color=#ff0000>", "<color=red>", "</color>", ">", "<", "<b>", "#", "ff00", "\n",
                            "=", "\xe4\xb8\xad"});
    for (int index = 0; index < cases; ++index) {
        const std::string text = generator.Either();
        std::vector<TextCharacter> rich;
        ASSERT_NO_THROW(rich = ReadCharacters(text, true)) << testing::PrintToString(text);
        const std::vector<TextCharacter> plain = ReadCharacters(text, false);
        ASSERT_LE(rich.size(), plain.size());
        // Text made literal shows every character that it holds, tags and all.
        const std::vector<TextCharacter> literal = ReadCharacters(LiteralText(text), true);
        ASSERT_EQ(literal.size(), plain.size()) << testing::PrintToString(text);
        for (std::size_t at = 0; at < plain.size(); ++at) ASSERT_EQ(literal[at].code, plain[at].code);
        for (TextCharacter& character : rich) character.advance = 10;
        for (const TextLine& line : BreakLines(rich, 55)) {
            ASSERT_LE(line.begin, line.end);
            ASSERT_LE(line.end, static_cast<int>(rich.size()));
        }
    }
}

void Fuzz::TypedNames(int cases) {
    Generator generator(5, {"\"", "\\", "\\u0000", "{", "}", "www.", ".com", "http://", "!!!!", "AAAA", " ", "\t", "\n",
                            "\xe6\x88\x91", std::string(1, '\0')});
    for (int index = 0; index < cases; ++index) {
        const std::string name = generator.Next(true);
        ASSERT_NO_THROW(BadWordFilter::Instance().Matches(name)) << testing::PrintToString(name);
        ASSERT_TRUE(RecordManager::SaveRecord("UserName", "Typed", name));
        RecordManager::CleanCache();
        ASSERT_EQ(RecordManager::GetStringRecord("UserName", "Typed", ""), name);
        // The profile keeps the name without the spaces around it.
        UserData::Instance().SetUserName(name);
        ASSERT_NE(name.find(UserData::Instance().GetUserName()), std::string::npos) << testing::PrintToString(name);
        ASSERT_LE(DecodeUtf8(UserData::Instance().GetUserName()).size(), UserData::kNameLimit);
    }
}

TEST_F(Fuzz, OutsideTextIsReadSafely) {
    RecordText(3000);
    JournalNames(300);
    TimeAnswers(3000);
    AdvertReports(1000);
    RichText(3000);
    TypedNames(100);
}

using LongFuzz = Fuzz;

TEST_F(LongFuzz, OutsideTextIsReadSafely) {
    RecordText(300000);
    JournalNames(30000);
    TimeAnswers(300000);
    AdvertReports(50000);
    RichText(300000);
    TypedNames(3000);
}

} // namespace
} // namespace game
