/*
 * Chooses a text for each of three daily slots when the game loses focus. `Plan` measures the
 * seconds to each slot, refills `push` with all texts and empties `notices`; on iOS it then calls
 * `GetPush` once per slot. `GetPush` picks a key by the length of the wait and by what will be
 * finished by then, has `SetPush` build the record, and erases the key, so no text serves two
 * slots of one planning.
 */
#include "services/GamePush.h"

#include "core/CountDownTimerManager.h"
#include "core/PersistentObject.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "services/OutsideSdks.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace game {
namespace {

constexpr int kSlotMinute = 15;
/// Stamina comes back a point every so many seconds.
constexpr int kSecondsPerLife = 300;

const std::map<std::string, std::string>& Texts() {
    static const std::map<std::string, std::string> kTexts{
        {"Day", "好久不见分外想念，为你准备了份大礼，快上线领取吧"},
        {"Chest", "紫水晶宝箱又可免费开启了，上线领取专属装备和大哥碎片"},
        {"Hero", "大哥突破了，战力飙升，快来喊人干架吧"},
        {"Soldier", "小弟突破了，战力飙升，快来带领他们大杀四方吧"},
        {"Life", "体力恢复满了，上线喊人干个架？"},
        {"Tip1", "左青龙，右白虎，我是大哥谁不服？"},
        {"Tip2", "忙完了没？喊上小弟来干两把？"},
    };
    return kTexts;
}

/// The shortest running gate of the kinds, by the countdown names of their gates.
std::int64_t ShortestGate(const char* prefix, int firstKind, int lastKind) {
    // Stays at the maximum when no gate is running. That is never less than a slot's wait, so the
    // text for this group is then not chosen.
    std::int64_t shortest = std::numeric_limits<std::int64_t>::max();
    for (int kind = firstKind; kind <= lastKind; ++kind) {
        const auto profession = static_cast<CharacterProfession>(kind);
        const int level = UserData::Instance().GetSoldierLevel(profession);
        // The name carries the level band: level 37 gives 37 / 10 = 3, level 49 gives 4, and 50 or
        // more gives 50. It must equal the name the countdown was started under, or the gate is
        // not found.
        const std::string name = fmt::format("{}{}_{}", prefix, EnumName(profession), level < 50 ? level / 10 : 50);
        const auto gate = CountDownTimerManager::Instance().GetCountDownTimer(name);
        if (gate && gate->GetCurrentTime() > 0) shortest = std::min<std::int64_t>(shortest, gate->GetCurrentTime());
    }
    return shortest;
}

std::int64_t NowSeconds() {
    // Rounds to the nearest second: 1499 ms gives 1, 1500 ms gives 2.
    return std::llround(Clock::UtcMilliseconds() / 1000.0);
}

} // namespace

void GamePush::Init() {
    CreatePersistentObject("[GamePush]").Add<GamePush>();
}

void GamePush::OnStart() {
    if (!Device::IsIOS()) return;
    Sdks().push->SetDebug(false);
    Sdks().push->Start("Battle");
}

void GamePush::OnFocus(bool focused) {
    if (!focused) Plan();
}

std::int64_t GamePush::SecondsToSlot(const CalendarTime& now, int hour) {
    CalendarTime target = now;
    target.hour = hour;
    target.minute = kSlotMinute;
    target.second = target.millisecond = 0;
    std::int64_t targetMs = target.ToMilliseconds();
    // The slot's own minute still counts as today. For hour 12, 12:15 is minute 735, below 736, so
    // the target stays today; 12:16 reaches 736 and moves to tomorrow, which at 12:16:00 gives
    // 86340 seconds.
    if (now.hour * 60 + now.minute >= hour * 60 + kSlotMinute + 1) targetMs += 24 * 3600 * 1000LL;
    // Whole minutes, taken toward zero: the seconds are dropped.
    return (targetMs - now.ToMilliseconds()) / 60000 * 60;
}

void GamePush::Plan() {
    const CalendarTime now = Clock::LocalNow();
    Console::Info("离开游戏");
    Console::Info(fmt::format("  当前时间  {}     {}", now.hour, now.minute));
    const std::int64_t t1 = SecondsToSlot(now, 12), t2 = SecondsToSlot(now, 18), t3 = SecondsToSlot(now, 21);
    Console::Info(fmt::format("time 1     {}    time 2   {}   time   3 == {}", t1, t2, t3));
    // A fresh copy, because `GetPush` erases from it and the shared table must stay whole.
    push = Texts();
    notices.clear();
    if (!Device::IsIOS()) return;
    // The order matters, since an earlier call takes its text first. Leaving at 20:00:00 gives
    // waits of 58500, 80100 and 4500 seconds: the first slot gets "Chest", the second "Day", and
    // the third is left to the checks on gates and stamina.
    GetPush(t1, 12, kSlotMinute, "1");
    GetPush(t2, 18, kSlotMinute, "2");
    GetPush(t3, 21, kSlotMinute, "3");
}

void GamePush::GetPush(std::int64_t time, int hour, int minute, const std::string& id) {
    const auto unused = [&](const char* key) { return push.contains(key); };
    std::string key;
    // More than 20 hours away prefers "Day", then "Chest". From just over 4 hours "Chest" alone is
    // tried; waits are whole minutes, so 14400 fails and 14460 passes.
    if (time > 72000) {
        key = unused("Day") ? "Day" : unused("Chest") ? "Chest" : "";
    } else if (time >= 14401 && unused("Chest")) {
        key = "Chest";
    }
    // Each of these must be finished strictly before the slot. The random tips come last, when
    // nothing better is left to say.
    if (key.empty()) {
        if (unused("Hero") && GetHeroTime() < time)
            key = "Hero";
        else if (unused("Soldier") && GetSoldierTime() < time)
            key = "Soldier";
        else if (unused("Life") && GetMaxLifeTime() < time)
            key = "Life";
        else if (Random::Range(0, 1000) >= 500)
            key = unused("Tip2") ? "Tip2" : "";
        else
            key = unused("Tip1") ? "Tip1" : unused("Tip2") ? "Tip2" : "";
    }
    // Every fitting text is used up, so this slot gets no notice.
    if (key.empty()) return;
    // The record is built before the erase, because `content` refers to the string inside the map.
    // `at` finds the key, since each choice above was checked with `contains`.
    SetPush("Brindova,", push.at(key), hour, minute, id);
    push.erase(key);
}

std::int64_t GamePush::GetHeroTime() const {
    return ShortestGate("Hero_", 5, 9);
}

std::int64_t GamePush::GetSoldierTime() const {
    return ShortestGate("Soldier_", 0, 4);
}

std::int64_t GamePush::GetMaxLifeTime() const {
    const UserData& user = UserData::Instance();
    // Counts whole missing points: 4 missing give 1200 seconds. Full stamina gives 0 or less,
    // which is before any slot still ahead.
    return static_cast<std::int64_t>(user.maxLife - user.GetCurLife()) * kSecondsPerLife;
}

void GamePush::SetPush(const std::string& title, const std::string& content, int hour, int minute,
                       const std::string& id) {
    Console::Info(fmt::format("{}   {}  {}  {}", title, content, hour, minute));
    notices.push_back({{"title", title},
                       {"id", id},
                       {"content", content},
                       {"badge", 1},
                       {"components", 1},
                       {"components_hour", hour},
                       {"components_minute", minute}});
}

void GamePush::SetPush(const std::string& title, const std::string& content, std::int64_t fireTime,
                       const std::string& id) {
    // Here the time is an absolute UTC second, where the daily notice holds a local hour and
    // minute.
    notices.push_back(
        {{"title", title}, {"id", id}, {"content", content}, {"badge", 1}, {"fireTime", NowSeconds() + fireTime}});
}

void GamePush::TestPush() {
    SetPush("Brindova", "Brindovacontent", std::int64_t{3}, "5");
}

} // namespace game
