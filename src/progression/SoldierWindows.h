#pragma once

// The popups that celebrate a unit's progress: a breakthrough skipped by an advert, a soldier kind that has just
// become available, and an awakening, each showing the unit before and after.

#include "data/Enums.h"
#include "engine/gui/Gui.h"
#include "ui/UIWindowBase.h"

namespace game {

struct Grade;

/// The unit's two sides, before (1) and after (2), with a grade effect each in white, blue, purple and orange.
class BeforeAfterWindow : public UIWindowBase {
public:
    Ref<Image> stageBG1, stageBG2, stageIcon1, stageIcon2;
    Ref<Text> fcText1, fcText2, nameText1, nameText2, nameStageText1, nameStageText2;
    Ref<Object> fx_baise1, fx_lanse1, fx_zise1, fx_chengse1, fx_baise2, fx_lanse2, fx_zise2, fx_chengse2;

    /// The grade names of a soldier's and a hero's stages.
    static std::string GetNameStage(int stage);
    static std::string GetHeroNameStage(int stage);

protected:
    template <class T>
    static void DescribeSides(Description<T>& description);
    void HideEffects();
    /// Hides the effects and shows the unit's two sides by its kind.
    void ShowSides(CharacterProfession profession);
    virtual void InitSolider(CharacterProfession profession) = 0;
    virtual void InitHero(CharacterProfession profession) = 0;
    /// `grade` 0 to 3 is white to orange; any other value orange.
    void ShowEffect(int side, int grade);
    /// Names and pictures the same unit on both sides, in one grade and on one background.
    void ShowUnit(CharacterProfession kind, const Grade& grade, const PicturePtr& background);
};

class UpSoldierStageWindow : public BeforeAfterWindow {
public:
    static void Describe(Description<UpSoldierStageWindow>& description);
    void InitWindow(CharacterProfession profession);
    void InitSolider(CharacterProfession profession) override;
    void InitHero(CharacterProfession profession) override;

    Ref<Text> stageNum1, stageNum2;

private:
    /// The rank is the level over ten, before and after.
    void SetRanks(int level);
};

class UnLockSoldierWindow : public UIWindowBase {
public:
    static void Describe(Description<UnLockSoldierWindow>& description);
    void InitData(int index);

    Ref<Text> Name, fightingNum, skill;
    Ref<Image> icon;
};

class AwakenWindow : public BeforeAfterWindow {
public:
    static void Describe(Description<AwakenWindow>& description);
    void InitWindow(CharacterProfession profession);
    void InitSolider(CharacterProfession profession) override;
    void InitHero(CharacterProfession profession) override;

    Ref<Text> skillInfoTitle, skillInfoText;
};

} // namespace game
