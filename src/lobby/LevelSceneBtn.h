#pragma once

// The lobby's fixed buttons around the pages: top-bar shortcuts, sign-in, settings, map and tier rewards, the
// mystery-chest advert buttons with their countdown, and the preview of the next hero-shard or equipment tier reward.

#include "core/CountDown.h"
#include "core/Game.h"
#include "engine/gui/Gui.h"

#include <memory>

namespace game {

/// The next shard or equipment tier reward above a level, and the last one at or below it.
struct TierRewardPreview {
    int target = 0; ///< 0 when there is none left.
    int base = 0;
    int type = 0, itemid = 0, num = 0;
};
TierRewardPreview FindTierRewardPreview(int level);

class LevelSceneBtn : public Component {
public:
    static void Describe(Description<LevelSceneBtn>& description);
    static LevelSceneBtn* Instance() { return s_instance.Get(); }

    void PlayGame();
    void AddLife();
    void AddDiamond();
    void AddGold1();
    void OnClickDanGrading();
    void OnClickSignin();
    void OnClickSetting();
    void OnClickMap();
    void OnClikLevelReward();
    void OclickBox1Btn();
    void OclickBox2Btn();
    int GeChest3tTodyOpenNum() const;
    void ADChest3SpeedCallback();
    void InitRewardTip();

    Ref<Object> dangradingBtn, heroDebris;
    Ref<Image> heroDebrisImg;
    Ref<Object> equipObj;
    Ref<Image> equipBgImg, equioIconImg;
    Ref<Text> infoText, rankInfoText, rewardProgressText;
    Ref<Image> rewardProgress;
    Ref<Object> signinRewardTipImg;
    Ref<Object> boxBtn1;
    Ref<Text> boxBtn1Text;
    Ref<Object> boxBtn2;
    std::string chestName = "EarnDiamond_Chest3";
    std::shared_ptr<CountDown> countdowntimer;
    int oldRewardLevel = 0;
    int m_level = 0;
    int m_level2 = 0;

protected:
    void OnAlive() override { s_instance = this; }
    /// The first frame drawn already shows the right buttons and dots.
    void OnStart() override { ShowDue(); }
    void OnFrame() override;

private:
    static bool isCanClickBtn();
    /// Shows the sign-in dot, the chest buttons and the tier reward that are due now.
    void ShowDue();
    void InitReward(int type, int itemID, int num);

    static inline Ref<LevelSceneBtn> s_instance;
};

/// Sets the five tab labels from the language table.
class LevelSceneUITxt : public Component {
public:
    static void Describe(Description<LevelSceneUITxt>& description);
    Ref<Text> shangcheng, dage, dajia, xiaodi, jineng;

protected:
    void OnStart() override;
};

/// A button that starts a match scene.
class LevelScene1 : public Component {
public:
    static void Describe(Description<LevelScene1>& description);
    void OnClickPlayGame();
};

} // namespace game
