/*
 * Draws the daily tasks with their chests, pays claims, and plays the banner for task progress.
 * The window keeps little of its own: counters, task states, activity points and chest flags live
 * in the record that DayTaskManager fills, and RefreshView rebuilds the view from it. A plain
 * claim pays and redraws at once, while a tripled one starts an advert and the view follows
 * through dayTasksChanged. Points gained by claims open the chests. The tips window is separate
 * and empties DayTaskManager's queue one banner at a time.
 */
#include "economy/DaytastWindow.h"

#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "economy/EconomyUi.h"
#include "economy/RewardManager.h"
#include "engine/anim/Tween.h"
#include "engine/gui/GuiTweens.h"
#include "engine/scene/Description.h"
#include "lobby/LevelSceneFX.h"
#include "services/ADManager.h"
#include "services/DataPlayer.h"
#include "services/SensorsManager.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* kRecord = DayTaskManager::kRecord;
// What a claim without an advert pays. Six plain claims bring 120 points towards the chests.
constexpr int kPlainDiamonds = 10, kPlainPoints = 20;
// Both name lists are indexed by task number minus one; these names go into the logged event, and
// kTipTitles is what the player reads.
constexpr std::array kTaskNames{"daily login",         "complete battle",       "rank first",
                                "recruitment solider", "complete breakthrough", "open box"};
constexpr std::array kTipTitles{"每日登录", "完成对战", "获得1次第1名", "招募小弟", "完成等级突破", "开启任意宝箱"};
constexpr std::array kChestFlags{"muxiang", "jinxiang", "zixiang"};

int Read(const std::string& key) {
    return RecordManager::GetCount(kRecord, key);
}

// The spelling is part of the saved key and must match the one DayTaskManager writes: task 3 is
// "tast3". The value is 0 for not done, 1 for claimable and 2 for claimed.
std::string StateKey(int task) {
    return fmt::format("tast{}", task);
}

// Gives null for an index past the end, so a layout with fewer objects than tasks still works;
// ShowOne ignores null.
Object* At(const std::vector<Ref<Object>>& list, int index) {
    return index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}

void ShowOne(Object* object, bool shown) {
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

/// The claim shows the advert's play mark only while tripling, which is the claim that plays one, is ticked.
void ShowAdvertMark(Object* claim, bool tripled) {
    if (claim) ShowOne(claim->FindDescendant("Icon"), tripled);
}

} // namespace

void DayTaskChest::Describe(Description<DayTaskChest>& d) {
    d.Field("chestImg", &DayTaskChest::chestImg);
    d.Optional("glow", &DayTaskChest::glow);
    d.Optional("tick", &DayTaskChest::tick);
    d.Field("closedPicture", &DayTaskChest::closedPicture);
    d.Field("openPicture", &DayTaskChest::openPicture);
}

// Moves the chest between four looks: "idle" is closed and dimmed, "run" is closed, glowing and
// pulsing, "get" is open and bounces once, and "opened" is open with a tick. "get" passes on to
// "opened" by itself when its bounce ends.
void DayTaskChest::SetTrigger(const std::string& next) {
    state = next;
    const bool open = state == "get" || state == "opened";
    chestImg->LoadPicture(open ? openPicture : closedPicture);
    chestImg->color = state == "idle" ? Color{0.72f, 0.72f, 0.78f, 1} : Color{1, 1, 1, 1};
    ShowIf(glow, state == "run" || state == "get");
    ShowIf(tick, state == "opened");
    // The pulse of "run" has no end of its own, so it is stopped before the scale is reset;
    // otherwise it would go on resizing the chest in its next state.
    Tweens::Kill(Owner());
    Owner().SetLocalScale(1);
    if (state == "run") Tweens::Scale(Owner(), 1.12f, 0.5f).SetLoops(Tween::kForever, true).SetEase(Ease::InOutSine);
    if (state == "get")
        Tweens::Scale(Owner(), 1.3f, 0.2f).SetLoops(2, true).OnComplete([this] { SetTrigger("opened"); });
}

void DaytastWindow::Describe(Description<DaytastWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("huoyuedu", &DaytastWindow::huoyuedu);
    d.Field("duizhan", &DaytastWindow::duizhan);
    d.Field("zhaomu", &DaytastWindow::zhaomu);
    d.Field("dengjitupo", &DaytastWindow::dengjitupo);
    d.Field("baoxiang", &DaytastWindow::baoxiang);
    d.Field("showjindu", &DaytastWindow::showjindu);
    d.Field("boxAnimate", &DaytastWindow::boxAnimate);
    d.Field("lingqubtn", &DaytastWindow::lingqubtn);
    d.Field("wanchengbtn", &DaytastWindow::wanchengbtn);
    d.Field("yilingqubtn", &DaytastWindow::yilingqubtn);
    d.Field("gou", &DaytastWindow::gou);
    d.Field("sanbei", &DaytastWindow::sanbei);
    d.Handler("lingqu1", &DaytastWindow::lingqu1);
    d.Handler("lingqu2", &DaytastWindow::lingqu2);
    d.Handler("lingqu3", &DaytastWindow::lingqu3);
    d.Handler("lingqu4", &DaytastWindow::lingqu4);
    d.Handler("lingqu5", &DaytastWindow::lingqu5);
    d.Handler("lingqu6", &DaytastWindow::lingqu6);
    d.Handler("gou1", &DaytastWindow::gou1);
    d.Handler("gou2", &DaytastWindow::gou2);
    d.Handler("gou3", &DaytastWindow::gou3);
    d.Handler("gou4", &DaytastWindow::gou4);
    d.Handler("gou5", &DaytastWindow::gou5);
    d.Handler("gou6", &DaytastWindow::gou6);
    d.Handler("muxiang", &DaytastWindow::muxiang);
    d.Handler("jinxiang", &DaytastWindow::jinxiang);
    d.Handler("zixiang", &DaytastWindow::zixiang);
    d.Handler("Closethis", &DaytastWindow::Closethis);
}

// The subscription lets a payout that arrives while the window is open redraw it. OnClose removes
// it under the same key, so the callback does not reach a closed window.
void DaytastWindow::OnOpen() {
    s_instance = this;
    AdvertPayouts::dayTasksChanged.Add(this, [this] { RefreshView(); });
    RefreshView();
}

void DaytastWindow::OnClose() {
    AdvertPayouts::dayTasksChanged.Remove(this);
}

// Rebuilds the whole view from the record, so it can be called after any change. The points text
// has to be written before RefreshBoxState, which reads the points back from it.
void DaytastWindow::RefreshView() {
    duizhan->SetText(fmt::format("({}/3)", Read("duizhan")));
    zhaomu->SetText(fmt::format("({}/99)", Read("zhaomu")));
    baoxiang->SetText(fmt::format("({}/5)", Read("kaixiangzi")));
    dengjitupo->SetText(fmt::format("({}/3)", Read("tupodengji")));
    const int points = Read("nengliang");
    huoyuedu->SetText(std::to_string(points));
    showjindu->SetFillAmount(static_cast<float>(points) / kPoints);
    for (int task = 1; task <= kTasks; ++task) {
        str = StateKey(task);
        const int state = Read(str);
        // Exactly one of the three buttons shows for each task. Any state other than 0 or 1 counts
        // as claimed.
        ShowOne(At(wanchengbtn, task - 1), state == 0);
        ShowOne(At(lingqubtn, task - 1), state == 1);
        ShowOne(At(yilingqubtn, task - 1), state != 0 && state != 1);
        // Tripling is a way to claim: beside a task not done or already claimed, a ticked box would read as done.
        ShowOne(At(sanbei, task - 1), state == 1);
        ShowOne(At(gou, task - 1), isdouble[static_cast<std::size_t>(task - 1)]);
        ShowAdvertMark(At(lingqubtn, task - 1), isdouble[static_cast<std::size_t>(task - 1)]);
    }
    RefreshBoxState();
}

// Works out each chest's look from the points and its saved flag; points equal to the threshold
// are enough. The loop stops at the shorter of the two lists, and kChestFlags must have an entry
// for each threshold reached.
void DaytastWindow::RefreshBoxState() {
    const int points = std::stoi(huoyuedu->GetText());
    for (std::size_t chest = 0; chest < boxAnimate.size() && chest < vitality.size(); ++chest) {
        DayTaskChest* box = boxAnimate[chest].Get();
        if (!box) continue;
        std::string state = "idle";
        if (points >= vitality[chest])
            state = RecordManager::GetBoolRecord(kRecord, kChestFlags[chest], false) ? "opened" : "run";
        // An unchanged state is skipped so that a redraw does not restart the pulse, and "get" is
        // left alone so that its bounce can finish and lead to "opened".
        if (box->state != state && box->state != "get") box->SetTrigger(state);
    }
}

void DaytastWindow::Claim(int task) {
    // A claim tests its task first: a late advert or a window left open over midnight must not pay twice.
    if (Read(StateKey(task)) != 1) return RefreshView();
    const bool twice = isdouble[static_cast<std::size_t>(task - 1)];
    // Kept for the event below: a tripled claim logs the points from before the advert was asked
    // for, a plain one those after its 20 were added, such as 40 where there were 20.
    const std::string pointsBefore = huoyuedu->GetText();
    if (twice) {
        // Counts on the advert types for tasks 1 to 6 following Addeat in order, so task 3 asks
        // for Addeat + 3. This branch changes no record, and the task stays claimable for now.
        ADManager::Get().ShowRewardVideoAD(static_cast<ADType>(static_cast<int>(ADType::Addeat) + task));
    } else {
        LevelSceneFX::FlyDiamonds(kPlainDiamonds, OutputWay::DayTask);
        RecordManager::AddToCount(kRecord, "nengliang", kPlainPoints);
        // State 2 makes a second claim fail the test at the top, and SetTaskState leaves it alone
        // because it raises states of at most 1. The redraw comes after both saves, so it shows
        // the new points and the claimed button.
        RecordManager::SaveRecord(kRecord, StateKey(task), 2);
        RefreshView();
        SensorsManager::Get().GetTaskLog(task, kPlainPoints);
    }
    DataPlayer::Get().Event("gt_dailytask", "isdouble", twice ? "True" : "False", "player_activity",
                            twice ? pointsBefore : huoyuedu->GetText(), "task_name",
                            kTaskNames[static_cast<std::size_t>(task - 1)]);
}

// The choice is held in the window and not in the record. Just this task's tick and advert mark
// are updated, as nothing else depends on it.
void DaytastWindow::FlipDouble(int task) {
    bool& option = isdouble[static_cast<std::size_t>(task - 1)];
    option = !option;
    ShowOne(At(gou, task - 1), option);
    ShowAdvertMark(At(lingqubtn, task - 1), option);
}

// Chests are numbered from 0, and the number picks the threshold, the flag and the reward alike.
// Too few points or a flag already set for today ends in a tip without paying.
void DaytastWindow::TakeChest(int chest) {
    const auto index = static_cast<std::size_t>(chest);
    const int needed = vitality[index];
    if (std::stoi(huoyuedu->GetText()) < needed)
        return UIManager::OpenTip(fmt::format("活跃点数不够{}，请完成任务获取活跃值", needed));
    if (RecordManager::GetBoolRecord(kRecord, kChestFlags[index], false))
        return UIManager::OpenTip("已经领取过，明天再来");
    // Set before the reward is paid: a redraw in the meantime would still find the flag unset and
    // choose "run", but RefreshBoxState does not touch a chest in "get". A chest without a picture
    // object pays all the same.
    if (index < boxAnimate.size() && boxAnimate[index]) boxAnimate[index]->SetTrigger("get");
    RewardManager& rewards = RewardManager::Get();
    if (chest == 0) rewards.Chest1Reward();
    if (chest == 1) rewards.Chest2Reward();
    if (chest == 2) rewards.Chest3Reward();
    RecordManager::SaveRecord(kRecord, kChestFlags[index], true);
}

void DaytastWindow::Closethis() {
    CloseIfOpen(this);
}

void DayTaskTipsWindow::Describe(Description<DayTaskTipsWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("bgImg", &DayTaskTipsWindow::bgImg);
    d.Field("bgGroup", &DayTaskTipsWindow::bgGroup);
    d.Field("titleTxt", &DayTaskTipsWindow::titleTxt);
    d.Field("proTxt", &DayTaskTipsWindow::proTxt);
    d.Optional("duigou", &DayTaskTipsWindow::duigou);
    d.Field("progress", &DayTaskTipsWindow::progress);
}

// Shows one tip and calls itself again when the banner has faded, until the queue is empty and the
// window closes.
void DayTaskTipsWindow::ShowTaskTips() {
    DayTaskManager& tasks = DayTaskManager::Instance();
    // A dialog opened or coins set flying during a tip: the rest wait until they have gone.
    if (DayTaskManager::TipsMustWait() && !tasks.taskList.empty()) {
        // The window closes first because ShowTaskProgress returns at once while a tips window
        // exists. The tips left stay in the queue for the next window.
        CloseIfOpen(this);
        return tasks.ShowTaskProgress();
    }
    const TaskData task = tasks.GetTaskData();
    if (task.id == TaskID::none) return CloseIfOpen(this);
    InitUI(task);
    Box& group = *bgGroup;
    // The previous tip's fade ended at 0, so without this the next banner would slide in unseen.
    group.opacity = 1;
    Object& banner = bgImg->Owner();
    Tweens::Kill(banner);
    banner.SetLocalPosition({0, 200, 0});
    Tweens::LocalMove(banner, Axis::Y, 0, 0.5f).SetEase(Ease::OutSine);
    // The fade starts 2 seconds after the tip appears and lasts half a second, so tips follow each
    // other every 2.5 seconds.
    Tweens::Fade(group, 0, 0.5f).SetDelay(2).OnComplete([this] { ShowTaskTips(); });
}

void DayTaskTipsWindow::InitUI(const TaskData& task) {
    proTxt->SetText(fmt::format("{}/{}", task.curNum, task.finishNum));
    // The bar is capped at full while the text is not: 5 of 3 reads "5/3" beside a full bar. A
    // target of 0 gives an empty bar and avoids dividing by zero.
    progress->SetFillAmount(task.finishNum > 0 ? std::min(1.f, static_cast<float>(task.curNum) / task.finishNum) : 0);
    const int id = static_cast<int>(task.id);
    if (id >= 1 && id <= DaytastWindow::kTasks) titleTxt->SetText(kTipTitles[static_cast<std::size_t>(id - 1)]);
}

} // namespace game
