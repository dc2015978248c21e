#pragma once

// The seven-day sign-in: one card a day, taken plainly or doubled by an advert. Progress counts claims, not calendar
// days, so a skipped day loses nothing; from the fourth week on the fourth week's cards repeat.

#include "data/Enums.h"
#include "economy/EconomyUi.h"
#include "engine/gui/Gui.h"
#include "ui/UIWindowBase.h"

namespace game {

class SigninObj : public Component, public RewardItems {
public:
    static void Describe(Description<SigninObj>& description);

    void InitSigninObj(int day) { index = day; }
    void UpSigninObj();
    void InitGem(int day);
    void InitHeroDebrid(int day);
    void InitEquip(int day);
    /// Claims this card once; the cards are not buttons in the window.
    void OnClickReward();

    Ref<Image> bgImage;
    Ref<Text> titleText1, titleText2;
    Ref<Object> rewardObj;
    Ref<Text> rewardText;
    /// Normal and highlighted backgrounds.
    std::vector<std::string> bgImg{"UI/Common/card", "UI/Common/panel_gold"};
    Ref<Object> rewardFX;
    int index = 1;
    int m_type = 0, m_itemid = 0, m_num = 0;
};

class SigninWindow : public UIWindowBase {
public:
    static void Describe(Description<SigninWindow>& description);
    static SigninWindow* Instance() { return s_instance.Get(); }

    void OnOpen() override;
    void InitSigninObj();
    static void SetRewardInfo(int type, int id, int num);
    void OnClickReward();
    void OnClickVideoBtn();
    void OnClickCopyQQ();

    std::string signinObj = "UI/SigninWindow/SigninObj";
    Ref<Object> signinObjParent;
    Ref<SigninObj> day7Obj;
    Ref<Object> rewardObj, videoRewardObj, qqinfoObj;
    std::vector<Ref<SigninObj>> signinObjList;
    bool isInit = false;

private:
    static inline Ref<SigninWindow> s_instance;
};

} // namespace game
