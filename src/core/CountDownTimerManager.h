#pragma once

// Finds countdowns by name, through a cache that is emptied at every scene change. A countdown that a caller holds
// stays usable after the cache has let go of it.

#include "core/CountDown.h"
#include "core/Singleton.h"

#include <map>

namespace game {

class CountDownTimerManager : public Singleton<CountDownTimerManager> {
public:
    /// Null when no countdown of that name exists.
    std::shared_ptr<CountDown> GetCountDownTimer(const std::string& name);
    /// Starts a countdown now. A cached one of that name keeps its old values.
    void AddCountDownTimer(const std::string& name, int coolDownTime);
    void ClearCountDownTimer(const std::string& name);

    /// These two act only on a countdown that has been fetched in this scene.
    void PlayEndDownTimer(const std::string& name);
    void ResetCountDownTimer(const std::string& name, bool clearTime);

    /// Empties the cache; the records stay.
    void ClearAllCountDown() { countDownList.clear(); }

private:
    std::map<std::string, std::shared_ptr<CountDown>> countDownList;
};

} // namespace game
