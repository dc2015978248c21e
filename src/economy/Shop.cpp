/*
 * Drives the shop page: chest items, the mystery chest and the gold packs poll their state from
 * OnFrame and switch buttons, masks and texts to match. What can be taken follows from two stored
 * things, a named countdown and a count for today under the same name, while the time service's
 * flag holds the advert items back until the day is known. Clicks on adverts leave the item's name
 * in GameData and start the video; free and diamond openings go straight to the reward. The page
 * itself reads the chests' free flags for its red dot and rebuilds the gold packs when the lobby's
 * refresh signal fires.
 */
#include "economy/Shop.h"

#include "economy/TreasureChestWindow.h"

#include "core/CountDownTimerManager.h"
#include "core/NumberHelper.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "economy/EconomyRules.h"
#include "economy/EconomyUi.h"
#include "economy/RewardManager.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"
#include "lobby/LevelScene.h"
#include "lobby/LevelSceneBtn.h"
#include "lobby/LevelSceneFX.h"
#include "lobby/LevelSceneGuid.h"
#include "services/ADManager.h"
#include "services/AliyunLog.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* kRecord = "Chest";
constexpr int kMysteryOpensADay = 4;
constexpr int kGoldAdvertsADay = 2;
constexpr int kGoldCooldown = 60;

int CountToday(const std::string& name) {
    return RecordManager::GetCount(kRecord, TodayKey(name));
}

/// Fetches the countdown, first making it ready when it has never existed.
std::shared_ptr<CountDown> ReadyCountDown(const std::string& name, int cooldown) {
    // A countdown that had to be created is ended at once, so a first visit finds the item ready
    // instead of waiting out a cooldown nobody started. An existing one is returned untouched,
    // still running if it was. The result can be null when the second lookup fails too, which is
    // why callers test it.
    CountDownTimerManager& timers = CountDownTimerManager::Instance();
    if (auto countdown = timers.GetCountDownTimer(name)) return countdown;
    timers.AddCountDownTimer(name, cooldown);
    auto countdown = timers.GetCountDownTimer(name);
    if (countdown) countdown->PlayEnd();
    return countdown;
}

bool TimeKnown() {
    return GameData::Instance().initGameTime;
}

void RefreshPurse() {
    if (LevelScene* lobby = LevelScene::Instance()) {
        lobby->RefreshUserCoin();
        lobby->RefreshUserDiamond();
    }
}

} // namespace

// Gives cooldown in seconds, free openings a day and adverts a day. Chest2, for instance, waits
// three minutes between adverts and allows five of them. The default row serves Diamond and
// Debris, which have no free opening.
ChestItemRule RuleOf(ChestTyep kind) {
    switch (kind) {
    case ChestTyep::Chest1: return {0, 1, 10};
    case ChestTyep::Chest2: return {180, 1, 5};
    default: return {60, 0, 5};
    }
}

void ShopChestItem::Describe(Description<ShopChestItem>& d) {
    d.Field("chestType", &ShopChestItem::chestType);
    d.Optional("videoBtn", &ShopChestItem::videoBtn);
    d.Optional("freeBtn", &ShopChestItem::freeBtn);
    d.Optional("msakObj", &ShopChestItem::msakObj);
    d.Optional("freeDot", &ShopChestItem::freeDot);
    d.Field("numText", &ShopChestItem::numText);
    d.Field("countDownTimeText", &ShopChestItem::countDownTimeText);
    d.Handler("OnClickOpenFreeChest", &ShopChestItem::OnClickOpenFreeChest);
    d.Handler("OnClickOpenVideoChest", &ShopChestItem::OnClickOpenVideoChest);
}

// Sets the first picture before any frame has run. The name has to be built before the countdown
// and the count are asked for, as both are looked up by it.
void ShopChestItem::OnAlive() {
    isFreeReward = false;
    // These two kinds are advert items from the start; clearing the flag also takes the extra free
    // use out of the sum in Refresh.
    if (chestType == ChestTyep::Diamond || chestType == ChestTyep::Debris) isFirstFree = false;
    chestName = "EarnDiamond_" + EnumName(chestType);
    countdowntimer = ReadyCountDown(chestName, RuleOf(chestType).cooldown);
    if (isFirstFree && TodayCount() <= 0) {
        isFreeReward = true;
        ShowObj(ChestObjType::freeObj);
    } else {
        ShowObj(countdowntimer && countdowntimer->IsTimeUp() ? ChestObjType::videoObj : ChestObjType::maskObj);
    }
}

int ShopChestItem::TodayCount() const {
    return CountToday(chestName);
}

// Also true for an item without a free opening, so true means that no free one is waiting, not
// that something was opened.
bool ShopChestItem::GetTodyIsOpen() const {
    return !isFirstFree || TodayCount() > 0;
}

std::string ShopChestItem::GetNextDayTime() const {
    return TimeToMidnight();
}

// The mask lies over the video button: in the masked state both are shown, and the free state
// hides both.
void ShopChestItem::ShowObj(ChestObjType type) {
    ShowIf(msakObj, type == ChestObjType::maskObj);
    ShowIf(videoBtn, type != ChestObjType::freeObj);
    ShowIf(freeBtn, type == ChestObjType::freeObj);
}

void ShopChestItem::OnFrame() {
    // Behind the locked shop's cover nothing may look ready to take.
    ShowIf(freeDot, RecordManager::GetBoolRecord("Shop", "UnLock", false));
    // Returning here also stops the interval from growing, so the once-a-second rhythm starts with
    // the first known day.
    if (!TimeKnown()) return ShowObj(ChestObjType::maskObj);
    intervalTime += Time::Delta();
    if (intervalTime < 1) return;
    // Subtracting keeps the remainder, so 1.02 leaves 0.02 and the rhythm does not drift. After a
    // long frame of 3.5 seconds the surplus is worked off by a refresh on each of the next frames.
    intervalTime -= 1;
    Refresh();
}

void ShopChestItem::Refresh() {
    countdowntimer = CountDownTimerManager::Instance().GetCountDownTimer(chestName);
    const int limit = RuleOf(chestType).advertsADay;
    const int count = TodayCount();
    // The free opening comes ahead of limit and countdown: with no use today neither is looked at,
    // and the hidden count is preset to the full limit.
    if (isFirstFree && count <= 0) {
        isFreeReward = true;
        ShowObj(ChestObjType::freeObj);
        numText->Owner().SetActive(false);
        numText->SetText(fmt::format("剩余次数：{0}/{0}", limit));
        return;
    }
    isFreeReward = false;
    numText->Owner().SetActive(true);
    // The free opening is in the count but not among the adverts.
    const int left = limit - count + (isFirstFree ? 1 : 0);
    // For Chest1 with its free opening and three adverts used, the count is 4 and 10 - 4 + 1 = 7
    // are left; it runs out at a count of 11. For Diamond nothing is added, so five uses are the
    // end.
    num = left;
    // A used-up day shows the time to midnight, even when the cooldown is over, because waiting
    // for the cooldown would not help.
    if (left <= 0) {
        numText->SetText(fmt::format("剩余次数：0/{}", limit));
        ShowObj(ChestObjType::maskObj);
        countDownTimeText->SetText(GetNextDayTime());
        return;
    }
    numText->SetText(fmt::format("剩余次数：{}/{}", left, limit));
    // Uses are left from here on, so the countdown alone decides; a missing one counts as not
    // ready and leaves the old time text.
    if (countdowntimer && countdowntimer->IsTimeUp()) return ShowObj(ChestObjType::videoObj);
    ShowObj(ChestObjType::maskObj);
    if (countdowntimer) countDownTimeText->SetText(countdowntimer->GetCurrentTimeMS());
}

void ShopChestItem::OnClickOpenFreeChest() {
    // Counting first lets the Refresh at the end see a use for today and drop the free state.
    RecordManager::AddToCount(kRecord, TodayKey(chestName));
    if (chestType == ChestTyep::Chest2)
        RewardManager::Get().Chest2Reward();
    else
        RewardManager::Get().Chest1Reward();
    AliyunLog::Instance().Shoplog(EShopstate::free, EnumName(chestType));
    // The free button goes at once, not at the next second.
    Refresh();
}

void ShopChestItem::OnClickOpenVideoChest() {
    // Stored before the advert is requested, so the name is in place whenever the video finishes.
    GameData::Instance().ADChestName = chestName;
    ADType type = ADType::ADChest1;
    if (chestType == ChestTyep::Chest2) type = ADType::ADChest2;
    if (chestType == ChestTyep::Diamond) type = ADType::ADDiamond;
    if (chestType == ChestTyep::Debris) type = ADType::ADDebris;
    ADManager::Get().ShowRewardVideoAD(type);
    // Before the day is known OnFrame keeps the item masked, and a refresh here would draw over
    // that with a count from a stale day.
    if (TimeKnown()) Refresh();
}

void ShopChest3Item::Describe(Description<ShopChest3Item>& d) {
    d.Optional("videoBtn", &ShopChest3Item::videoBtn);
    d.Optional("VideoBoxAddSpeedBtn", &ShopChest3Item::VideoBoxAddSpeedBtn);
    d.Optional("diamondBtn", &ShopChest3Item::diamondBtn);
    d.Optional("freeBtn", &ShopChest3Item::freeBtn);
    d.Field("nextVideoText", &ShopChest3Item::nextVideoText);
    d.Handler("OnClickFreeBtn", &ShopChest3Item::OnClickFreeBtn);
    d.Handler("OnClickOpenVideoAddSpeed", &ShopChest3Item::OnClickOpenVideoAddSpeed);
    d.Handler("OnClickOpenChestByVideo", &ShopChest3Item::OnClickOpenChestByVideo);
    d.Handler("OnClickOpenChestByDiamond", &ShopChest3Item::OnClickOpenChestByDiamond);
}

void ShopChest3Item::OnAlive() {
    chestType = ChestTyep::Chest3;
    chestName = "EarnDiamond_Chest3";
    isFreeReward = false;
    InitChest3();
}

// Puts the chest into a neutral state with the diamond button as the one way in. OnFrame replaces
// it as soon as the day is known; the free click comes back here as well.
void ShopChest3Item::InitChest3() {
    countdowntimer = ReadyCountDown(chestName, kCooldown);
    // Before the time service answers, neither the countdown nor today's count can be trusted: no advert yet.
    isFreeReward = false;
    ShowIf(videoBtn, false);
    ShowIf(diamondBtn, true);
    nextVideoText->SetText(GetNextDayTime() + "后免费");
}

// An empty result means the count is unknown, which is not the same as zero: OnFrame then offers
// no advert.
std::optional<int> ShopChest3Item::OpensToday() const {
    if (const LevelSceneBtn* buttons = LevelSceneBtn::Instance()) return buttons->GeChest3tTodyOpenNum();
    return std::nullopt;
}

bool ShopChest3Item::GetCanOpenVideo() const {
    return countdowntimer && countdowntimer->IsTimeUp();
}

std::string ShopChest3Item::GetNextDayTime() const {
    return TimeToMidnight();
}

void ShopChest3Item::OnFrame() {
    if (!TimeKnown()) return;
    countdowntimer = CountDownTimerManager::Instance().GetCountDownTimer(chestName);
    const std::optional<int> opens = OpensToday();
    isFreeReward = false;
    ShowIf(freeBtn, false);
    // Four opens a day are allowed, so at 3 opens the video is still offered and at 4 the last
    // branch takes over.
    if (opens && countdowntimer && countdowntimer->IsTimeUp() && *opens <= kMysteryOpensADay - 1) {
        ShowIf(videoBtn, true);
        ShowIf(diamondBtn, false);
        ShowIf(VideoBoxAddSpeedBtn, false);
        nextVideoText->Owner().SetActive(false);
    } else if (opens && countdowntimer && *opens < kMysteryOpensADay) {
        // Opens remain but the countdown is still running, so the speed-up advert takes the video
        // button's place and the text shows the countdown's own time.
        ShowIf(videoBtn, false);
        ShowIf(VideoBoxAddSpeedBtn, true);
        nextVideoText->Owner().SetActive(true);
        nextVideoText->SetText(countdowntimer->GetCurrentTimeHMS() + "后免费");
    } else {
        // Reached when the day's opens are used up, and also when the count or the countdown is
        // missing; diamonds work without either.
        ShowIf(videoBtn, false);
        ShowIf(VideoBoxAddSpeedBtn, false);
        ShowIf(diamondBtn, true);
        nextVideoText->Owner().SetActive(true);
        nextVideoText->SetText(GetNextDayTime() + "后免费");
    }
}

void ShopChest3Item::OnClickOpenChestByVideo() {
    GameData::Instance().ADChestName = chestName;
    ADManager::Get().ShowRewardVideoAD(ADType::ADChest3);
}

void ShopChest3Item::OnClickOpenVideoAddSpeed() {
    ADManager::Get().ShowRewardVideoAD(ADType::ADChest3AddSpeed);
}

void ShopChest3Item::OnClickOpenChestByDiamond() {
    UserData& user = UserData::Instance();
    // Leaves before anything is changed: a short purse costs nothing, restarts no countdown and
    // opens no chest.
    if (user.GetDiamond() < kPrice) return ShowLobbyTip("钻石不足");
    user.DelDiamond(kPrice, ConsumeWay::ADChest3);
    if (countdowntimer) countdowntimer->RestarCurrentTime(true);
    RewardManager::Get().Chest3Reward();
    // Runs after both the price and the reward, so the lobby's figures take in the two together.
    RefreshPurse();
    AliyunLog::Instance().Shoplog(EShopstate::gem, "Chest3");
}

void ShopChest3Item::OnClickFreeBtn() {
    // The free chest is recorded as taken before it is opened and paid.
    RecordManager::SaveRecord(kRecord, "GetFreeChest3", true);
    TreasureChestWindow::OpenAndPay(ChestTyep::Chest3);
    InitChest3();
    if (LevelSceneGuid* guide = LevelSceneGuid::Instance()) guide->OnClickBtn();
    AliyunLog::Instance().Shoplog(EShopstate::free, "Chest3");
}

void ShopGoldItem::Describe(Description<ShopGoldItem>& d) {
    d.Field("itemType", &ShopGoldItem::itemType);
    d.Field("goldText", &ShopGoldItem::goldText);
    d.Field("diamondText", &ShopGoldItem::diamondText);
    d.Optional("countDownTimeText", &ShopGoldItem::countDownTimeText);
    d.Optional("maskObj", &ShopGoldItem::maskObj);
    d.Optional("numText", &ShopGoldItem::numText);
    d.Handler("OnClickBuyGold", &ShopGoldItem::OnClickBuyGold);
}

// Runs when the item comes alive and again through Shop::UpShop, so it has to stay repeatable: a
// countdown that already exists is reused, not restarted.
void ShopGoldItem::Init() {
    chestName = "ShopGoldItem" + EnumName(itemType);
    goldText->SetText(NumberHelper::DoubleToStringScientific(GetGold()));
    diamondText->SetText(itemType == GoldItemType::Gold1 ? "免费" : std::to_string(GetDiamond()));
    // Gold1 is the advert pack; the diamond packs have no countdown and are done here.
    if (itemType != GoldItemType::Gold1) return;
    countdowntimer = ReadyCountDown(chestName, kGoldCooldown);
    ShowIf(maskObj, !countdowntimer || !countdowntimer->IsTimeUp());
}

// A pack is worth a number of hours of offline income. At 50 coins a minute Gold2 gives 4 * 60 *
// 50 = 12000 and Gold3 gives 30000. Since the income is read at the call, text and payment can
// differ if it changes between Init and the click.
double ShopGoldItem::GetGold() const {
    int hours = 2;
    if (itemType == GoldItemType::Gold1 || itemType == GoldItemType::Gold2) hours = 4;
    if (itemType == GoldItemType::Gold3) hours = 10;
    return hours * 60 * UserData::Instance().GetOfflineMinutesCoin();
}

int ShopGoldItem::GetDiamond() const {
    if (itemType == GoldItemType::Gold2) return 60;
    return itemType == GoldItemType::Gold3 ? 100 : 0;
}

void ShopGoldItem::AddTodyIsOpen() {
    RecordManager::AddToCount(kRecord, TodayKey(chestName));
}

std::string ShopGoldItem::GetNextDayTime() const {
    return TimeToMidnight();
}

void ShopGoldItem::OnFrame() {
    if (!TimeKnown()) return ShowIf(maskObj, true);
    if (itemType != GoldItemType::Gold1) return;
    countdowntimer = CountDownTimerManager::Instance().GetCountDownTimer(chestName);
    // Two adverts a day: after one use 1 is left and the cooldown decides, after two the mask
    // stays until midnight.
    const int left = kGoldAdvertsADay - CountToday(chestName);
    num = left;
    if (left <= 0) {
        if (numText) numText->SetText(fmt::format("剩余次数：0/{}", kGoldAdvertsADay));
        ShowIf(maskObj, true);
        if (countDownTimeText) countDownTimeText->SetText(GetNextDayTime());
        return;
    }
    if (numText) numText->SetText(fmt::format("剩余次数：{}/{}", left, kGoldAdvertsADay));
    // No countdown counts as not ready, so the mask stays on and the time text is left alone.
    const bool ready = countdowntimer && countdowntimer->IsTimeUp();
    ShowIf(maskObj, !ready);
    if (!ready && countdowntimer && countDownTimeText) countDownTimeText->SetText(countdowntimer->GetCurrentTimeMS());
}

void ShopGoldItem::OnClickBuyGold() {
    // The advert pack leaves before the purchase below, where its price of 0 would pass the
    // diamond check.
    if (itemType == GoldItemType::Gold1) {
        GameData::Instance().ADChestName = chestName;
        ADManager::Get().ShowRewardVideoAD(ADType::ADBuyGold);
        return;
    }
    UserData& user = UserData::Instance();
    const int price = GetDiamond();
    if (user.GetDiamond() < price) return ShowLobbyTip("钻石不足");
    LevelSceneFX::FlyGold(GetGold(), OutputWay::ShopCoin);
    user.DelDiamond(price, ConsumeWay::ShopCoin);
    AliyunLog::Instance().Shoplog(EShopstate::gem, EnumName(itemType));
}

void Shop::Describe(Description<Shop>& d) {
    d.Field("shopGoldItemList", &Shop::shopGoldItemList);
    d.Field("shopContent", &Shop::shopContent);
    d.Field("redObj", &Shop::redObj);
    d.Field("shopChestItem1", &Shop::shopChestItem1);
    d.Field("shopChestItem2", &Shop::shopChestItem2);
    d.Field("shopChest3Item", &Shop::shopChest3Item);
    d.Field("lockObj", &Shop::lockObj);
    d.Field("lockText", &Shop::lockText);
}

void Shop::OnAlive() {
    s_instance = this;
    const int level = DataGameData::Get(GameDataType::UnLockShop).Int();
    // The lock text is built from the table row of the unlocking level, so it follows the data
    // without a change here.
    const auto row = DataConfigLevelG::Row(level);
    lockText->SetText(row[ConfigLevelGType::Rank].Text() + row[ConfigLevelGType::RealLevel].Text() + "解锁");
    LevelScene::s_refreshShop.Add(this, [this] { UpShop(); });
}

void Shop::OnFrame() {
    const bool unlocked = RecordManager::GetBoolRecord("Shop", "UnLock", false);
    ShowIf(lockObj, !unlocked);
    bool free = false;
    if (unlocked)
        for (const bool item :
             {shopChestItem1 && shopChestItem1->isFreeReward, shopChestItem2 && shopChestItem2->isFreeReward,
              shopChest3Item && shopChest3Item->isFreeReward})
            free = free || item;
    // On a locked page the flags are not even read, so the dot stays off whatever the chests hold.
    ShowIf(redObj, free);
}

void Shop::UpShop() {
    // The list comes from the scene description and may have empty slots, which are skipped.
    for (const Ref<ShopGoldItem>& item : shopGoldItemList)
        if (item) item->Init();
}

void Shop::MoveScrollRect(float /*moveY*/) {
    shopContent->Owner().SetLocalPosition({shopContent->Owner().LocalPosition().x, 260, 0});
}

} // namespace game
