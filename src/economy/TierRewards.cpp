/*
 * Shows and claims the rewards tied to the player's level, and fills the small notice windows
 * around them. The scrolling list and the level popup read the same table rows and share one claim
 * flag per level in the "LevelReward" record, so whichever claims first shuts the other out. Both
 * keep the row's type, item and number while shown, and on a claim write the flag before handing
 * those values to RewardWindow. The popup can also pay double once an advert has run. Milestones
 * go a separate way, through RewardData, one at a time in order.
 */
#include "economy/TierRewards.h"

#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "economy/EconomyUi.h"
#include "economy/RewardManager.h"
#include "economy/RewardWindows.h"
#include "engine/scene/Description.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "lobby/LevelSceneFX.h"
#include "services/ADManager.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kTierLevels = 10;
/// Below this level the list opens at its top.
constexpr int kTierListScrollsFrom = 4;

struct Milestone {
    int level;
    int diamonds;
};
// Milestones are numbered from 1 and this array from 0, so milestone 2 reads entry 1: level 41 and
// 100 diamonds. The order must match the numbers that RewardData is asked for.
constexpr std::array kMilestones{Milestone{21, 50}, Milestone{41, 100}, Milestone{61, 200}};

std::string BadgeOf(int level) {
    return "Level/Big/dw_icon_lv_" + DataConfigLevelG::Row(level)[ConfigLevelGType::LevelIcon].Text();
}

void SetY(Object& object, float y) {
    const Vec3 at = object.LocalPosition();
    object.SetLocalPosition({at.x, y, 0});
}

} // namespace

// A level with no record reads as unclaimed; level 7 is looked up as "Reward_7".
bool TierRewardClaimed(int level) {
    return RecordManager::GetBoolRecord("LevelReward", fmt::format("Reward_{}", level), false);
}

void SetTierRewardClaimed(int level) {
    RecordManager::SaveRecord("LevelReward", fmt::format("Reward_{}", level), true);
}

// All three items are hidden first, since a row is filled again when the popup has claimed its
// level. A type outside 1 to 3 leaves them hidden and infoText as it was.
void TierRewardItems::InitReward(int type, int itemID, int num) const {
    gemObj->SetActive(false);
    heroDebris->SetActive(false);
    equipObj->SetActive(false);
    if (type == 1) InitGem(itemID, num);
    if (type == 2) InitHeroDebrid(itemID, num);
    if (type == 3) InitEquip(itemID, num);
}

void TierRewardItems::InitGem(int /*itemID*/, int num) const {
    gemObj->SetActive(true);
    infoText->SetText(fmt::format("x{}", num));
}

void TierRewardItems::InitHeroDebrid(int itemID, int num) const {
    heroDebris->SetActive(true);
    SetDebrisIcon(static_cast<CharacterProfession>(itemID));
    infoText->SetText(fmt::format("x{}", num));
}

void TierRewardItems::InitEquip(int itemID, int num) const {
    equipObj->SetActive(true);
    ShowEquip(itemID);
    infoText->SetText(fmt::format("x{}", num));
}

void LevelRewardObj::Describe(Description<LevelRewardObj>& d) {
    DescribeItems(d);
    d.Field("rewardObj", &LevelRewardObj::rewardObj);
    d.Field("titleObj", &LevelRewardObj::titleObj);
    d.Field("levelProgreesImg", &LevelRewardObj::levelProgreesImg);
    d.Field("levelText", &LevelRewardObj::levelText);
    d.Field("rewardImg", &LevelRewardObj::rewardImg);
    d.Optional("titleImg", &LevelRewardObj::titleImg);
    d.Field("titleText", &LevelRewardObj::titleText);
    d.Field("typeIconImg", &LevelRewardObj::typeIconImg);
    d.Field("rewardBgObj", &LevelRewardObj::rewardBgObj);
    d.Field("rewardBtn", &LevelRewardObj::rewardBtn);
    d.Field("rewardEndImg", &LevelRewardObj::rewardEndImg);
    d.Field("scoreText", &LevelRewardObj::scoreText);
    d.Field("nowScoreText", &LevelRewardObj::nowScoreText);
    d.Optional("iconSprite", &LevelRewardObj::iconSprite);
    d.Optional("kindText", &LevelRewardObj::kindText);
    d.Handler("OnClickReward", &LevelRewardObj::OnClickReward);
}

// The progress line runs through the levels reached and into the next one. For a player at level
// 12, rows 1 to 12 are full, row 13 is filled by the stars gathered so far, and later rows have no
// line.
void LevelRewardObj::InitObj(int level, bool isTitle) {
    m_level = level;
    nowScoreText->Owner().SetActive(false);
    const UserData& user = UserData::Instance();
    const int player = user.GetLevel();
    Object& line = levelProgreesImg->Owner();
    line.SetActive(player >= level || level == player + 1);
    if (level == player + 1) {
        const float fill = static_cast<float>(user.GetNowStar()) / static_cast<float>(user.GetStartNum());
        levelProgreesImg->SetFillAmount(fill);
        nowScoreText->SetText(std::to_string(user.GetScore()));
        nowScoreText->Owner().SetActive(true);
        // The line fills downwards from the top of the row, so the count stands at the lower end of the fill.
        const Rect bar = line.Require<Box>().LocalRect();
        // With the bar's top at 120, a height of 240 and a quarter filled, the count stands at 120
        // - 60 = 60.
        nowScoreText->Owner().SetLocalPosition({13, bar.Max().y - fill * bar.height, 0});
    } else if (player >= level) {
        levelProgreesImg->SetFillAmount(1);
    }
    if (isTitle) {
        SetY(line, level == 1 ? 119.5f : 0);
        InitTitle(level);
    } else {
        SetY(line, 0);
        InitReward(level);
    }
}

std::string TierRewardKindName(int type) {
    switch (type) {
    case 1: return "钻石";
    case 2: return "武将碎片";
    case 3: return "装备";
    default: return "";
    }
}

void LevelRewardObj::InitTitle(int level) {
    titleObj->SetActive(true);
    rewardObj->SetActive(false);
    titleText->SetText(DataConfigLevelG::Row(level)[ConfigLevelGType::Rank].Text() + "段位奖励");
    if (titleImg) titleImg->LoadPicture(BadgeOf(level));
}

void LevelRewardObj::InitReward(int level) {
    titleObj->SetActive(false);
    rewardObj->SetActive(true);
    // Level 23 shows 3, while level 20 leaves a remainder of 0 and must show 10.
    levelText->SetText(std::to_string(level % kTierLevels == 0 ? kTierLevels : level % kTierLevels));
    rewardImg->LoadPicture(BadgeOf(level));
    scoreText->SetText(std::to_string(DataConfigLevelG::Row(level)[ConfigLevelGType::Score].Int()));
    // Neighbouring levels mirror each other: on odd ones the reward panel stands at x 150 and the
    // kind icon at -130, on even ones the other way round.
    const bool odd = level == 1 || level % 2 == 1;
    rewardBgObj->SetLocalPosition({odd ? 150.f : -130.f, 53, 0});
    typeIconImg->Owner().SetLocalPosition({odd ? -130.f : 150.f, 53, 0});
    const auto row = DataConfigLevelG::Row(level);
    m_type = row[ConfigLevelGType::Type].Int();
    m_itemid = row[ConfigLevelGType::ItemID].Int();
    m_num = row[ConfigLevelGType::Num].Int();
    InitReward(m_type, m_itemid, m_num);
    // Types count from 1 and the pictures from 0, so type 2 takes iconSprite[1]. The length is
    // compared because the description can replace the list; outside the range the former picture
    // stays.
    if (m_type >= 1 && m_type <= 3 && static_cast<std::size_t>(m_type) <= iconSprite.size())
        typeIconImg->LoadPicture(iconSprite[static_cast<std::size_t>(m_type - 1)]);
    if (kindText) kindText->SetText(TierRewardKindName(m_type));
    const int player = UserData::Instance().GetLevel();
    const bool claimed = TierRewardClaimed(level);
    // A row has three states: a level not reached shows neither part, a reached and unclaimed one
    // shows the button, a claimed one the end mark.
    rewardBtn->SetActive(player >= level && !claimed);
    rewardEndImg->SetActive(player >= level && claimed);
}

void LevelRewardObj::OnClickReward() {
    // The popup may have claimed this level meanwhile.
    if (TierRewardClaimed(m_level)) return InitReward(m_level);
    rewardEndImg->SetActive(true);
    rewardBtn->SetActive(false);
    AudioPlayManager::PlaySFX2D("OpenBox");
    // Saved before the reward window opens, so neither the popup nor another tap can claim this
    // level again.
    SetTierRewardClaimed(m_level);
    RewardWindow::Open().InitReward(m_type, m_itemid, m_num, OutputWay::LevelReward);
}

void LevelRewardWindow::Describe(Description<LevelRewardWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("contentTrs", &LevelRewardWindow::contentTrs);
    d.Optional("levelRewardObj", &LevelRewardWindow::levelRewardObj);
    d.Field("levelRewardParent", &LevelRewardWindow::levelRewardParent);
}

void LevelRewardWindow::OnOpen() {
    if (GameEntry::GetFullWindow()) {
        Insets margin = contentTrs->Margin();
        margin.top = 60;
        contentTrs->SetMargin(margin);
    }
    // Rows left from an earlier opening would otherwise stay above the new ones.
    levelRewardParent->DestroyChildren();
    // From the first level at the top down to the eightieth, each tier led by its title row.
    for (int level = 1; level <= kLevels; ++level) {
        // Levels 1, 11 and so on to 71 get a title first, which makes 8 titles and 80 rewards, 88
        // rows in all.
        if (level % kTierLevels == 1)
            Instantiate(levelRewardObj, levelRewardParent.Get()).Require<LevelRewardObj>().InitObj(level, true);
        Instantiate(levelRewardObj, levelRewardParent.Get()).Require<LevelRewardObj>().InitObj(level, false);
    }
    ScrollToPlayer();
}

float TierListOffset(int player) {
    // Counted in rows: the player's level and the titles of the tiers up to it, less two, so that the player's row
    // opens near the top with the rows before it just above.
    const int above = player + player / kTierLevels;
    // Level 23 has 3 titles and 22 rewards above its row; the offset is 23 + 2 - 2 = 23 rows, or
    // 5520 units, leaving two rows visible above it. At level 10 the sum is 10 + 1 - 2 = 9 against
    // 10 rows above, leaving one. Levels 1 to 3 start at 0, which also keeps level 1 from giving a
    // negative offset.
    return player < kTierListScrollsFrom ? 0 : LevelRewardWindow::kRowHeight * static_cast<float>(above - 2);
}

void LevelRewardWindow::ScrollToPlayer() {
    // The scroll view keeps the list inside its travel, so the last rows end flush with the bottom.
    Box& list = levelRewardParent->Require<Box>();
    list.SetAnchoredPosition({list.AnchoredPosition().x, TierListOffset(UserData::Instance().GetLevel())});
}

void UpStageWindow::Describe(Description<UpStageWindow>& d) {
    d.Extends<UIWindowBase>();
    DescribeItems(d);
    d.Field("levelIcon", &UpStageWindow::levelIcon);
    d.Field("levelText", &UpStageWindow::levelText);
    d.Field("levelName", &UpStageWindow::levelName);
    d.Optional("skillObj", &UpStageWindow::skillObj);
    d.Field("reward", &UpStageWindow::reward);
    d.Field("video", &UpStageWindow::video);
    d.Handler("InitStageWindow", &UpStageWindow::InitStageWindow);
    d.Handler("OnClickReward", &UpStageWindow::OnClickReward);
    d.Handler("OnClickVideoReward", &UpStageWindow::OnClickVideoReward);
}

// Prepares the popup for one level and must run before the claim handlers, since they use the
// level and reward kept here.
void UpStageWindow::InitStageWindow(int level) {
    Instance = this;
    m_level = level;
    const auto row = DataConfigLevelG::Row(level);
    levelText->SetText(row[ConfigLevelGType::RealLevel].Text());
    levelName->SetText(row[ConfigLevelGType::Rank].Text());
    levelIcon->LoadPicture(BadgeOf(level));
    m_type = row[ConfigLevelGType::Type].Int();
    m_itemid = row[ConfigLevelGType::ItemID].Int();
    m_num = row[ConfigLevelGType::Num].Int();
    InitReward(m_type, m_itemid, m_num);
    ShowIf(skillObj, false);
    // Only diamonds can be doubled by an advert. Then the two buttons stand side by side at x -145
    // and 145, at the same height; for shards or equipment the plain button moves to the middle.
    const bool diamonds = m_type == 1;
    video->SetActive(diamonds);
    const float y = reward->LocalPosition().y;
    reward->SetLocalPosition({diamonds ? -145.f : 0.f, y, 0});
    if (diamonds) video->SetLocalPosition({145, y, 0});
}

void UpStageWindow::OnClickReward() {
    AudioPlayManager::PlaySFX2D("OpenBox");
    CloseIfOpen(this);
    if (TierRewardClaimed(m_level)) return;
    SetTierRewardClaimed(m_level);
    RewardWindow::Open().InitReward(m_type, m_itemid, m_num, OutputWay::UpStageReward);
}

// Nothing is claimed or closed yet: VideoCallBack does both once the advert has run, so a player
// who gives it up can still take the plain reward.
void UpStageWindow::OnClickVideoReward() {
    AudioPlayManager::PlaySFX2D("OpenBox");
    ADManager::Get().ShowRewardVideoAD(ADType::UnLockStage);
}

void UpStageWindow::VideoCallBack() {
    CloseIfOpen(this);
    // A late advert for a level claimed meanwhile pays nothing.
    if (m_level == 0 || TierRewardClaimed(m_level)) return;
    // This is the same flag the plain claim sets, so a level pays either once or double, not both.
    // A row of 30 pays 60 here.
    SetTierRewardClaimed(m_level);
    RewardWindow::Open().InitReward(m_type, m_itemid, 2 * m_num, OutputWay::UpStageReward);
}

void DangradingWindow::Describe(Description<DangradingWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("rewardBtn", &DangradingWindow::rewardBtn);
    d.Field("lcokBtn", &DangradingWindow::lcokBtn);
    d.Field("reward1", &DangradingWindow::reward1);
    d.Field("reward2", &DangradingWindow::reward2);
    d.Field("reward3", &DangradingWindow::reward3);
    d.Handler("OnClickReward", &DangradingWindow::OnClickReward);
}

// Milestones are taken strictly in order and the player's level plays no part: with 1 claimed and
// 2 open the answer is 2, even at level 30.
int DangradingWindow::CurrentMilestone() {
    for (int milestone = 1; milestone <= 3; ++milestone)
        if (!RewardData::Instance().GetReward(milestone)) return milestone;
    return 0;
}

void DangradingWindow::OnOpen() {
    reward1->SetActive(false);
    reward2->SetActive(false);
    reward3->SetActive(false);
    const int milestone = CurrentMilestone();
    if (milestone == 0) return;
    (milestone == 1 ? reward1 : milestone == 2 ? reward2 : reward3)->SetActive(true);
    const bool reached = UserData::Instance().GetLevel() >= kMilestones[static_cast<std::size_t>(milestone - 1)].level;
    rewardBtn->SetActive(reached);
    lcokBtn->SetActive(!reached);
}

void DangradingWindow::OnClickReward() {
    CloseIfOpen(this);
    // Has to be read before SetReward, after which CurrentMilestone moves on to the next one.
    const int milestone = CurrentMilestone();
    if (milestone == 0) return;
    const int diamonds = kMilestones[static_cast<std::size_t>(milestone - 1)].diamonds;
    LevelSceneFX::FlyDiamonds(diamonds, OutputWay::Default);
    RewardData::Instance().SetReward(milestone);
    for (int shard = 0; shard < 2; ++shard)
        UserData::Instance().AddHeroDebris(CharacterProfession::ZhaoYun, 1, OutputWay::Default);
}

void UnlockFunctionWindow::Describe(Description<UnlockFunctionWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("ShopObj", &UnlockFunctionWindow::ShopObj);
    d.Field("GeneralObj", &UnlockFunctionWindow::GeneralObj);
    d.Field("SkillObj", &UnlockFunctionWindow::SkillObj);
    d.Field("unLockShopText", &UnlockFunctionWindow::unLockShopText);
    d.Field("unLockGeneralText", &UnlockFunctionWindow::unLockGeneralText);
    d.Field("unLockSkillText", &UnlockFunctionWindow::unLockSkillText);
    d.Handler("InitWindow", &UnlockFunctionWindow::InitWindow);
}

void UnlockFunctionWindow::InitWindow(int type) {
    ShopObj->SetActive(false);
    GeneralObj->SetActive(false);
    SkillObj->SetActive(false);
    // Ties a feature's unlock column, panel, text and lobby page together; the pointers refer to
    // the window's own members, so the code below serves all three features.
    struct Feature {
        GameDataType column;
        Ref<Object>* panel;
        Ref<Text>* text;
        int page;
    };
    // Stays empty for any other type, and the return below then leaves all panels hidden and the
    // lobby page alone.
    std::optional<Feature> feature;
    if (type == 15) feature = Feature{GameDataType::UnLockGeneral, &GeneralObj, &unLockGeneralText, 1};
    if (type == 16) feature = Feature{GameDataType::UnLockShop, &ShopObj, &unLockShopText, 0};
    if (type == 17) feature = Feature{GameDataType::UnLockSkill, &SkillObj, &unLockSkillText, 4};
    if (!feature) return;
    const int level = DataGameData::Get(feature->column).Int();
    const auto row = DataConfigLevelG::Row(level);
    (*feature->text)
        ->SetText("段位达到" + row[ConfigLevelGType::Rank].Text() + row[ConfigLevelGType::RealLevel].Text() +
                  "解锁新功能");
    // The lobby is already on the new page when the notice shows, and stays there however the notice is closed.
    if (LevelScene* lobby = LevelScene::Instance()) lobby->ChangePage(feature->page, false);
    (*feature->panel)->SetActive(true);
}

void EarnShowWindow::Describe(Description<EarnShowWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Optional("CoinImg1", &EarnShowWindow::CoinImg1);
    d.Optional("CoinImg2", &EarnShowWindow::CoinImg2);
    d.Optional("CoinImg3", &EarnShowWindow::CoinImg3);
    d.Optional("diamondImg", &EarnShowWindow::diamondImg);
    d.Field("picimg", &EarnShowWindow::picimg);
    d.Field("numtxt", &EarnShowWindow::numtxt);
    d.Field("diamondPanel", &EarnShowWindow::diamondPanel);
    d.Field("notEnoughCoin", &EarnShowWindow::notEnoughCoin);
    d.Handler("OkBtn", &EarnShowWindow::OkBtn);
}

void EarnShowWindow::Init(int index, int num) {
    diamondPanel->SetActive(true);
    notEnoughCoin->SetActive(false);
    // Index 1 to 3 picks a coin picture and 4 the diamonds; any other index keeps the picture
    // shown before. The number is written either way.
    const std::array pictures{&CoinImg1, &CoinImg2, &CoinImg3, &diamondImg};
    if (index >= 1 && index <= 4) picimg->LoadPicture(*pictures[static_cast<std::size_t>(index - 1)]);
    numtxt->SetText(std::to_string(num));
}

void EarnShowWindow::OkBtn() {
    CloseIfOpen(this);
}

// Swaps the reward panel for the shortage note and closes the window by itself after 0.8 seconds.
// Init puts the panels back, so a window used again for a reward must go through it.
Routine EarnShowWindow::ShowNotEnoughCoin() {
    notEnoughCoin->SetActive(true);
    diamondPanel->SetActive(false);
    co_await Seconds(0.8f);
    OkBtn();
}

} // namespace game
