#pragma once

// The daily task list with its activity bar and three activity chests, and the small banner that shows each step of
// progress. The counters live in the record "daytast" (see DayTaskManager).

#include "economy/DayTaskManager.h"
#include "engine/gui/Gui.h"
#include "ui/UIWindowBase.h"

#include <array>

namespace game {

/// One activity chest of the bar: "idle" below its points, "run" when it may be taken, "get" and "opened" after.
class DayTaskChest : public Component {
public:
    static void Describe(Description<DayTaskChest>& description);
    void SetTrigger(const std::string& state);

    Ref<Image> chestImg;
    Ref<Object> glow, tick;
    std::string closedPicture, openPicture;
    std::string state;
};

class DaytastWindow : public UIWindowBase {
public:
    static void Describe(Description<DaytastWindow>& description);
    static DaytastWindow* Instance() { return s_instance.Get(); }
    static constexpr int kTasks = 6;
    static constexpr int kPoints = 300;

    void OnOpen() override;
    void OnShow() override { RefreshBoxState(); }
    void OnClose() override;
    void RefreshView();
    void RefreshBoxState();
    /// Claims task 1 to 6: plainly, or through the advert when its option is ticked.
    void Claim(int task);
    void FlipDouble(int task);
    /// Takes activity chest 0 to 2.
    void TakeChest(int chest);
    void Closethis();
    void lingqu1() { Claim(1); }
    void lingqu2() { Claim(2); }
    void lingqu3() { Claim(3); }
    void lingqu4() { Claim(4); }
    void lingqu5() { Claim(5); }
    void lingqu6() { Claim(6); }
    void gou1() { FlipDouble(1); }
    void gou2() { FlipDouble(2); }
    void gou3() { FlipDouble(3); }
    void gou4() { FlipDouble(4); }
    void gou5() { FlipDouble(5); }
    void gou6() { FlipDouble(6); }
    void muxiang() { TakeChest(0); }
    void jinxiang() { TakeChest(1); }
    void zixiang() { TakeChest(2); }

    Ref<Text> huoyuedu, duizhan, zhaomu, dengjitupo, baoxiang;
    Ref<Image> showjindu;
    std::vector<Ref<DayTaskChest>> boxAnimate;
    std::vector<Ref<Object>> lingqubtn, wanchengbtn, yilingqubtn, gou;
    /// Each row's advert option, with `gou` its tick.
    std::vector<Ref<Object>> sanbei;
    std::array<bool, kTasks> isdouble{true, true, true, true, true, true};
    std::string str;
    std::array<int, 3> vitality{120, 210, 300};

protected:
    void OnAlive() override { s_instance = this; }

private:
    static inline Ref<DaytastWindow> s_instance;
};

class DayTaskTipsWindow : public UIWindowBase {
public:
    static void Describe(Description<DayTaskTipsWindow>& description);

    void OnOpen() override { ShowTaskTips(); }
    void ShowTaskTips();
    void InitUI(const TaskData& task);

    Ref<Box> bgImg;
    Ref<Box> bgGroup;
    Ref<Text> titleTxt, proTxt;
    Ref<Object> duigou;
    Ref<Image> progress;
};

} // namespace game
