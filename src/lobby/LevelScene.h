#pragma once

// The lobby: five pages on a horizontal strip with their tab bar, the top bar of stamina, diamonds and gold, the
// entry sequence that picks the page and the popups, stamina regeneration, the reminder dots and the top tip.

#include "core/Game.h"
#include "engine/gui/Gui.h"
#include "engine/gui/ScrollView.h"
#include "engine/gui/Slider.h"

namespace game {

class LevelScrollView;
class MainBtn;

class LevelScene : public Component {
public:
    static void Describe(Description<LevelScene>& description);
    static LevelScene* Instance() { return s_instance.Get(); }
    static void Forget() { s_instance = nullptr; }

    /// Seconds of one stamina point.
    static constexpr int kLifePeriod = 300;
    static constexpr const char* kLifeTimer = "LifeTime";
    /// Seconds away above which the lobby opens with the offline reward.
    static constexpr double kOfflineWindowDue = 600;

    /// The soldier page's header and the shop's gold packs refresh through these; their pages connect them.
    static inline Signal<> s_refreshSoldierHeader;
    static inline Signal<> s_refreshShop;

    void InitData();
    void RefreshUserLife();
    void RefreshUserDiamond();
    void RefreshUserCoin();
    void RefreshUserOfflineCoin();
    void RefreshName();
    void OnClickName();
    void ChangePage(int index, bool init);
    void SelectBtn(int index, bool init);
    void OnScrollViewChangePageCallback(int iPage);
    void PlayHaptic(int type);
    void ShowTopTip(const std::string& tip);
    void OnScrollScrollBarValueChange();
    void PlayGame() {}
    void InitQuality();
    void InitUIScale();
    void UpdatePerSecond();
    /// Credits whole stamina periods that have run out; the part of the running one still counts.
    void RegenerateLife();

    Ref<Box> content;
    Ref<LevelScrollView> levelScrollView;
    Ref<Object> leftBG, rightBG, shopBG, generalBG, mainBG, skillBG, settingBG;
    Ref<Object> shopObj, generalObj, mainObj, skillObj, settingObj;
    Ref<Image> tipObj;
    Ref<Text> tipText;
    Ref<Slider> slider;
    Ref<MainBtn> shopBtn, generalBtn, mainBtn, skillBtn, settingBtn;
    bool initEnd = false;
    int selectBtnIndex = -1;
    Ref<Text> lifeNum, lifeTime, diamondNum, gold1Num, gold2Num;
    Ref<Box> topTrs;
    Ref<Box> contentTrs;
    Ref<Object> gameGuid;
    Ref<Text> nameText;
    Ref<Object> onlineRed, taskRed;
    std::vector<Vec2> btnPosList;
    std::vector<Ref<MainBtn>> btnList;
    std::vector<Ref<Object>> lineList;
    bool isTimeLife = false;
    int timer = kLifePeriod;

protected:
    void OnAlive() override;
    void OnStart() override;
    void OnFrame() override;

private:
    bool UnlockFeature();
    bool OfferTierReward();
    bool AnnounceSoldierKind();

    static inline Ref<LevelScene> s_instance;
};

} // namespace game
