#pragma once

// The six daily tasks. The rest of the game counts today's matches, first places, recruits, breakthroughs and chests in
// the record "daytast"; this class turns counters that reached their targets into claimable tasks, queues a tip for
// each step of progress, and clears the lot when the day changes.

#include "core/Singleton.h"
#include "engine/base/Enum.h"

#include <array>
#include <deque>
#include <map>

namespace game {

BOOST_DEFINE_ENUM_CLASS(TaskID, none, task1, task2, task3, task4, task5, task6)

/// One queued progress tip.
struct TaskData {
    TaskID id = TaskID::none;
    int curNum = 0;
    int finishNum = 0;
};

class DayTaskManager : public Singleton<DayTaskManager> {
public:
    static constexpr const char* kRecord = "daytast";

    /// Raises a counter of the record by one: "duizhan", "diyiming", "zhaomu", "tupodengji" or "kaixiangzi".
    static void Count(const char* counter);

    void CheckTaskProgress();
    void AddTaskToList(TaskID taskid, int num1, int num2);
    /// Opens the tips window, which takes the queued tips one by one, once the lobby shows no dialog and no fly-in.
    void ShowTaskProgress();
    /// A dialog is open or coins are still flying to the top bar, which a tip's banner would cover.
    static bool TipsMustWait();
    void SetTaskState();
    /// The oldest queued tip, or one of all zeros.
    TaskData GetTaskData();
    /// The change of day.
    void Reset();
    /// A task waits to be claimed.
    bool IsFinishTask() const;

    bool todayLogin = false;
    int duizhanCount = 0;
    int rankFirst = 0;
    int zhaomuCount = 0;
    int tupoCount = 0;
    int boxCount = 0;
    std::deque<TaskData> taskList;
    std::map<TaskID, bool> taskState;

protected:
    void Init() override;
};

} // namespace game
