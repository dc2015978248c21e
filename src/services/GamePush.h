#pragma once

// Plans the local notices that call the player back. Each time the game loses focus it works out which of seven texts
// would fit best at the next 12:15, 18:15 and 21:15. Only the iOS build goes on to build the notices, and no call
// schedules them: nothing is delivered.

#include "core/Game.h"
#include "engine/platform/Clock.h"
#include "engine/platform/OutsideCalls.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <map>

namespace game {

class GamePush : public Component {
public:
    static inline Ref<GamePush> Instance;
    static void Init();

    /// The texts not yet used in this planning, by key.
    std::map<std::string, std::string> push;
    /// The notice records built since the last planning began; none is handed on.
    std::vector<CallProperties> notices;

    /// Seconds until the slot, from the local clock.
    void GetPush(std::int64_t time, int hour, int minute, const std::string& id);
    /// Seconds until the next hero gate, soldier gate or full stamina; the largest value when none is running.
    std::int64_t GetHeroTime() const;
    std::int64_t GetSoldierTime() const;
    std::int64_t GetMaxLifeTime() const;
    /// A notice at that time of every day.
    void SetPush(const std::string& title, const std::string& content, int hour, int minute, const std::string& id);
    /// A notice once, `fireTime` seconds from now.
    void SetPush(const std::string& title, const std::string& content, std::int64_t fireTime, const std::string& id);
    void TestPush();

    /// Seconds from the local moment to the next hour:15 that has not passed by more than a minute.
    static std::int64_t SecondsToSlot(const CalendarTime& now, int hour);

private:
    void OnAlive() override { Instance = this; }
    void OnStart() override;
    void OnFocus(bool focused) override;
    void Plan();
};

} // namespace game
