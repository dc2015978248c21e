#include "economy/DayTaskManager.h"

#include "core/persistence/RecordManager.h"
#include "lobby/LevelScene.h"
#include "lobby/LevelSceneFX.h"
#include "lobby/LobbyHooks.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

/// Tasks 2 to 6: the counter and the target that makes them claimable.
struct CountedTask {
    TaskID id;
    const char* counter;
    int target;
};
constexpr std::array kCounted{CountedTask{TaskID::task2, "duizhan", 3}, CountedTask{TaskID::task3, "diyiming", 1},
                              CountedTask{TaskID::task4, "zhaomu", 99}, CountedTask{TaskID::task5, "tupodengji", 3},
                              CountedTask{TaskID::task6, "kaixiangzi", 5}};

int Read(const std::string& key) {
    return RecordManager::GetCount(DayTaskManager::kRecord, key);
}
std::string StateKey(int task) {
    return fmt::format("tast{}", task);
}
std::string ShownKey(int task) {
    return fmt::format("isShow{}", task);
}

constexpr const char* kTipsWindow = "DayTaskTipsWindow";

} // namespace

void DayTaskManager::Count(const char* counter) {
    RecordManager::AddToCount(kRecord, counter);
}

void DayTaskManager::Init() {
    taskList.clear();
    todayLogin = Read(StateKey(1)) == 1;
    duizhanCount = Read("duizhan");
    rankFirst = Read("diyiming");
    zhaomuCount = Read("zhaomu");
    tupoCount = Read("tupodengji");
    boxCount = Read("kaixiangzi");
    for (int task = 1; task <= 6; ++task)
        taskState[static_cast<TaskID>(task)] = RecordManager::GetBoolRecord(kRecord, ShownKey(task), false);
}

void DayTaskManager::AddTaskToList(TaskID taskid, int num1, int num2) {
    taskList.push_back({taskid, num1, num2});
    if (num1 < num2) return;
    taskState[taskid] = true;
    RecordManager::SaveRecord(kRecord, ShownKey(static_cast<int>(taskid)), true);
}

void DayTaskManager::CheckTaskProgress() {
    if (todayLogin && !taskState[TaskID::task1]) AddTaskToList(TaskID::task1, 1, 1);
    // A counter's last seen value moves only while its task's tip may still be queued.
    const auto track = [this](TaskID id, const char* counter, int& seen, int target) {
        const int value = Read(counter);
        if (value == seen || taskState[id]) return;
        AddTaskToList(id, value, target);
        seen = value;
    };
    track(TaskID::task2, "duizhan", duizhanCount, 3);
    if (Read("diyiming") == 1 && !taskState[TaskID::task3]) AddTaskToList(TaskID::task3, 1, 1);
    track(TaskID::task4, "zhaomu", zhaomuCount, 99);
    track(TaskID::task5, "tupodengji", tupoCount, 3);
    track(TaskID::task6, "kaixiangzi", boxCount, 5);
    ShowTaskProgress();
    SetTaskState();
}

bool DayTaskManager::TipsMustWait() {
    return UIManager::IsModalOpen() || LevelSceneFX::Flying();
}

void DayTaskManager::ShowTaskProgress() {
    // The tips window comes with the daily-task window; until it exists the queue just waits.
    // The banner shares its layer with the toast: one that is open already drains the queue.
    if (UIManager::GetUI(kTipsWindow)) return;
    // Tips wait for the lobby, whose start asks again, and there for every dialog and fly-in to end: the banner would
    // cover the first scene, a match or the top bar where the coins land. A fly-in's touch mask closes before its last
    // coins land, so those are waited for after it.
    if (!LevelScene::Instance()) return;
    UIManager::WhenNoModal(
        [] {
            if (!LevelScene::Instance() || UIManager::GetUI(kTipsWindow)) return;
            if (LevelSceneFX::Flying())
                return LevelSceneFX::WhenLanded([] { Instance().ShowTaskProgress(); }, kTipsWindow);
            OpenWindowByName(kTipsWindow);
        },
        kTipsWindow);
}

void DayTaskManager::SetTaskState() {
    for (const CountedTask& task : kCounted) {
        const std::string key = StateKey(static_cast<int>(task.id));
        if (Read(task.counter) >= task.target && Read(key) <= 1) RecordManager::SaveRecord(kRecord, key, 1);
    }
}

TaskData DayTaskManager::GetTaskData() {
    if (taskList.empty()) return {};
    const TaskData first = taskList.front();
    taskList.pop_front();
    return first;
}

void DayTaskManager::Reset() {
    for (const char* chest : {"muxiang", "jinxiang", "zixiang"}) RecordManager::SaveRecord(kRecord, chest, false);
    for (const CountedTask& task : kCounted) RecordManager::SaveRecord(kRecord, task.counter, 0);
    for (int task = 1; task <= 6; ++task) RecordManager::SaveRecord(kRecord, StateKey(task), task == 1 ? 1 : 0);
    RecordManager::SaveRecord(kRecord, "nengliang", 0);
    for (int task = 1; task <= 6; ++task) RecordManager::SaveRecord(kRecord, ShownKey(task), false);
    Init();
    CheckTaskProgress();
}

bool DayTaskManager::IsFinishTask() const {
    for (int task = 1; task <= 6; ++task)
        if (Read(StateKey(task)) == 1) return true;
    return false;
}

} // namespace game
