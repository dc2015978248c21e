#pragma once

// The hero page's carousel of five heroes and its tabs, the older two-point scroller of the hero chooser, and the
// hero skill icons with their tooltip.

#include "data/Enums.h"
#include "engine/gui/Gui.h"
#include "lobby/LevelScrollView.h"

namespace game {

class HeroWindow;

/// Snaps the carousel to whole pages and shows the hero of the page on the hero page.
class HeroScrollView : public PagerBase {
public:
    static void Describe(Description<HeroScrollView>& description);
    void InitManager(int allItemNum, Vec2 pageItemSize, int pageNum, bool isShowAnim);
    using PagerBase::InitManager;

protected:
    void AfterChange(bool init) override;
};

/// One tab of the carousel: the hero's portrait, marked when shown, tinted when chosen for battle, and its dots.
class SelcetHeroItem : public Component {
public:
    static void Describe(Description<SelcetHeroItem>& description);
    void InitHero(CharacterProfession hero);
    void UpHero(CharacterProfession nowSelectHero);

    CharacterProfession hero = CharacterProfession::DW;
    Ref<Image> heroIcon, selectImage, downImg;
    Ref<Object> red, upstageRed;
};

/// Eases a scroll view towards the nearer of two points after each drag; only the hero chooser uses it.
class PageView : public Component, public DragListener {
public:
    static void Describe(Description<PageView>& description);
    void SetPage(int page) { targethorizontal = static_cast<float>(page); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override;

    Ref<ScrollView> rect;
    std::array<float, 2> page{0, 1};
    float smooting = 4;
    float targethorizontal = 0;
    bool isDrag = false;
    Ref<HeroWindow> hw;

protected:
    void OnAlive() override;
    void OnFrame() override;
};

class HeroSkillInfo : public Component {
public:
    static void Describe(Description<HeroSkillInfo>& description);
    void InitSkillInfo(int skillID);
    void OnClickNull() { Owner().SetActive(false); }

    Ref<Text> nameText, typeText, infoText, CDText;
};

/// One of a hero's three skills: bright once its awakening stage is reached, else grey with the stage's name.
class HeroSkillItem : public Component {
public:
    static void Describe(Description<HeroSkillItem>& description);
    void InitHeroSkill(int skillID, CharacterProfession profressing, bool isHeroWindow);
    static std::string GetHeroNameStage(int stage);
    void OnClickItem();

    Ref<Object> unLcokObj, lockObj;
    Ref<Image> unlockImage, lockImage;
    Ref<Text> lockLevelText;
    Ref<Object> upStageFX;
    int skillID = 0;
    bool isHeroWindow = false;
};

/// Fills the three skill items of a hero, in the order of the hero's skill rows 2, 0 and 1; a kind that is no hero
/// shows the first hero's.
void ShowHeroSkills(CharacterProfession hero, bool isHeroWindow, HeroSkillItem& first, HeroSkillItem& second,
                    HeroSkillItem& third);

} // namespace game
