#pragma once

// The shop page: wooden and gold chests (a free opening a day, then adverts), diamonds and hero shards for adverts,
// the mystery chest on a four-hour timer, and three gold packs. Each advert item has a cooldown and a daily count,
// both keyed by the item's name; everything stays masked until the time service has answered.

#include "core/CountDown.h"
#include "engine/gui/Gui.h"
#include "ui/UIManager.h"

#include <boost/describe/enum.hpp>
#include <memory>

namespace game {

BOOST_DEFINE_ENUM_CLASS(GoldItemType, Gold1, Gold2, Gold3)

/// The rules of an advert chest item, for tests and the refresh alike.
struct ChestItemRule {
    int cooldown;
    int freeADay;
    int advertsADay;
};
ChestItemRule RuleOf(ChestTyep kind);

class ShopChestItem : public Component {
public:
    static void Describe(Description<ShopChestItem>& description);
    enum class ChestObjType { maskObj, videoObj, freeObj };

    void OnClickOpenFreeChest();
    void OnClickOpenVideoChest();
    bool GetCanFreeReward() const { return isFreeReward; }
    bool GetTodyIsOpen() const;
    std::string GetNextDayTime() const;
    /// Today's uses: free openings and verified adverts.
    int TodayCount() const;
    /// The once-a-second refresh; public so that the page can redraw at once.
    void Refresh();

    ChestTyep chestType = ChestTyep::Chest1;
    Ref<Object> videoBtn, freeBtn, msakObj;
    /// The free opening's reminder, which a locked shop does not show.
    Ref<Object> freeDot;
    Ref<Text> numText, countDownTimeText;
    std::string chestName;
    bool isFirstFree = true;
    std::shared_ptr<CountDown> countdowntimer;
    bool isFreeReward = false;
    float intervalTime = 0;
    int num = 0;

protected:
    void OnAlive() override;
    void OnFrame() override;

private:
    void ShowObj(ChestObjType type);
};

class ShopChest3Item : public Component {
public:
    static void Describe(Description<ShopChest3Item>& description);
    static constexpr int kCooldown = 14400;
    static constexpr int kPrice = 200;

    void InitChest3();
    void OnClickFreeBtn();
    void OnClickOpenVideoAddSpeed();
    void OnClickOpenChestByVideo();
    void OnClickOpenChestByDiamond();
    bool GetCanFreeReward() const { return isFreeReward; }
    bool GetCanOpenVideo() const;
    std::string GetNextDayTime() const;

    ChestTyep chestType = ChestTyep::Chest3;
    Ref<Object> videoBtn, VideoBoxAddSpeedBtn, diamondBtn, freeBtn;
    Ref<Text> nextVideoText;
    std::string chestName = "EarnDiamond_Chest3";
    bool isFreeReward = false;
    std::shared_ptr<CountDown> countdowntimer;

protected:
    void OnAlive() override;
    void OnFrame() override;

private:
    /// Opens of today, through the lobby's chest button; none without it means no advert.
    std::optional<int> OpensToday() const;
};

class ShopGoldItem : public Component {
public:
    static void Describe(Description<ShopGoldItem>& description);

    void Init();
    double GetGold() const;
    int GetDiamond() const;
    void AddTodyIsOpen();
    void OnClickBuyGold();
    std::string GetNextDayTime() const;

    GoldItemType itemType = GoldItemType::Gold1;
    Ref<Text> goldText, diamondText, countDownTimeText, numText;
    Ref<Object> maskObj;
    std::shared_ptr<CountDown> countdowntimer;
    std::string chestName;
    int num = 10;

protected:
    void OnAlive() override { Init(); }
    void OnFrame() override;
};

class Shop : public Component {
public:
    static void Describe(Description<Shop>& description);
    static Shop* Instance() { return s_instance.Get(); }

    void UpShop();
    void MoveScrollRect(float moveY);

    std::vector<Ref<ShopGoldItem>> shopGoldItemList;
    Ref<Box> shopContent;
    Ref<Object> redObj;
    Ref<ShopChestItem> shopChestItem1, shopChestItem2;
    Ref<ShopChest3Item> shopChest3Item;
    Ref<Object> lockObj;
    Ref<Text> lockText;

protected:
    void OnAlive() override;
    void OnFrame() override;

private:
    static inline Ref<Shop> s_instance;
};

} // namespace game
