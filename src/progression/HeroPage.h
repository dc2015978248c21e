#pragma once

// The lobby's hero page: one hero at a time, picked with the carousel, and every action on heroes. A hero is
// unlocked with ten shards, levelled with gold, held at a gate every ten levels unless a star-up (for diamonds)
// takes that level's place, awakened with shards, chosen for battle, and dressed in the six shared equipment slots.

#include "core/Game.h"
#include "data/Enums.h"
#include "engine/gui/Gui.h"

#include <array>

namespace game {

class EquipBtn;
class HeroScrollView;
class HeroSkillInfo;
class HeroSkillItem;
class SelcetHeroItem;

class General : public Component {
public:
    static void Describe(Description<General>& description);
    static General* Instance() { return s_instance.Get(); }
    static void Forget() { s_instance = nullptr; }

    void InitHero();
    void SelectHero(int nowPage, bool init);
    void UpHeros();
    void InitEquip();
    void RefreshEquip();
    void ShowFightingUporDown(float fightNum);
    /// Nothing fills the list, so the guide finds no item to point at.
    Object* GetFirstEquip() const { return nullptr; }
    void InitStar();
    void InitEquipUpStageRed();
    void SkillUpdate();
    void ShowUpFX();
    void UpHeroResetCountDown();
    /// The per-frame step: the lock, the dots and the gate.
    void Step();

    void OnClickUpHero();
    void OnClickUpstar();
    void OnClickUpStage();
    void OnClickSummon();
    void OnClickSelectHero();
    void OnClickEquip();
    void OnClickUnlockBtn();
    void ChangeHero() {}

    CharacterProfession nowSelcetHero = CharacterProfession::DW;
    int level = 1;
    double attack = 0, life = 0, upCoin = 0;
    std::string coolDownTimeName = "Hero";
    int time = 1000;
    int itemNum = 5;
    bool initEnd = false;
    std::vector<CharacterProfession> heroList;
    std::vector<Ref<SelcetHeroItem>> selectHeroList;

    Ref<Text> nameTxt, heroLevelText, heroFightingCapacityText, heroAttackText, heroLifeText;
    Ref<Text> heroUpLevelCoinText;
    Ref<Object> upLevelBtn, unLevelTimeBtn;
    Ref<Text> countdownTimeText;
    Ref<Object> UpStarBtn;
    /// The diamond price, as bare digits: the star-up reads it back.
    Ref<Text> UpStarDiamondText;
    Ref<Object> SummonBtn, SummonBtnRed;
    Ref<Image> SummonImg;
    Ref<Text> SummonDebrisTxt;
    Ref<Object> SelectlBtn, heroStageBtn;
    Ref<Image> heroStageImg;
    Ref<Text> heroStageText;
    Ref<Object> lockStageBtn;
    Ref<Text> lockStageText, lockStageDebrisText;
    Ref<Image> lockStageDebrisImg;
    Ref<Text> lockStageMaxText, stageText;
    Ref<Object> heroFX0, heroFX1, heroFX2, heroFX3, heroJinjieFx;
    Ref<Image> heroIcon;
    Ref<Object> equipBtn;
    std::vector<Ref<EquipBtn>> EquipBtns;
    Ref<HeroSkillItem> heroSkillItem_10, heroSkillItem_20, heroSkillItem_30;
    Ref<HeroSkillInfo> heroSkillInfo;
    Ref<Image> starbg1, starbg2, starbg3, star1, star2, star3;
    Ref<Object> upLevelRed, upStageRed, changeHeroRed, equipUpStageRed, generalRed;
    Ref<Object> lockObj;
    Ref<Text> lockText;
    std::string selectHeroItem = "UI/LevelScene/HeroTab";
    Ref<Object> SelectHeroParent;
    Ref<HeroScrollView> scorellView;
    /// The plates under the tabs, in the order of the heroes, and their two pictures: normal and shown hero.
    std::vector<Ref<Image>> heroImageList;
    std::array<std::string, 2> selectImage{"UI/Common/round_wood", "UI/Common/round_sky"};

protected:
    void OnAlive() override { s_instance = this; }
    void OnStart() override;
    void OnFrame() override { Step(); }

private:
    void SetHeroName(CharacterProfession hero);
    void SetDebrisIcon(CharacterProfession hero);
    std::string HeroLevelPrice() const;
    /// One level more for the shown hero, paid already: the effect, the page, the lobby's purse and the next gate.
    void RaiseHeroLevel();

    static inline Ref<General> s_instance;
};

} // namespace game
