/*
 * Corrects the device clock by the server offset and builds on that the login and advert
 * histories, the daily sign-in and the measure of an absence. `NoteMoment` raises the latest
 * moment seen, `SetOfflineTime` stores it, and `GetOfflineTime` measures from it. The pay and the
 * text of an absence do not measure again: they read `GameData::OfflineTime`, which must be filled
 * in before they are called.
 */
#include "data/GameData.h"
#include "data/profile/ProfileEvents.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

using namespace profile;
using namespace RecordManager;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Lives in the preferences, not in the user record like the other times here.
constexpr const char* kOfflineKey = "OfflineTime";
/// Seconds of absence assumed when the clock has gone back.
constexpr double kAbsenceAfterClockChange = 30;
/// An absence this long pays a flat `kLongAbsencePay` minutes.
constexpr int kLongAbsence = 3 * kHour;
constexpr int kLongAbsencePay = 120;

// The offset is in seconds and counts how far the device is ahead of the server: 2.5 takes 2500
// milliseconds off.
std::int64_t ServerMilliseconds() {
    return Clock::UtcMilliseconds() - std::llround(GameData::Instance().networkTimeDifference * 1000);
}

// `SetLoginTime` compares this text with the date part of a stored time, so a new format would
// make an old entry from the same day look like another day.
std::string DateText(const CalendarTime& time) {
    return fmt::format("{}/{}/{}", time.year, time.month, time.day);
}

std::string DateTimeText(const CalendarTime& time) {
    return fmt::format("{} {}:{:02}:{:02}", DateText(time), time.hour, time.minute, time.second);
}

std::string StoredText(const char* key) {
    return GetStringRecord(kUserRecord, key, "");
}

/// The keys under which something that recurs keeps its first, its previous and its latest time.
struct History {
    const char* first;
    const char* previous;
    const char* latest;

    // The latest time must move to `previous` before it is overwritten. After logins at 8:00 and
    // 9:05, `first` and `previous` hold 8:00 and `latest` holds 9:05; after the first login alone,
    // `previous` is empty.
    void Note(const CalendarTime& now) const {
        if (StoredText(first).empty()) SaveRecord(kUserRecord, first, DateTimeText(now));
        SaveRecord(kUserRecord, previous, StoredText(latest));
        SaveRecord(kUserRecord, latest, DateTimeText(now));
    }
};

constexpr History kLogins{"registerTime", "lastLoginTime", "currentLoginTime"};
constexpr History kAdverts{"firstShowADTime", "lastShowADTime", "currentShowADTime"};

int SecondsAway() {
    return Saturate(GameData::Instance().OfflineTime);
}

} // namespace

// Use one unit throughout a comparison, as the two round differently. At 10600 ms with an offset
// of 2.7, seconds give 11 - 2 = 9, while milliseconds give 7900.
std::int64_t UserData::GetTimeStamp(bool inSeconds) const {
    if (!inSeconds) return ServerMilliseconds();
    // `llrint` rounds halves to even.
    return std::llrint(static_cast<double>(Clock::UtcMilliseconds()) / 1000) -
           static_cast<std::int64_t>(GameData::Instance().networkTimeDifference);
}

CalendarTime UserData::GetDateTime() const {
    const std::int64_t now = ServerMilliseconds();
    // The zone offset is asked for this very moment, because it can change within a year.
    return CalendarTime::FromMilliseconds(now + Clock::ZoneOffset(now));
}

std::string UserData::GetDay() const {
    if (!GameData::Instance().initGameTime) return StoredText("RefreshDay");
    const CalendarTime now = GetDateTime();
    return fmt::format("{}_{}_{}", now.year, now.month, now.day);
}

// Needs no reset at midnight: a new day is a new key, which has no record yet and reads false.
bool UserData::GetTodySignin() const {
    return GetBoolRecord(kSigninRecord, GetDay(), false);
}

void UserData::SetTodySignin() {
    SaveRecord(kSigninRecord, GetDay(), true);
}

void UserData::SetLoginTime() {
    const CalendarTime now = GetDateTime();
    kLogins.Note(now);
    // Read after `Note`, which has just moved the login before this one to `previous`. With
    // "2021/3/7 9:05:00" there, the date is "2021/3/7"; a login on 2021/3/8 sets the count to 1,
    // another on the same day adds 1.
    const std::string previousDate = Split(GetLastLoginTime(), ' ').front();
    const bool isNewDay = !previousDate.empty() && previousDate != DateText(now);
    SetUserValue("todayLoginCount", isNewDay ? 1 : Sum(GetTodayLoginCount(), 1));
}

std::string UserData::GetRegisterTime() const {
    return StoredText(kLogins.first);
}

std::string UserData::GetLastLoginTime() const {
    return StoredText(kLogins.previous);
}

std::string UserData::GetCurrentLoginTime() const {
    return StoredText(kLogins.latest);
}

// Does not look at the date: past midnight it gives the earlier day's count until `SetLoginTime`
// runs again.
int UserData::GetTodayLoginCount() const {
    return GetCount(kUserRecord, "todayLoginCount");
}

void UserData::SetShowADTime() {
    kAdverts.Note(GetDateTime());
    SetUserValue("showADTotalCount", Sum(GetShowADTotalCount(), 1));
    // Comes last, so that a listener reading the getters finds this advert counted.
    ProfileEvents::setUserProperties();
}

std::string UserData::GetFirstShowADTime() const {
    return StoredText(kAdverts.first);
}

std::string UserData::GetLastShowADTime() const {
    return StoredText(kAdverts.previous);
}

std::string UserData::GetCurrentShowADTime() const {
    return StoredText(kAdverts.latest);
}

int UserData::GetShowADTotalCount() const {
    return GetCount(kUserRecord, "showADTotalCount");
}

void UserData::NoteMoment() {
    m_latestMoment = std::max(m_latestMoment, GetTimeStamp());
}

// With 1000 stored, 5000 seen and a clock now at 4000, 5000 is kept.
void UserData::SetOfflineTime() {
    Console::Info("设置离线时间");
    // A clock set back and then forward again would pay the same hours twice: the moment kept is the latest seen.
    const std::int64_t moment = std::max({GetOfflineMoment(), m_latestMoment, GetTimeStamp()});
    Preferences::SetString(kOfflineKey, std::to_string(moment));
    // The time marks the offline gold as paid, so it lands with the gold or not at all.
    RecordManager::SavePreferencesWithBatch();
}

double UserData::GetOfflineTime() const {
    return OfflineSeconds(GetOfflineMoment(), GetTimeStamp());
}

// Unreadable text counts as 0, which `OfflineSeconds` takes as no absence.
std::int64_t UserData::GetOfflineMoment() const {
    return TryParse<std::int64_t>(Preferences::GetString(kOfflineKey, "0")).value_or(0);
}

// Without the first test, a player with no stored moment would have been away since 1970. From
// moment 1000, a `now` of 1600 gives 600 and a `now` of 900 gives the assumed 30.
double UserData::OfflineSeconds(std::int64_t moment, std::int64_t now) {
    if (moment <= 0) return 0;
    return now < moment ? kAbsenceAfterClockChange : static_cast<double>(now - moment);
}

// Adds up `Gold` of every soldier kind and of the chosen hero, each at its stored level, without a
// match's extra levels. A sum of 1200 gives 20.
double UserData::GetOfflineMinutesCoin() const {
    const auto price = [this](CharacterProfession kind) { return GetUpCoinByProfession(kind, GetSoldierLevel(kind)); };
    double sum = 0;
    for (const CharacterProfession kind : kSoldierKinds) sum += price(kind);
    return (sum + price(GetSelectHero())) / 60;
}

double UserData::GetOfflineGold() const {
    const int away = SecondsAway();
    const double perMinute = GetOfflineMinutesCoin();
    if (away >= kLongAbsence) return perMinute * kLongAbsencePay;
    // Seconds beyond the last full minute are not paid: 5430 seconds are 1 hour and 30 minutes, so
    // 90 minutes.
    const int hours = away / kHour;
    const int minutes = away % kHour / kMinute;
    return perMinute * minutes + perMinute * (hours * 60);
}

std::string UserData::GetOfflineTimeString() const {
    const int away = SecondsAway();
    // Leaves out a part that is zero. 93660 seconds read "1天2小时1分钟", and less than a minute leaves
    // only the opening words.
    const auto part = [](int count, const char* unit) { return count > 0 ? std::to_string(count) + unit : ""; };
    return "您已经离线了" + part(away / kDay, "天") + part(away % kDay / kHour, "小时") +
           part(away % kHour / kMinute, "分钟");
}

} // namespace game
