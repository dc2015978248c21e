#pragma once

// The lobby's soldier page: one row for each of the five soldier kinds, where they are unlocked, levelled with gold,
// held at a breakthrough gate every ten levels, and awakened with diamonds. The page gathers the rows' reminder dots
// into the dot on its tab. `UpSoldierWindow` is the same rows in a window.

#include "core/Game.h"
#include "data/Enums.h"
#include "engine/gui/Gui.h"
#include "ui/UIWindowBase.h"

namespace game {

class UpSoldierBox : public Component {
public:
    static void Describe(Description<UpSoldierBox>& description);

    void InitSoldierBox(CharacterProfession kind);
    void InitBox();
    /// Keeps the gate and the dots current; the page also runs it on demand.
    void Step();
    bool GetRedTip() const;
    void OnClickUpLevel();
    void OnClickUpLevelAD();
    void OcClickUpStage();

    /// The level from which the kind may leave awakening stage `stage`; 40 without a stage row.
    int GetUpStageLevel(int stage) const;

    Ref<Text> titleText, levelText, upLevelBtnText;
    Ref<Object> lockLevelBtn;
    Ref<Text> lockLevelBtnText;
    Ref<Object> upLevelBtn;
    Ref<Text> lockBtnText;
    Ref<Object> lockBtn;
    Ref<Text> fcText, skillText;
    Ref<Image> bgImg, stageImg;
    Ref<Object> upStageBtn;
    /// The diamond price, as bare digits: the awakening reads it back.
    Ref<Text> upStageBtnTex;
    Ref<Object> tipBtn;
    Ref<Text> tipBtnText;
    Ref<Object> upStageFx;
    std::string upLevelFx = "FX/UI/vfx_ui_xiaobingshengbing";
    Ref<Object> upLevelTimeFx;
    Ref<Object> upLevelRed, upStageRed;

    /// A gate advert was asked for; cleared by a refresh at a gate, or once the advert service is free again.
    bool dianji = false;
    CharacterProfession profession = CharacterProfession::Warrior;
    int SoldierLevel = 1;
    std::string coolDownTimeName;
    bool isClick = false;
    int time = 0;

protected:
    void OnFrame() override;

private:
    void SelectTitle();
    void SetIcon();
    void UpSoldierResetCountDown();
    bool Unlocked() const;
    Routine fxEnd(Ref<Object> object, float seconds);
};

class Soldier : public Component {
public:
    static void Describe(Description<Soldier>& description);
    static Soldier* Instance() { return s_instance.Get(); }
    static void Forget() { s_instance = nullptr; }

    /// Every row's step at once, so that a gate that has just ended has granted its level.
    void UpBox();
    void OnClickHero();
    /// The header: the player's name and the chosen hero with its power.
    void UpSoldier();

    std::string soldierBoxObj = "UI/LevelScene/SoldierRow";
    Ref<Object> soldierBoxParent;
    Ref<Text> nateText, fcText;
    Ref<Image> heroIcon;
    Ref<Object> soldierRedTip;
    std::vector<Ref<UpSoldierBox>> upSoldierBox;
    bool showTip = false;

protected:
    void OnAlive() override { s_instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    static inline Ref<Soldier> s_instance;
};

class UpSoldierWindow : public UIWindowBase {
public:
    static void Describe(Description<UpSoldierWindow>& description);
    static UpSoldierWindow* Instance() { return s_instance.Get(); }
    void OnOpen() override;

    Ref<Text> diamondText;
    std::string soldierBoxObj = "UI/LevelScene/SoldierRow";
    Ref<Object> soldierBoxParent;
    Ref<Box> topTrs, contentTrs;

protected:
    void OnAlive() override { s_instance = this; }

private:
    static inline Ref<UpSoldierWindow> s_instance;
};

} // namespace game
