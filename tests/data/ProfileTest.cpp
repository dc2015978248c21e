/*
 * Checks the player's profile: standing, balances, names, heroes, skills, login days and pay for
 * absence. Most tests set a value through UserData or straight in the records, then read it back
 * through UserData. The clock is simulated, so dates and durations are exact, and
 * RecordManager::CleanCache stands in for a restart. Signals are turned into lines of text, which
 * lets one comparison cover their order and arguments.
 */
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/profile/ProfileEvents.h"
#include "data/profile/UserData.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"

#include <climits>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using enum CharacterProfession;

struct Profile : testing::Test {
    Profile() { Clock::Simulate({2021, 3, 7, 9, 5, 0}); }

    /// Writes every call of the signal into `events`.
    template <class... Arguments>
    void Listen(Signal<Arguments...>& signal, std::string name) {
        // The name is captured by copy because the parameter ends with Listen, while the handler
        // stays with the signal.
        signal.Add([this, name](Arguments... arguments) {
            std::string line = name;
            ((line += ' ' + Show(arguments)), ...);
            events.push_back(line);
        });
    }
    template <class T>
    static std::string Show(const T& value) {
        // The choice has to be made at compile time: both branches would otherwise be compiled for
        // each type, and fmt does not format a plain enum by itself.
        if constexpr (std::is_enum_v<T>)
            return EnumName(value);
        else
            return fmt::format("{}", value);
    }

    UserData& user = UserData::Instance();
    GameData& state = GameData::Instance();
    std::vector<std::string> events;
};

TEST_F(Profile, StarsGiveLevelsAndTiers) {
    // Each standing reads as level, tier, stars the level holds, stars gained in it, and place
    // within the tier. The first 60 levels take 5 stars and the next 20 take 7, so 308 is 300 + 7
    // + 1: level 62 with one star. A full level stays until the next star, and the ends are held
    // at 0 and 440 stars.
    const std::pair<int, Standing> cases[] = {
        {0, {1, 1, 5, 0, 1}},     {1, {1, 1, 5, 1, 1}},     {5, {1, 1, 5, 5, 1}},     {6, {2, 1, 5, 1, 2}},
        {50, {10, 1, 5, 5, 10}},  {51, {11, 2, 5, 1, 1}},   {300, {60, 6, 5, 5, 10}}, {301, {61, 7, 7, 1, 1}},
        {307, {61, 7, 7, 7, 1}},  {308, {62, 7, 7, 1, 2}},  {370, {70, 7, 7, 7, 10}}, {371, {71, 8, 7, 1, 1}},
        {440, {80, 8, 7, 7, 10}}, {445, {80, 8, 7, 7, 10}}, {-9, {1, 1, 5, 0, 1}}};
    for (const auto& [stars, standing] : cases) {
        user.SetScore(stars);
        EXPECT_EQ(user.GetStanding(), standing) << stars;
        EXPECT_NE(user.GetRank(), "");
    }
}

TEST_F(Profile, CurrencyChangesAreSavedThenAnnouncedInOrder) {
    // The handler reads the balance while the signal is being sent, so it would show the old
    // amount if saving came second.
    ProfileEvents::coinChanged.Add([&] { events.push_back(Show(user.GetCoin())); });
    Listen(ProfileEvents::obtainMoney, "gain");
    Listen(ProfileEvents::costMoney, "cost");
    Listen(ProfileEvents::moneyFlowEvent, "flow");
    user.AddCoin(7.9, OutputWay::Offline);
    user.SetDiamond(20);
    // Only 20 are there: the balance stops at 0, while the signals still carry the 30 that were
    // asked for.
    user.DelDiamond(30, ConsumeWay::SkillItem);
    EXPECT_THAT(events, ElementsAre("7.9", "gain Offline 7 金币", "flow 1 7.9 7.9 1", "cost SkillItem 30 钻石",
                                    "flow 2 0 30 2"));

    events.clear();
    user.AddCoin(3e15, OutputWay::PvP);
    // The signal carries an int, so 3e15 is held at its largest value, while the balance itself
    // keeps the full amount.
    EXPECT_EQ(events.at(1), "gain PvP 2147483647 金币");
    RecordManager::CleanCache();
    EXPECT_EQ(user.GetCoin(), 3e15 + 7.9);
}

TEST_F(Profile, BalancesStayWithinTheirBounds) {
    user.SetCoin(10);
    user.DelCoin(12.5, ConsumeWay::Default);
    EXPECT_EQ(user.GetCoin(), 0);
    user.SetDiamond(INT_MAX - 1);
    user.AddDiamond(5, OutputWay::Default);
    EXPECT_EQ(user.GetDiamond(), INT_MAX);
    user.DelCurLife(1);
    user.AddCurLife(3);
    EXPECT_EQ(user.GetCurLife(), 100);
    user.DelCurLife(105);
    EXPECT_EQ(user.GetCurLife(), 0);
}

TEST_F(Profile, DamagedValuesReadAsZeroAndTheGoldsFileIsKeptAside) {
    const std::string file = Folders::Data() + "/Record/UserData.json";
    int copies = 0;
    for (const std::string damaged : {"25p000", "NaN", "inf", "1e400", "abc", ""}) {
        SCOPED_TRACE(damaged);
        RecordManager::SaveRecord("UserData", "Coin", damaged);
        Preferences::SetString("OfflineTime", damaged);
        // Taken before the balance is read, because that reading is what makes the copy. Copies
        // are numbered from the second on: .damaged, .damaged.2, .damaged.3.
        const std::optional<std::string> text = Files::Read(file);
        EXPECT_EQ(user.GetCoin(), 0);
        EXPECT_EQ(user.GetOfflineTime(), 0);
        EXPECT_EQ(Files::Read(file + ".damaged" + (++copies > 1 ? "." + std::to_string(copies) : "")), text);
        EXPECT_EQ(Preferences::GetString("OfflineTime", "?"), damaged);
    }
    // Balances never go below zero.
    user.SetDiamond(-5);
    user.SetCurLife(-100);
    // Written past the setter, so the zero must come from the reading side.
    RecordManager::SaveRecord("UserData", "Coin", -1000.0);
    EXPECT_EQ(user.GetDiamond(), 0);
    EXPECT_EQ(user.GetCurLife(), 0);
    EXPECT_EQ(user.GetCoin(), 0);
}

TEST_F(Profile, AStoredNameReadsUnderTheTypedCap) {
    // The cap is eight characters, not bytes: ten Chinese characters are cut after the eighth,
    // with none split.
    const std::pair<std::string, std::string> cases[] = {
        // A stored name of ten million characters, on purpose.
        {std::string(10'000'000, 'a'), "aaaaaaaa"}, // NOLINT(bugprone-string-constructor)
        {"常山赵子龙常山赵子龙", "常山赵子龙常山赵"},
        {"赵子龙", "赵子龙"},
    };
    for (const auto& [stored, shown] : cases) {
        RecordManager::SaveRecord("UserName", "Name", stored);
        EXPECT_EQ(user.GetUserName(), shown);
    }
}

TEST_F(Profile, NameHeroesAndSkillsSurviveARestart) {
    Listen(ProfileEvents::piecelog, "piece");
    Listen(ProfileEvents::obtainItems, "item");
    Listen(ProfileEvents::skillLog, "skill");
    user.SetUserName("\u3000 常山 赵子龙\t");
    user.SetSelectHero(ZhouYu);
    // The 0 is not the flag that is read back: the hero counts as unlocked, with 1, afterwards.
    user.SetHeroUnlock(DW, 0);
    user.AddHeroDebris(LB, 12, OutputWay::SignIn);
    user.DelHeroDebris(LB, 10, ConsumeWay::GeneralUnLock);
    user.SetSkillByPos(2, 7);
    user.SetSkillByPos(0, 4);
    // Positions run from 0 to 2, so this one is ignored and sends no signal.
    user.SetSkillByPos(3, 1);
    EXPECT_THAT(events, ElementsAre("piece unlock DW 1 0 1", "piece get LB 12 0 0", "item 吕布碎片 12 SignIn",
                                    "skill useSkill3 skill_7", "skill useSkill1 skill_4"));
    RecordManager::CleanCache();
    EXPECT_EQ(user.GetUserName(), "常山 赵子龙");
    EXPECT_EQ(user.GetSelectHero(), ZhouYu);
    EXPECT_EQ(user.GetHeroUnlock(DW), 1);
    EXPECT_EQ(RecordManager::GetIntRecord("Hero", "DebrisLB", 0), 2);
    EXPECT_THAT(user.GetUserSkills(), ElementsAre(4, 7));
}

TEST_F(Profile, TheTimeStampRoundsToEvenAndTruncatesTheOffset) {
    const struct {
        int second;
        double offset;
        int stamp;
    } cases[] = {{10, 0, 10}, {11, 0, 12}, {10, 2.9, 8}, {10, -2.9, 12}};
    for (const auto& [second, offset, stamp] : cases) {
        Clock::Simulate({1970, 1, 1, 0, 0, second, 500}, 0);
        state.networkTimeDifference = offset;
        EXPECT_EQ(user.GetTimeStamp(true), stamp);
    }
}

TEST_F(Profile, TheDayIsTheServersOnceItHasAnswered) {
    RecordManager::SaveRecord("UserData", "RefreshDay", "2021_3_1");
    EXPECT_EQ(user.GetDay(), "2021_3_1");
    state.initGameTime = true;
    EXPECT_EQ(user.GetDay(), "2021_3_7");
    user.SetTodySignin();
    EXPECT_TRUE(user.GetTodySignin());
    // The difference is subtracted, so 9:05 becomes 0:05 on the next day and the sign-in lapses by
    // itself.
    state.networkTimeDifference = -15 * 3600;
    EXPECT_EQ(user.GetDay(), "2021_3_8");
    EXPECT_FALSE(user.GetTodySignin());
}

TEST_F(Profile, LoginsAreCountedByDate) {
    const std::pair<CalendarTime, int> logins[] = {
        {{2021, 3, 7, 9, 5}, 1}, {{2021, 3, 7, 23}, 2}, {{2021, 4, 7, 23}, 1}, {{2021, 4, 8}, 1}};
    for (const auto& [time, count] : logins) {
        Clock::Simulate(time);
        user.SetLoginTime();
        EXPECT_EQ(user.GetTodayLoginCount(), count);
    }
    EXPECT_EQ(user.GetRegisterTime(), "2021/3/7 9:05:00");
    // The login before the current one, which was on 4/8.
    EXPECT_EQ(user.GetLastLoginTime(), "2021/4/7 23:00:00");
}

TEST_F(Profile, AbsenceIsMeasuredPaidAndWorded) {
    EXPECT_EQ(user.GetOfflineTime(), 0);
    user.SetOfflineTime();
    Clock::Advance(100);
    EXPECT_EQ(user.GetOfflineTime(), 100);
    Clock::Advance(-200);
    // The clock now stands 100 seconds before the saved moment; such an absence counts as 30
    // seconds, not as a negative time.
    EXPECT_EQ(user.GetOfflineTime(), 30);

    user.SetSelectHero(LB);
    user.SetSoldierLevel(LB, 10);
    // The sum is gold for one hour: the hero at level 10 brings 19 times his level 1 gold, and the
    // soldier kinds bring their level 1 gold.
    double prices = 19 * UnitAtLevel(LB, 1).Gold;
    for (const CharacterProfession kind : kSoldierKinds) prices += UnitAtLevel(kind, 1).Gold;
    const struct {
        double seconds;
        int paidMinutes;
        std::string text;
    } cases[] = {{59.9, 0, ""},         {60, 1, "1分钟"},    {3725, 62, "1小时2分钟"},     {10799, 179, "2小时59分钟"},
                 {10800, 120, "3小时"}, {86400, 120, "1天"}, {90061, 120, "1天1小时1分钟"}};
    // Whole minutes are paid, so 3725 seconds make 62. From three hours on the pay is a fixed 120
    // minutes, less than the 179 just before. The text leaves out units that are zero, and seconds
    // altogether.
    for (const auto& [seconds, paidMinutes, text] : cases) {
        state.OfflineTime = seconds;
        EXPECT_NEAR(user.GetOfflineGold(), prices / 60 * paidMinutes, 0.01) << seconds;
        EXPECT_EQ(user.GetOfflineTimeString(), "您已经离线了" + text);
    }
}

} // namespace
} // namespace game
