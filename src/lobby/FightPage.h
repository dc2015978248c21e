#pragma once

// The lobby's fight page: the tier with its stars, the map of the level band, the hero chosen for battle, reminder
// dots, and the buttons that start a match or a matched game. Also the developers' access.

#include "core/Game.h"
#include "engine/gui/Gui.h"
#include "engine/gui/LayoutGroup.h"

namespace game {

/// A tab or shortcut that switches the lobby to a page.
class MainBtn : public Component {
public:
    static void Describe(Description<MainBtn>& description);
    void OnClickBtn();

    std::string name;
    int iPage = 0;
    /// The tab's name, shown whether or not the tab is selected.
    Ref<Text> label;
};

/// One star slot of a tier row.
class StarObj : public Component {
public:
    static void Describe(Description<StarObj>& description);
    void ShowStar(bool isShow);

    Ref<Object> starImg;
};

/// Map name and progress text for a player level.
struct MapBand {
    const char* name;
    int progress;
    int of;
    int picture;
};
MapBand MapBandOf(int level);

/// The player level from which matched games can be played.
int MatchLevel();
bool MatchUnlocked(int level);

class Main : public Component {
public:
    static void Describe(Description<Main>& description);
    static Main* Instance() { return s_instance.Get(); }

    void InitData();
    void PlayGame();
    void PlayMatchGame();
    void OnClickBattle();
    void OnClickActivity();
    void OcClickdaytask();
    void OcClickeat();
    void OcClickcaibao();
    void OnClickName();
    void ChangeSoldier();
    void OnClickBuff();
    void OnClickAddDiamond();
    void OnClickAddStar();
    void OcClickClear();
    void SetDebug(bool isShow);
    Routine LoadCDK(std::string path);

    Ref<Text> LevelNum;
    Ref<Object> startParent;
    std::string starObj = "UI/LevelScene/StarObj";
    Ref<Grid> gridLayoutGroup;
    Ref<Text> levelName;
    Ref<Image> mapImg;
    Ref<Image> levelImg;
    Ref<Image> heroIcon;
    Ref<Object> mapRedObj;
    Ref<Text> mapNameText;
    Ref<Text> mapProgreesText;
    Ref<Object> levelTip;
    Ref<Text> levelTipText;
    Ref<Box> LevelTipImage;
    /// The developers' row: the debug button and the shortcuts.
    Ref<Object> addBuff;
    Ref<Object> changeSoldierBtn;
    /// Names the tier that unlocks matched games, while the player is below it.
    Ref<Text> matchBtnText;
    /// The match button, and the grey one with a padlock that takes its place while matched games are locked.
    Ref<Object> matchBtn, matchLockBtn;
    Ref<Object> matchRedObj;
    Ref<Object> fightingRedObj;
    Ref<Object> eatobj;

protected:
    void OnAlive() override { s_instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    /// Spends the stamina of a match; false when there is too little.
    bool SpendLife();
    void MarkGuideDone();
    static void Show(Object& object, bool shown);

    std::string m_heroPicture;
    static inline Ref<Main> s_instance;
};

} // namespace game
