#pragma once

// Soldier screens that no flow opens, kept working for their resources: a soldier kind's card, a pick of one of five
// face-down cards with one re-pick, a panel of a level before and after, and a tool that drags unit models with the
// pointer.

#include "data/Enums.h"
#include "engine/gui/Gui.h"
#include "ui/UIWindowBase.h"

namespace game {

/// A soldier kind's card: level, attack, life and fighting capacity.
class SoldierInfoWindow : public UIWindowBase {
public:
    static void Describe(Description<SoldierInfoWindow>& description);

    void InitData(int index);

    Ref<Text> Name, level, attack, life, fightingNum;
    Ref<Image> icon;
    /// Pictures by kind 0 to 4.
    std::vector<std::string> soldierSprite;
};

class BuySoldierWindow;

/// One face-down card. Its face shows what the resource holds.
class BuySoldierCard : public Component {
public:
    static void Describe(Description<BuySoldierCard>& description);

    void OnClickOpenCard();
    void CardGrey();
    void OpenEnd();

    Ref<Object> gameInfo;
    Ref<Object> gameGrey;
    Ref<Image> bgImg;
    /// The back, then the face.
    std::vector<std::string> bgSprite;
    Ref<Image> soldierImg, soldierGrayImg;
    Ref<Text> soldierNameText, soldierGrayNameText, soldierLevelText, soldierGrayLevelText;
    bool isOpen = false;

protected:
    void OnEnable() override;

private:
    Routine Turn();
    Routine InitCard(float time);
    void CreartFanpai();
};

/// Five face-down cards to pick one from; the re-pick greys the first and lets one more turn.
class BuySoldierWindow : public UIWindowBase {
public:
    static void Describe(Description<BuySoldierWindow>& description);
    static BuySoldierWindow* Instance() { return s_instance.Get(); }

    void OnOpen() override;
    /// Called by a card when its turn has ended.
    void OpenEnd(BuySoldierCard& card);
    void OnClickReward();
    void OnClickVideo();
    void VideoCallback();

    std::string buySoldierCardObj = "UI/BuySoldierWindow/BuySoldierCard";
    Ref<Object> soldierCardParent;
    Ref<Object> videoBtn, rewardBtn;
    Ref<Text> titleText;
    std::vector<Ref<Object>> cardList;
    std::vector<Ref<BuySoldierCard>> card;
    Ref<BuySoldierCard> oldCard, nowCard;

protected:
    void OnAlive() override { s_instance = this; }

private:
    static inline Ref<BuySoldierWindow> s_instance;
};

/// The level now and the level after, with the kind's picture twice.
class FreeUpSoldierWindow : public UIWindowBase {
public:
    static void Describe(Description<FreeUpSoldierWindow>& description);

    void InitSoldier(int nowLevel, CharacterProfession profession);
    void OnClickFreeSoldier() {}

    std::vector<std::string> iconSpreite;
    Ref<Image> icon1, icon2;
    Ref<Text> text1, text2;
};

/// Drags units on the ground with the pointer while no normal window is open.
class SoldiersSelect : public Component {
public:
    /// The world point under a screen point at the depth of `target` along the camera's view.
    static Vec3 MyScreenPointToWorldPoint(Vec2 screenPoint, const Object& target);

    bool isClick = false;
    Ref<Object> curTf;
    Vec3 startPos{0}, endPos{0}, offset{0};

protected:
    void OnFrame() override;
};

void RegisterDormantSoldierWindows();

} // namespace game
