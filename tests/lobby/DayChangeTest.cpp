// The change of day in the lobby: every daily field that a day used up starts again.

#include "app/GameFixture.h"
#include "core/persistence/RecordManager.h"
#include "engine/platform/Clock.h"
#include "kit/Kit.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace game {
namespace {

using DayChange = GameFixture;

using Value = std::variant<int, bool, std::string>;

struct DailyField {
    const char* record;
    const char* key;
    /// As a busy day leaves it, and as the next day starts it.
    Value used, fresh;
};

Value Read(const DailyField& field) {
    return std::visit(
        [&](const auto& like) -> Value {
            using T = std::decay_t<decltype(like)>;
            if constexpr (std::is_same_v<T, int>)
                return RecordManager::GetIntRecord(field.record, field.key, -1);
            else if constexpr (std::is_same_v<T, bool>)
                return RecordManager::GetBoolRecord(field.record, field.key, !like);
            else
                return RecordManager::GetStringRecord(field.record, field.key, "(absent)");
        },
        field.fresh);
}

std::string Show(const Value& value) {
    return std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
}

TEST_F(DayChange, EveryDailyFieldStartsAgain) {
    const std::vector<DailyField> fields = {
        {"daytast", "muxiang", true, false},
        {"daytast", "jinxiang", true, false},
        {"daytast", "zixiang", true, false},
        {"daytast", "duizhan", 7, 0},
        {"daytast", "diyiming", 1, 0},
        {"daytast", "zhaomu", 120, 0},
        {"daytast", "tupodengji", 3, 0},
        {"daytast", "kaixiangzi", 5, 0},
        // The login is claimable at once; the rest are open again, the claimed as well as the claimable.
        {"daytast", "tast1", 2, 1},
        {"daytast", "tast2", 2, 0},
        {"daytast", "tast3", 1, 0},
        {"daytast", "tast4", 2, 0},
        {"daytast", "tast5", 1, 0},
        {"daytast", "tast6", 2, 0},
        {"daytast", "nengliang", 300, 0},
        // The new day's login tip is queued at once, and so marked; the others may be shown again.
        {"daytast", "isShow1", true, true},
        {"daytast", "isShow2", true, false},
        {"daytast", "isShow3", true, false},
        {"daytast", "isShow4", true, false},
        {"daytast", "isShow5", true, false},
        {"daytast", "isShow6", true, false},
        {"eat", "eat1", true, false},
        {"eat", "eat2", true, false},
        {"UserData", "RefreshDay", std::string("2026_12_18"), std::string("2026_12_19")},
    };
    EnterLobby();
    ASSERT_EQ(RecordManager::GetStringRecord("UserData", "RefreshDay", ""), "2026_12_18");
    for (const DailyField& field : fields)
        std::visit([&](const auto& used) { RecordManager::SaveRecord(field.record, field.key, used); }, field.used);
    // Still the 18th at 23:59:58.5; the change comes with the first counted second of the 19th.
    const CalendarTime now = Clock::LocalNow();
    Clock::Advance(24 * 3600 - (now.hour * 3600 + now.minute * 60 + now.second) - 2.5);
    kit::Run(1.1f);
    for (const DailyField& field : fields)
        EXPECT_EQ(Show(Read(field)), Show(field.used)) << field.record << " / " << field.key;
    kit::Run(2.1f);
    for (const DailyField& field : fields)
        EXPECT_EQ(Show(Read(field)), Show(field.fresh)) << field.record << " / " << field.key;
}

} // namespace
} // namespace game
