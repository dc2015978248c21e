#pragma once

// The lobby's skill page: team skills are bought once for diamonds from the player level that each asks for, and
// equipped in three slots that the match turns into buttons. With all slots full, a skill is placed by tapping a slot
// or by dragging its icon onto one.

#include "core/Game.h"
#include "engine/gui/Gui.h"
#include "ui/UIWindowBase.h"

namespace game {

class SkillItem : public Component {
public:
    static void Describe(Description<SkillItem>& description);
    void Init(int key);
    void UpSkillItem() { Init(skillInfoKey); }
    bool GetTip() const { return buyTipRed->IsActiveSelf(); }
    void OnBuyBtnClick();
    void OnUseBtnClick();
    void OnClickSkillInfo();

    Ref<Text> txt;
    Ref<Text> desTxt; // the row's short description, where the layout has one
    Ref<Image> img;
    Ref<Text> diamondTxt;
    Ref<Object> BuyBtn, UseBtn, unlockLevelBtn;
    Ref<Text> unlockLevelText;
    int needDiamond = 0;
    Ref<Object> buyTipRed;
    int skillInfoKey = 0;

protected:
    void OnFrame() override;
};

class TopSkillItem : public Component {
public:
    static void Describe(Description<TopSkillItem>& description);
    void InitItem(int pos);
    void UpTopSkill();
    void SetSelcetMode(bool selectMode);
    int GetSkillKey() const { return key; }
    int GetSkillIndex() const { return skillIndex; }
    void OnClickSkill();

    Ref<Text> titleText;
    Ref<Image> iconImg;
    Ref<Object> selectObj;
    int skillIndex = -1;
    int key = 0;
    int pos = 0;
    bool isSelectMode = false;
};

/// The icon of the skill being placed, dragged onto a slot.
class SelectSkillItem : public Component, public DragListener {
public:
    static void Describe(Description<SelectSkillItem>& description);
    void InitSkill(int key);
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    static constexpr Vec2 kHome{0, -250};
    Ref<Image> skillIcon;
    Vec2 offset{0};
    bool isMove = false;
};

class Skill : public Component {
public:
    static void Describe(Description<Skill>& description);
    static Skill* Instance() { return s_instance.Get(); }
    static void Forget() { s_instance = nullptr; }

    void Init();
    void Refresh();
    void SelectSkill(int key);
    void UnSelect();
    bool GetIsSelect(int key) const;
    void DelSkillUp(int) {}

    std::string skillItemPrefab = "UI/LevelScene/SkillRow";
    Ref<Object> parentTra;
    Ref<Text> skillNum;
    std::vector<Ref<TopSkillItem>> topSkillList;
    std::vector<Ref<SkillItem>> skillList;
    int nowSelectCount = 0;
    int selectKey = 0;
    Ref<Object> skillListObj, selectSkillObj;
    Ref<SelectSkillItem> selectSkillItem;
    Ref<Object> skillRed, lockObj;
    Ref<Text> lockText;
    bool isShowTip = false;

protected:
    void OnAlive() override { s_instance = this; }
    void OnStart() override { Init(); }
    void OnFrame() override;

private:
    static inline Ref<Skill> s_instance;
};

class SkillInfoWindow : public UIWindowBase {
public:
    static void Describe(Description<SkillInfoWindow>& description);
    void InitData(Object* tra, int key);

    Ref<Image> icon;
    Ref<Text> skillName, cdTime, des;
};

/// The free skill given when the skill page opens.
class GuidRewardSkillWindow : public UIWindowBase {
public:
    static void Describe(Description<GuidRewardSkillWindow>& description);
    void OnOpen() override;
    void OnClickOK();

    Ref<Text> skillNameText;
};

} // namespace game
