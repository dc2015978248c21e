#pragma once

// Rewards of the player's tier: one per level from 1 to 80, claimed in the list or in the popup that the lobby offers
// for the lowest reached one; three milestone rewards at levels 21, 41 and 61; and the notice that a lobby feature
// has opened.

#include "data/Enums.h"
#include "economy/EconomyUi.h"
#include "engine/gui/Gui.h"
#include "ui/UIWindowBase.h"

namespace game {

/// The claim flag of the level reward, shared by the list and the popup.
bool TierRewardClaimed(int level);
void SetTierRewardClaimed(int level);

/// The reward items of a level's row, as the list rows and the popup show them.
struct TierRewardItems : RewardItems {
    /// Shows the one item of the reward's type (1 diamonds, 2 shards, 3 equipment); none for another type.
    void InitReward(int type, int itemID, int num) const;
    void InitGem(int itemID, int num) const;
    void InitHeroDebrid(int itemID, int num) const;
    void InitEquip(int itemID, int num) const;
};

class LevelRewardObj : public Component, public TierRewardItems {
public:
    static void Describe(Description<LevelRewardObj>& description);

    void InitObj(int level, bool isTitle);
    void InitTitle(int level);
    void InitReward(int level);
    using TierRewardItems::InitReward;
    void OnClickReward();

    Ref<Object> rewardObj, titleObj;
    Ref<Image> levelProgreesImg;
    Ref<Text> levelText;
    Ref<Image> rewardImg, titleImg;
    Ref<Text> titleText;
    Ref<Image> typeIconImg;
    Ref<Object> rewardBgObj;
    Ref<Object> rewardBtn, rewardEndImg;
    Ref<Text> scoreText, nowScoreText;
    std::vector<std::string> iconSprite{"Icons/diamond", "Icons/shard", "Icons/attack"};
    /// Under the kind icon, so that it reads as the reward's kind and not as a second reward.
    Ref<Text> kindText;
    int m_level = 0, m_type = 0, m_itemid = 0, m_num = 0;
};

/// What a tier reward of this kind (1 diamonds, 2 hero shards, 3 equipment) is called under its kind icon.
std::string TierRewardKindName(int type);

/// How far the tier list is scrolled down when it opens for a player at this level, in canvas units.
float TierListOffset(int player);

class LevelRewardWindow : public UIWindowBase {
public:
    static void Describe(Description<LevelRewardWindow>& description);
    static constexpr int kLevels = 80;
    /// The height of a row of the list, title or reward, as its resource has it.
    static constexpr float kRowHeight = 240;

    void OnOpen() override;
    /// Scrolls the list to the player's level.
    void ScrollToPlayer();

    Ref<Box> contentTrs;
    std::string levelRewardObj = "UI/LevelRewardWindow/LevelRewardObj";
    Ref<Object> levelRewardParent;
};

class UpStageWindow : public UIWindowBase, public TierRewardItems {
public:
    static void Describe(Description<UpStageWindow>& description);
    /// Kept after the popup closes, so that a late advert still pays.
    static inline Ref<UpStageWindow> Instance;

    void InitStageWindow(int level);
    void OnClickReward();
    void OnClickVideoReward();
    void VideoCallBack();

    Ref<Image> levelIcon;
    Ref<Text> levelText, levelName;
    Ref<Object> skillObj;
    Ref<Object> reward, video;
    int m_level = 0, m_type = 0, m_itemid = 0, m_num = 0;
};

class DangradingWindow : public UIWindowBase {
public:
    static void Describe(Description<DangradingWindow>& description);

    void OnOpen() override;
    void OnClickReward();
    /// The first unclaimed milestone, 1 to 3; 0 when all are claimed.
    static int CurrentMilestone();

    Ref<Object> rewardBtn, lcokBtn;
    Ref<Object> reward1, reward2, reward3;
};

class UnlockFunctionWindow : public UIWindowBase {
public:
    static void Describe(Description<UnlockFunctionWindow>& description);

    /// 15 heroes, 16 shop, 17 skills: the column of the feature's level; any other shows nothing.
    void InitWindow(int type);

    Ref<Object> ShopObj, GeneralObj, SkillObj;
    Ref<Text> unLockShopText, unLockGeneralText, unLockSkillText;
};

class EarnShowWindow : public UIWindowBase {
public:
    static void Describe(Description<EarnShowWindow>& description);

    void Init(int index, int num);
    void OkBtn();
    Routine ShowNotEnoughCoin();

    std::string CoinImg1 = "Icons/gold", CoinImg2 = "Icons/gold_pile", CoinImg3 = "Icons/ingot",
                diamondImg = "Icons/diamond_pile";
    Ref<Image> picimg;
    Ref<Text> numtxt;
    Ref<Object> diamondPanel, notEnoughCoin;
};

} // namespace game
