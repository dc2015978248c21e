#pragma once

// Four special matches that take turns, one a day: the activity list with each card's tries and today's rolled
// prizes, and the window that pays the prizes after a won activity match.

#include "engine/gui/Gui.h"
#include "match/MatchHooks.h"
#include "ui/UIWindowBase.h"

namespace game {

/// The day's rotation: the activity after `current` (-1 before the first), falling back to 0 when that one is still
/// locked at `level`.
int NextActivity(int current, int level);
/// Whether a prize part of the activity table pays on a draw of 0 to 99: "0" never, otherwise up to its percentage.
bool PrizeWon(const std::string& percentage, int draw);
/// The quality (0, 1, 2) of an activity equipment draw r (1 to the sum - 1) against "w0|w1|w2".
int ActivityQuality(const std::string& weights, int r);
/// The hero (5 to 9) of a shard draw r (1 to the sum - 1): the first running sum of the five weights that reaches r.
int ActivityHero(const std::string& weights, int r);

class ActivityRewardObj : public Component {
public:
    static void Describe(Description<ActivityRewardObj>& description);

    /// Type 0 diamonds, 1 equipment row `id`, 2 shards of hero `id`.
    void InitReward(int type, int id, int num);
    void InitDiamond(int num);
    void InitEquip(int id);
    void InitHero(int id, int num);

    Ref<Object> dimaondObj;
    Ref<Image> dimaondImg;
    Ref<Text> dimaondNumText;
    Ref<Image> equipObj;
    Ref<Image> equipImg;
    Ref<Text> equipNumText;
    Ref<Object> heroObj;
    Ref<Image> heroImg;
    Ref<Text> heroNumText;
};

class ActivityObj : public Component {
public:
    static void Describe(Description<ActivityObj>& description);

    void InitActivityObj(int index, bool isActivate, bool isNextDayOpen);
    int GetEquipID(int index) const;
    int GetHeroID(int index) const;
    void OnClickPlayActivity();

    Ref<Text> titleText, infoText;
    Ref<Image> bgImg;
    Ref<Object> rewardParent;
    std::string rewardObj = "UI/ActivityWindow/ActivityRewardObj";
    Ref<Object> lockObj;
    Ref<Text> lockText;
    Ref<Object> playObj;
    Ref<Text> playText;
    Ref<Object> noActiveteObj, nowActivate, noActivate;
    Ref<Text> battleNumText;
    int index = 0;
};

class ActivityWindow : public UIWindowBase {
public:
    static void Describe(Description<ActivityWindow>& description);
    static ActivityWindow* Instance() { return s_instance.Get(); }
    static constexpr int kActivities = 4;
    static constexpr int kTriesADay = 3;

    void OnOpen() override;
    void InitUIScale();

    Ref<Box> activityTransform;
    Ref<Object> activityObjParent;
    std::string activityObj = "UI/ActivityWindow/ActivityObj";

private:
    static inline Ref<ActivityWindow> s_instance;
};

class ActivityWinWindow : public UIWindowBase, public MatchResultWindow {
public:
    static void Describe(Description<ActivityWinWindow>& description);

    /// Shows and credits the prizes that activity `index` rolled today; every win of the day pays them.
    void InitWindow(int index);
    void InitFromMatch(int value) override { InitWindow(value); }
    void OnClickOk();

    Ref<Object> rewardParent;
    std::string rewardObj = "UI/ActivityWindow/ActivityRewardObj";
};

} // namespace game
