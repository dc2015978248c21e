#pragma once

// The lobby window of the hero challenge: the player's heroes and their power, the day's three opponents with a fight
// button each, the attempts left, and two advert buttons, one for new opponents and one for a second set of fights.

#include "data/GameData.h"
#include "ui/UIWindowBase.h"

#include <string>
#include <vector>

namespace game {

/// The three stars under a hero's head, coloured and counted by its level.
class HeroStars : public Component {
public:
    static void Describe(Description<HeroStars>& description);
    void InitStar(int level);

    Ref<Image> starbg1, starbg2, starbg3;
    Ref<Image> star1, star2, star3;
};

/// One opponent hero in a row.
class ChallengeHeroObj : public HeroStars {
public:
    static void Describe(Description<ChallengeHeroObj>& description);
    void InitHero(CharacterProfession hero, int level);
    void GetHeroIcon(CharacterProfession hero);
    void InitStar() { HeroStars::InitStar(level); }

    Ref<Image> heroIcon;
    int level = 1;
};

/// One of the player's heroes at the top of the window.
class BattleWindowHeroObj : public HeroStars {
public:
    static void Describe(Description<BattleWindowHeroObj>& description);
    void InitHero(CharacterProfession hero);
    void InitStar();

    Ref<Image> heroIconImg;
    CharacterProfession profession = CharacterProfession::DW;
};

/// One opponent: its tier, name, power and heroes, and the button that fights it.
class ChallengeObj : public Component {
public:
    static void Describe(Description<ChallengeObj>& description);
    void InitChallengeObj(const BattleTeam& team);
    void OnClickBattle();

    Ref<Image> stageIcon;
    Ref<Text> stageText, nameText, fcText;
    std::string challengeHeroObj = "UI/BattleWindow/ChallengeHeroObj";
    Ref<Object> challengeHeroObjParent;
    /// Shown once the opponent has been challenged.
    Ref<Object> battleEndBtn;
    BattleTeam battleTeam;
};

class BattleWindow : public UIWindowBase {
public:
    static void Describe(Description<BattleWindow>& description);
    static BattleWindow* Instance() { return s_instance.Get(); }
    /// Canvas units the window stands below the middle of a screen that is not tall, as far as the kit's dialogs do.
    static constexpr float kShortScreenDrop = -40;

    void OnOpen() override;
    void OnClickRandomTeam();
    void OnClickAddBattleNum();
    void RandomTeamCallback() { OnOpen(); }
    void AddBattleNumCallback() { OnOpen(); }
    void InitUIScale();

    std::string challengeObj = "UI/BattleWindow/ChallengeObj";
    Ref<Object> challengeObjParent;
    std::string battleWindowHero = "UI/BattleWindow/BattleWindowHeroObj";
    Ref<Object> battleWindowHeroParent;
    Ref<Text> fcText, battleNumText;
    Ref<Object> addBattleNumBtn;
    Ref<Object> battleTransform;
    std::vector<CharacterProfession> myHero;
    std::vector<BattleTeam> battleTeam;

private:
    static inline Ref<BattleWindow> s_instance;
};

} // namespace game
