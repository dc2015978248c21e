/*
 * Builds countdown objects from the records on first request and then hands out the same shared
 * object until the cache lets go of it. Adding and clearing write to the records, while ending and
 * resetting go through the cached object, which saves its own start.
 */
#include "core/CountDownTimerManager.h"

#include "core/persistence/RecordManager.h"

namespace game {

std::shared_ptr<CountDown> CountDownTimerManager::GetCountDownTimer(const std::string& name) {
    if (const auto cached = countDownList.find(name); cached != countDownList.end()) return cached->second;

    const int start = CountDown::StoredStart(name);
    const int length = CountDown::StoredLength(name);
    // One missing half is enough to count as no countdown. The null is not cached, so a later
    // `AddCountDownTimer` is seen by the next fetch.
    if (start == CountDown::kNone || length == CountDown::kNone) return nullptr;

    const auto countDown = std::make_shared<CountDown>(name, start, length);
    // A start in the future means that the clock was set back.
    if (start > CountDown::GetTimeStamp()) countDown->RestarCurrentTime(true);
    return countDownList[name] = countDown;
}

void CountDownTimerManager::AddCountDownTimer(const std::string& name, int coolDownTime) {
    RecordManager::SaveRecord(CountDown::kRecord, CountDown::StartKey(name), std::int64_t{CountDown::GetTimeStamp()});
    RecordManager::SaveRecord(CountDown::kRecord, CountDown::LengthKey(name), coolDownTime);
}

// Both keys are overwritten with `kNone`, and the cache entry must go too, or the next fetch would
// still return the old object.
void CountDownTimerManager::ClearCountDownTimer(const std::string& name) {
    RecordManager::SaveRecord(CountDown::kRecord, CountDown::StartKey(name), CountDown::kNone);
    RecordManager::SaveRecord(CountDown::kRecord, CountDown::LengthKey(name), CountDown::kNone);
    countDownList.erase(name);
}

void CountDownTimerManager::PlayEndDownTimer(const std::string& name) {
    if (countDownList.contains(name)) countDownList.at(name)->PlayEnd();
}

void CountDownTimerManager::ResetCountDownTimer(const std::string& name, bool clearTime) {
    if (countDownList.contains(name)) countDownList.at(name)->RestarCurrentTime(clearTime);
}

} // namespace game
