/*
 * Shows a seven-day sign-in calendar and takes the day's claim. The stored total of claimed days,
 * together with whether today is signed, picks the week, and from that a card works out its table
 * row and whether it lies in the past, is today or is still to come. Today's card also leaves its
 * reward in GameData, as the window's own buttons name no reward. A card's claim raises the total,
 * swaps the calendar for the reward popup, which credits the reward, and marks today as signed.
 */
#include "economy/SigninWindow.h"

#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "economy/EconomyRules.h"
#include "economy/EconomyUi.h"
#include "economy/RewardManager.h"
#include "economy/RewardWindows.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "lobby/GameEntry.h"
#include "services/ADManager.h"
#include "services/AndroidManager.h"

#include <fmt/format.h>

namespace game {
namespace {

// A running total over all weeks, not a position within the current one.
int ClaimedDays() {
    return RecordManager::GetCount("SigninDdy", "Day");
}

/// The day is known only once the time service has answered; before that a claim would land on a stale day.
bool DayKnown() {
    return GameData::Instance().initGameTime;
}

std::string ShardName(int hero) {
    switch (hero) {
    case 5: return "典韦碎片";
    case 6: return "吕布碎片";
    case 7: return "貂蝉碎片";
    case 8: return "赵云碎片";
    case 9: return "诸葛亮碎片";
    default: return "碎片";
    }
}

} // namespace

void SigninObj::Describe(Description<SigninObj>& d) {
    d.Field("bgImage", &SigninObj::bgImage);
    d.Field("titleText1", &SigninObj::titleText1);
    d.Optional("titleText2", &SigninObj::titleText2);
    DescribeItems(d);
    d.Field("rewardObj", &SigninObj::rewardObj);
    d.Field("rewardText", &SigninObj::rewardText);
    d.Optional("bgImg", &SigninObj::bgImg);
    d.Optional("rewardFX", &SigninObj::rewardFX);
}

void SigninObj::UpSigninObj() {
    const int claimed = ClaimedDays();
    const bool today = UserData::Instance().GetTodySignin();
    const SigninWeek week = SigninWeekOf(claimed, today);
    // Cards count from 1 and rows from the week's first, so card 1 reads firstRow itself and card
    // 7 reads firstRow + 6.
    const int row = index - 1 + week.firstRow;
    const auto cells = DataConfigSignin::Row(row);
    m_type = cells[ConfigSigninType::Type].Int();
    m_itemid = cells[ConfigSigninType::ItemID].Int();
    m_num = cells[ConfigSigninType::Num].Int();
    // Cards are redrawn on later openings too, and the reward type may have changed with the week,
    // so all three groups go off before one is turned on.
    gemObj->SetActive(false);
    heroDebris->SetActive(false);
    equipObj->SetActive(false);
    const std::string title = fmt::format("第{}天", index);
    titleText1->SetText(title);
    if (titleText2) titleText2->SetText(title);
    if (m_type == 1) InitGem(row);
    if (m_type == 2) InitHeroDebrid(row);
    if (m_type == 3) InitEquip(row);

    ShowIf(rewardFX, false);
    // Wide, as a count of days kept at the top of the int range goes past it here.
    const std::int64_t day = index + std::int64_t{7} * week.week;
    // A picture number beyond the list leaves the present background, which lets a card come with
    // fewer pictures or none.
    const auto background = [this](std::size_t which) {
        if (which < bgImg.size()) bgImage->LoadPicture(bgImg[which]);
    };
    // The total already includes today once it is signed. With 9 claimed and today open, card 3 of
    // week 1 is day 3 + 7 = 10 = 9 + 1, so it is today's; after the claim the total is 10 and the
    // same card matches directly.
    const bool isToday = today ? day == claimed : day == claimed + std::int64_t{1};
    const bool before = today ? day < claimed : day <= claimed;
    // The claimed cover lies on past days, and on today's card just when today is signed.
    rewardObj->SetActive(isToday ? today : before);
    if (isToday) {
        background(1);
        if (today) rewardText->SetText("今日已领取");
        ShowIf(rewardFX, !today);
        SigninWindow::SetRewardInfo(m_type, m_itemid, m_num);
    } else if (before) {
        rewardText->SetText("已领取");
        if (today) background(0);
    } else {
        background(0);
    }
}

void SigninObj::InitGem(int /*day*/) {
    gemObj->SetActive(true);
    infoText->SetText(fmt::format("钻石x{}", m_num));
}

void SigninObj::InitHeroDebrid(int /*day*/) {
    heroDebris->SetActive(true);
    SetDebrisIcon(static_cast<CharacterProfession>(m_itemid));
    infoText->SetText(fmt::format("{}x{}", ShardName(m_itemid), m_num));
}

void SigninObj::InitEquip(int /*day*/) {
    equipObj->SetActive(true);
    infoText->SetText(fmt::format("{}x{}", ShowEquip(m_itemid), m_num));
}

void SigninObj::OnClickReward() {
    UserData& user = UserData::Instance();
    // A tap is ignored until the day is known and once today is signed, so repeated taps cannot
    // raise the total again.
    if (!DayKnown() || user.GetTodySignin()) return;
    RecordManager::SaveRecord("SigninDdy", "Day", profile::Sum(ClaimedDays(), 1));
    CloseIfOpen(SigninWindow::Instance());
    RewardWindow::Open().InitReward(m_type, m_itemid, m_num, OutputWay::SignIn);
    user.SetTodySignin();
}

void SigninWindow::Describe(Description<SigninWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Optional("signinObj", &SigninWindow::signinObj);
    d.Field("signinObjParent", &SigninWindow::signinObjParent);
    d.Field("day7Obj", &SigninWindow::day7Obj);
    d.Field("rewardObj", &SigninWindow::rewardObj);
    d.Field("videoRewardObj", &SigninWindow::videoRewardObj);
    d.Field("qqinfoObj", &SigninWindow::qqinfoObj);
    d.Handler("OnClickReward", &SigninWindow::OnClickReward);
    d.Handler("OnClickVideoBtn", &SigninWindow::OnClickVideoBtn);
    d.Handler("OnClickCopyQQ", &SigninWindow::OnClickCopyQQ);
}

void SigninWindow::OnOpen() {
    s_instance = this;
    // The cards must exist before the loop below can fill them; the filling is repeated on each
    // opening because the day or the total may have moved.
    InitSigninObj();
    for (const Ref<SigninObj>& card : signinObjList)
        if (card) card->UpSigninObj();
    const bool today = UserData::Instance().GetTodySignin();
    rewardObj->SetActive(!today);
    videoRewardObj->SetActive(!today);
    bool hideGroup = false;
    if (Device::IsAndroid()) {
        const AndroidPlatform channel = AndroidManager::Get().platform;
        // The contact block is hidden on these three Android channels and shown on any other
        // channel or platform.
        hideGroup = channel == AndroidPlatform::TOUTIAOJUHE || channel == AndroidPlatform::HUAWEI ||
                    channel == AndroidPlatform::MI;
    }
    qqinfoObj->SetActive(!hideGroup);
}

void SigninWindow::InitSigninObj() {
    // The exchange returns the old flag, so the first call builds the cards and later calls leave
    // the list as it is.
    if (std::exchange(isInit, true)) return;
    for (int day = 1; day <= 6; ++day) {
        SigninObj& card = Instantiate(signinObj, signinObjParent.Get()).Require<SigninObj>();
        card.InitSigninObj(day);
        signinObjList.emplace_back(&card);
    }
    // The seventh card is not cloned but already sits in the scene with its own object; it joins
    // the list last, so the order follows the days.
    day7Obj->InitSigninObj(7);
    signinObjList.emplace_back(day7Obj.Get());
}

// Overwrites the one stored reward, so the last card to call it wins; UpSigninObj calls it for
// today's card alone.
void SigninWindow::SetRewardInfo(int type, int id, int num) {
    GameData& data = GameData::Instance();
    data.m_Signintype = type;
    data.m_SigninItemId = id;
    data.m_SigninNum = num;
}

void SigninWindow::OnClickReward() {
    if (DayKnown()) RewardManager::Get().ADSigninDay(1);
}

void SigninWindow::OnClickVideoBtn() {
    // The signed check comes before the advert, so nobody watches a video for a day already
    // claimed.
    if (DayKnown() && !UserData::Instance().GetTodySignin()) ADManager::Get().ShowRewardVideoAD(ADType::ADSigninDay);
}

void SigninWindow::OnClickCopyQQ() {
    AndroidManager::Get().CopyQQ();
}

} // namespace game
