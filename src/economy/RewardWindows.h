#pragma once

// Three small windows of the lobby economy: the reward popup that shows one reward and credits it at once, the
// stamina window (diamonds or adverts, ten adverts a day), and the offline gold, paid once or twice after an advert.

#include "data/Enums.h"
#include "economy/EconomyUi.h"
#include "engine/gui/Gui.h"
#include "ui/UIWindowBase.h"

namespace game {

class RewardWindow : public UIWindowBase, public RewardItems {
public:
    static void Describe(Description<RewardWindow>& description);
    /// Opens the popup, or takes the one on top back from its close, so that the reward is always shown and paid.
    static RewardWindow& Open();

    void OnOpen() override;
    /// Type 1 diamonds, 2 shards of hero `itemID`, 3 equipment row `itemID`; credited here, not at the tap.
    void InitReward(int type, int itemID, int num, OutputWay way);
    void OnClickReward();

    /// The rays and the reward, which pop in and fade out.
    Ref<Object> fxAnimator;
    OutputWay outway = OutputWay::Default;

private:
    static constexpr const char* kClose = "CloseReward";
};

class AddLifeWindow : public UIWindowBase {
public:
    static void Describe(Description<AddLifeWindow>& description);
    static constexpr int kAdvertsADay = 10;
    static constexpr int kPrice = 300;
    /// Stamina that the price buys.
    static constexpr int kBought = 50;

    void OnOpen() override;
    /// Shows the day's count once the time service has answered, and hides it again while the time is asked anew.
    void OnFrame() override;
    void UseGoldAddLife();
    void UseVideoAddLife();
    void ClosePanel();

    Ref<Object> lockBtn;
    Ref<Text> numText;
    /// Whether the count on show is the day's.
    bool countShown = false;
};

class OfflineRewardWindow : public UIWindowBase {
public:
    static void Describe(Description<OfflineRewardWindow>& description);

    void OnOpen() override;
    void OnClose() override;
    void OnClickGetOfflineReward();
    void OnClickVideotOfflineReward();

    Ref<Text> tipOfflineTimeText, offlineGoldText;
    /// Fixed when the window opens, as a float.
    float goldNum = 0;
};

} // namespace game
