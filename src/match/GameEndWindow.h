#pragma once

// The result of an ordinary match, a matched game or the tutorial: the place and the gold, the daily-task counts, the
// move of the tier stars with its animation on the emblem, and the ways back to the lobby.

#include "data/Enums.h"
#include "match/MatchHooks.h"
#include "match/TierEmblem.h"
#include "services/AliyunLog.h"
#include "ui/UIWindowBase.h"

namespace game {

/// The star change of a result, after the caps: the total never goes above 440 nor, after a loss, below 1.
struct StarChange {
    int change = 0;  ///< as the table gives it, or 0 where training no longer counts
    int applied = 0; ///< what really moves
    int newTotal = 0;
};
StarChange ComputeStarChange(int total, int place, int level, GameType type);

class GameEndWindow : public UIWindowBase, public MatchResultWindow {
public:
    static void Describe(Description<GameEndWindow>& description);
    static GameEndWindow* Instance() { return s_instance.Get(); }

    static constexpr int kMaxStars = 440;

    void OnOpen() override;
    void InitGameEnd(int rank);
    void InitFromMatch(int place) override { InitGameEnd(place); }
    void OnClickOkBtn();
    void OnClickVideoBtn();
    void OnClickPower();
    /// The reward of the doubling advert; nothing once the player has left by another button.
    void VideoCallBack();

protected:
    /// Quitting with the result unclaimed pays what its plain claim pays.
    void OnQuit() override;

public:
    Ref<TierEmblem> skeletonGraphic;
    Ref<TierEmblem> skeletonGraphicLevel;
    Ref<Text> randkText;
    Ref<Text> goldText;
    Ref<Object> failTip;
    Ref<Object> CloseBtn, VideoBtn, PowerBtn, OKBtn;
    Ref<Object> duanweiFX;
    int startNum = 5;
    int nowStar = 0;
    bool isStarEnd = false;
    int addStar = 0;
    double addGold = 0;
    int rank = 1;
    int endStar = 0;

private:
    /// Saves the match count, the new star total and the gold as owed, as one.
    void SaveResult(int stars);
    void ShowButtons();
    void ShowTier();
    void StartAdd(int count);
    void StartDel(int count);
    Routine ShowAddStar(int star, float delay);
    Routine ShowDelStar(int star, float delay);
    Routine StarOver(int remainder, float delay, bool gain);
    void LevelShown(bool gain);
    void PlaceOnStar(Object& effect, int star);
    void HandOff(double gold);
    void FightLog(EFightstate state);

    int m_total = 0;
    bool m_handedOff = false;
    static inline Ref<GameEndWindow> s_instance;
};

} // namespace game
