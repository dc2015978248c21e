#pragma once

// The heroes' windows: the star-up comparison, the unlock celebration, and the older hero chooser that nothing opens.

#include "data/Enums.h"
#include "engine/gui/Gui.h"
#include "progression/SoldierWindows.h"

namespace game {

class EventPermeate;
class HeroScrollView;
class HeroSkillInfo;
class HeroSkillItem;
class SelcetHeroItem;

class UpStarWindow : public BeforeAfterWindow {
public:
    static void Describe(Description<UpStarWindow>& description);
    void InitWindow(CharacterProfession profession);

    Ref<Image> starbg1_1, starbg2_1, starbg3_1, star1_1, star2_1, star3_1;
    Ref<Image> starbg1_2, starbg2_2, starbg3_2, star1_2, star2_2, star3_2;

private:
    void InitHero(CharacterProfession hero) override;
    void InitSolider(CharacterProfession kind) override;
    void ShowStars(int stars, const std::array<Ref<Image>, 3>& frames, const std::array<Ref<Image>, 3>& shown);
};

class UnLockHeroWindow : public UIWindowBase {
public:
    static void Describe(Description<UnLockHeroWindow>& description);
    void InitHero(CharacterProfession hero);
    void OnClikCloseAnim();

    Ref<Image> heroIcon;
    /// What the unlock animation moves: it grows in with "jiesuo" and fades with "xiaoshi".
    Ref<Box> fxAnim;

private:
    Routine CloseLater();
};

class HeroWindow : public UIWindowBase {
public:
    static void Describe(Description<HeroWindow>& description);
    static HeroWindow* Instance() { return s_instance.Get(); }

    void Init(double attack, double life);
    void Refresh(CharacterProfession hero);
    void SelectHero(int nowPage);
    void UpHeros();
    void SkillUpdate();
    void ChooseBtnClick();
    void SummonBtnClick();
    void OnClickGuidTip();
    void OnCloseHeroWindow();
    /// The hero's attack and life at its level, raised by what the heroes wear.
    float GetAttack(CharacterProfession hero) const;
    float GetLife(CharacterProfession hero) const;
    /// The locked portrait, kept in `spriteIcon`, and the unlocked one.
    std::string GetHeroIcon(CharacterProfession hero);
    static std::string GetHeroUnlockIcon(CharacterProfession hero);
    void SetHeroName(CharacterProfession hero);
    void SetDebrisIcon(CharacterProfession hero);

    Ref<Text> nameTxt, attackTxt, lifeTxt;
    Ref<Image> heroIcon;
    Ref<Object> chooseBtn, chooseTxt, debris, summonBtn;
    Ref<Text> debrisTxt, debrisName;
    Ref<Image> debrisIcon;
    std::string selectHeroItem = "UI/LevelScene/HeroTab";
    Ref<Object> SelectHeroParent;
    Ref<HeroScrollView> scorellView;
    Ref<Object> mask, guideMask, guidMak2, closeBntMak;
    /// On `mask`: lets touches through to the one guide target of the moment.
    Ref<EventPermeate> eventPermeate;
    Ref<HeroSkillInfo> heroSkillInfo;
    Ref<HeroSkillItem> heroSkillItem_10, heroSkillItem_20, heroSkillItem_30;
    std::vector<Ref<SelcetHeroItem>> selectHeroList;
    /// The last portrait loaded for a locked hero.
    std::string spriteIcon;
    CharacterProfession nowSelcetHero = CharacterProfession::DW;
    double startTime = 0;
    int itemNum = 5;

protected:
    void OnAlive() override;

private:
    static inline Ref<HeroWindow> s_instance;
};

} // namespace game
