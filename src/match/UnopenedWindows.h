#pragma once

// Older result windows and the matching screen, kept working for their resources though no flow opens them: the
// result window and the simulated matchmaking of the loading scene do those jobs. The advert of `ADFail` still pays
// into `FailWindow`, once it has been opened.

#include "engine/gui/Gui.h"
#include "ui/UIWindowBase.h"

namespace game {

/// What the old result windows share: the place, the gold, and the level bar that runs on after opening.
class OldResultWindow : public UIWindowBase {
public:
    static void Describe(Description<OldResultWindow>& description);

    void OnClickOkBtn();

    /// Progress within the player's level, 0 to 1: how far the stars are from the total at which the level begins
    /// towards the one at which the next begins.
    static float LevelProgress();
    /// The same for a star total.
    static float LevelProgressOf(int stars);

    Ref<Object> bgObj;
    Ref<Text> coin;
    Ref<Object> fxParent;
    Ref<Object> randkText;
    Ref<Object> goldObj;
    Ref<Object> playBtn;
    Ref<Object> videoBtn;
    Ref<Object> LevelObj;
    Ref<Text> scoreTxt;
    Ref<Text> levelTxt;
    Ref<Image> levelImg;
    Ref<Image> levelProgress;
    double addGold = 0;

protected:
    /// Opens as a win or a loss; `place` is 0-based and a win takes the first place's stars.
    void OpenResult(bool win, int place);
    /// Hands the gold to the lobby and goes there.
    void HandOff(double gold);

private:
    Routine ShowLevel(int change, bool win);
    void ShowLevelText();
};

class FailWindow : public OldResultWindow {
public:
    static void Describe(Description<FailWindow>& description);
    static FailWindow* Instance() { return s_instance.Get(); }

    void OnOpen() override;
    void OnClickAddSoldier();
    void OnClickVideoBtn();
    /// The reward of `ADFail`: twice the gold.
    void VideoCallBack();

private:
    static inline Ref<FailWindow> s_instance;
};

class WinWindow : public OldResultWindow {
public:
    static void Describe(Description<WinWindow>& description);
    static WinWindow* Instance() { return s_instance.Get(); }

    void OnOpen() override;
    void OnClickVideoBtn();
    void VideoCallBack();

private:
    static inline Ref<WinWindow> s_instance;
};

/// Shows the child named after the last trigger and hides its other children: the states of a small screen.
class TriggerStates : public Component {
public:
    void SetTrigger(const std::string& name);
    const std::string& State() const { return m_state; }

private:
    std::string m_state;
};

/// A waiting screen before a match: counts the seconds of a pretended search, then three down to the match.
class MatchingWindow : public UIWindowBase {
public:
    static void Describe(Description<MatchingWindow>& description);

    void OnOpen() override;
    void OnRefresh() override {}

    /// "0:07", "0:12": the seconds waited.
    static std::string WaitText(int seconds);

    Ref<TriggerStates> anim;
    Ref<Text> timeText;
    Ref<Text> numText;

private:
    Routine Wait(int seconds);
    /// False after closing the window for a lost network.
    bool CheckNetwork();
};

void RegisterUnopenedWindows();

} // namespace game
