/*
 * Runs the daily rotation of four activity matches and pays their prizes. The first opening of the
 * list on a day moves the rotation on; each opening then builds one card per activity, and a card
 * rolls its prizes once a day and stores them. A click on a card spends a try and starts the
 * match, and the win window reads the stored prizes back and credits them. The steps meet in two
 * records: "Activity" keeps the rotation, unlocks and prizes, and one named with the day keeps the
 * tries and the flags for what is already done today.
 */
#include "economy/ActivityWindow.h"

#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/profile/EquipData.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "economy/EconomyRules.h"
#include "economy/EconomyUi.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/scene/Description.h"
#include "lobby/GameEntry.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* kRecord = "Activity";

struct ActivityLook {
    const char* title;
    const char* text;
    const char* picture;
};
// Indexed by activity number. Inside ActivityWindow's methods the name kActivities means that
// class's count of 4 instead of this table, so the two must stay the same length: a card whose
// index has no entry here makes at() throw.
constexpr std::array kActivities{
    ActivityLook{"魔法世界", "少女魔法闪耀！咦，说好的少女呢？", "UI/ActivityWindow/hd_panle_1"},
    ActivityLook{"暴走行动", "一道惊雷闪过，大哥和小弟都打了鸡血！", "UI/ActivityWindow/hd_panle_2"},
    ActivityLook{"神兽养殖", "意外闯入一个山谷，发现全是神兽，这是什么地方？", "UI/ActivityWindow/hd_panle_3"},
    ActivityLook{"老当益壮", "当你老了，头发白了，还能不能骑上马大干一场！", "UI/ActivityWindow/hd_panle_4"}};

// The name changes with the day, so tries and once-a-day flags saved under it stop applying as
// soon as GetDay returns another day.
std::string Today() {
    return kRecord + UserData::Instance().GetDay();
}

int UnlockLevel(int index) {
    return GameData::Instance().GetUnlockLevel(index);
}

// Serves as the upper end of the weighted draws below, which Random::Range leaves out: weights
// "50|30|20" give draws of 1 to 99.
int Sum(const std::vector<Cell>& parts) {
    int sum = 0;
    for (const Cell& part : parts) sum += part.Int();
    return sum;
}

std::string Key(const char* stem, int index) {
    return fmt::format("{}{}", stem, index);
}

} // namespace

// At a level that opens all four, the days run 0, 1, 2, 3, 0. If activity 2 is still locked, the
// day after 1 goes back to 0 and does not skip ahead to 3. The test for the last activity comes
// first, so the unlock level is not asked for an activity 4.
int NextActivity(int current, int level) {
    if (current == -1 || current > 2) return 0;
    const int next = current + 1;
    return level < GameData::Instance().GetUnlockLevel(next) ? 0 : next;
}

// The test for "0" is needed because a draw of 0 would otherwise pass the comparison. The
// percentage itself still wins: "30" pays on draws 0 to 30, and 31 does not.
bool PrizeWon(const std::string& percentage, int draw) {
    return percentage != "0" && std::stoi(percentage) >= draw;
}

int ActivityQuality(const std::string& weights, int r) {
    return QualityOfDraw(weights, r);
}

// With "10|20|30|20|20" and r = 25 the running sums are 10 and 30; 30 is the first to reach 25, at
// k = 1, so the hero is 6. An r above the whole sum falls through to the last hero, 9 for five
// weights.
int ActivityHero(const std::string& weights, int r) {
    int sum = 0;
    const auto parts = Cell(weights, {}).Pieces('|');
    for (std::size_t k = 0; k < parts.size(); ++k) {
        sum += parts[k].Int();
        if (sum >= r) return 5 + static_cast<int>(k);
    }
    return 5 + static_cast<int>(parts.size()) - 1;
}

void ActivityRewardObj::Describe(Description<ActivityRewardObj>& d) {
    d.Field("dimaondObj", &ActivityRewardObj::dimaondObj);
    d.Optional("dimaondImg", &ActivityRewardObj::dimaondImg);
    d.Field("dimaondNumText", &ActivityRewardObj::dimaondNumText);
    d.Field("equipObj", &ActivityRewardObj::equipObj);
    d.Field("equipImg", &ActivityRewardObj::equipImg);
    d.Optional("equipNumText", &ActivityRewardObj::equipNumText);
    d.Field("heroObj", &ActivityRewardObj::heroObj);
    d.Field("heroImg", &ActivityRewardObj::heroImg);
    d.Field("heroNumText", &ActivityRewardObj::heroNumText);
}

// Hides all three layouts before showing one, so a reused object keeps nothing of its last prize.
// A type other than 0, 1 or 2 leaves it blank.
void ActivityRewardObj::InitReward(int type, int id, int num) {
    dimaondObj->SetActive(false);
    equipObj->Owner().SetActive(false);
    heroObj->SetActive(false);
    if (type == 0) InitDiamond(num);
    if (type == 1) InitEquip(id);
    if (type == 2) InitHero(id, num);
}

void ActivityRewardObj::InitDiamond(int num) {
    dimaondObj->SetActive(true);
    dimaondNumText->SetText(std::to_string(num));
}

// The row supplies two pictures: the icon goes on equipImg, and the quality picks the frame on
// equipObj, which is itself an image and is therefore switched through its owner.
void ActivityRewardObj::InitEquip(int id) {
    equipObj->Owner().SetActive(true);
    const auto row = DataConfigEquip::Row(id);
    equipImg->LoadPicture("Equip/" + row[ConfigEquipType::IconID].Text());
    equipObj->LoadPicture("LevelScene/equip_quality_" + row[ConfigEquipType::Quality].Text());
}

void ActivityRewardObj::InitHero(int id, int num) {
    heroObj->SetActive(true);
    heroImg->LoadPicture(GameEntry::DebrisIconPath(static_cast<CharacterProfession>(id)));
    heroNumText->SetText(fmt::format("x{}", num));
}

void ActivityObj::Describe(Description<ActivityObj>& d) {
    d.Field("titleText", &ActivityObj::titleText);
    d.Field("infoText", &ActivityObj::infoText);
    d.Field("bgImg", &ActivityObj::bgImg);
    d.Field("rewardParent", &ActivityObj::rewardParent);
    d.Optional("rewardObj", &ActivityObj::rewardObj);
    d.Field("lockObj", &ActivityObj::lockObj);
    d.Field("lockText", &ActivityObj::lockText);
    d.Field("playObj", &ActivityObj::playObj);
    d.Optional("playText", &ActivityObj::playText);
    d.Field("noActiveteObj", &ActivityObj::noActiveteObj);
    d.Field("nowActivate", &ActivityObj::nowActivate);
    d.Field("noActivate", &ActivityObj::noActivate);
    d.Field("battleNumText", &ActivityObj::battleNumText);
    d.Handler("OnClickPlayActivity", &ActivityObj::OnClickPlayActivity);
}

// Draws one card and, on its first build of the day, rolls its prizes. The card ends up locked,
// today's, or unlocked but waiting for its turn. isActivate is tested before isNextDayOpen,
// because both are true for activity 0 when activity 1 is still locked; the card then shows as
// today's.
void ActivityObj::InitActivityObj(int activity, bool isActivate, bool isNextDayOpen) {
    index = activity;
    nowActivate->SetActive(false);
    noActivate->SetActive(false);
    noActiveteObj->SetActive(false);
    const ActivityLook& look = kActivities.at(static_cast<std::size_t>(index));
    titleText->SetText(look.title);
    infoText->SetText(look.text);
    bgImg->LoadPicture(look.picture);
    rewardParent->DestroyChildren();

    const int level = UserData::Instance().GetLevel();
    const std::string unlockKey = Key("UnLock_", index);
    // The unlock is saved once reached and read back from the record from then on, so a later drop
    // in level does not lock the activity again.
    if (level >= UnlockLevel(index) && !RecordManager::GetBoolRecord(kRecord, unlockKey, false))
        RecordManager::SaveRecord(kRecord, unlockKey, true);
    const bool unlocked = RecordManager::GetBoolRecord(kRecord, unlockKey, false);
    // The plain "not open" text is set first for each case; just the card whose turn comes
    // tomorrow replaces it below.
    Text* notice = noActivate->GetInChildren<Text>(true);
    if (notice) notice->SetText("(未开放)");
    if (!unlocked) {
        noActivate->SetActive(true);
    } else if (isActivate) {
        nowActivate->SetActive(true);
    } else {
        noActivate->SetActive(true);
        noActiveteObj->SetActive(true);
        if (isNextDayOpen && notice) notice->SetText("(明日开放)");
    }
    playObj->SetActive(unlocked);
    lockObj->SetActive(!unlocked);
    if (!unlocked) {
        const auto row = DataConfigLevelG::Row(UnlockLevel(index));
        lockText->SetText(row[ConfigLevelGType::Rank].Text() + row[ConfigLevelGType::RealLevel].Text() + "解锁");
    }
    const std::string today = Today();
    const int used = RecordManager::GetCount(today, Key("BattleNum_", index));
    // Shows the tries left, not those used: after one match the text reads 2/3.
    battleNumText->SetText(fmt::format("挑战({}/3)", ActivityWindow::kTriesADay - used));

    // Later builds on the same day skip the roll, so reopening the window cannot change the
    // prizes. The results go to the undated record, where the win window finds them without the
    // day, and the next day's roll overwrites them.
    if (!RecordManager::GetBoolRecord(today, Key("Getreward_", index), false)) {
        const auto row = DataActivity::Row(index);
        const auto gem = row[ActivityType::Gem].Pieces('|');
        // The upper end is left out, so "10|21" gives 10 to 20 diamonds. An amount, an equipment
        // row and a hero are stored whether or not their chances succeed; the isReward_ flags set
        // below decide which of them are shown and paid.
        RecordManager::SaveRecord(kRecord, Key("Reward_1_", index), Random::Range(gem.at(0).Int(), gem.at(1).Int()));
        RecordManager::SaveRecord(kRecord, Key("Reward_2_", index), GetEquipID(index));
        RecordManager::SaveRecord(kRecord, Key("Reward_3_", index), GetHeroID(index));
        RecordManager::SaveRecord(today, Key("Getreward_", index), true);
        const auto chances = row[ActivityType::Probability].Pieces('|');
        // Each prize has its own draw, so a day can bring none, some or all three.
        for (int prize = 1; prize <= 3; ++prize)
            RecordManager::SaveRecord(
                kRecord, fmt::format("isReward_{}_{}", prize, index),
                PrizeWon(chances.at(static_cast<std::size_t>(prize - 1)).Text(), Random::Range(0, 100)));
    }
    const auto won = [this](int prize) {
        return RecordManager::GetBoolRecord(kRecord, fmt::format("isReward_{}_{}", prize, index), false);
    };
    const auto value = [this](int prize) {
        return RecordManager::GetIntRecord(kRecord, fmt::format("Reward_{}_{}", prize, index), 1);
    };
    const auto add = [this](int type, int id, int num) {
        Instantiate(rewardObj, rewardParent.Get()).Require<ActivityRewardObj>().InitReward(type, id, num);
    };
    if (won(1)) add(0, 0, value(1));
    if (won(2)) add(1, value(2), 1);
    if (won(3)) add(2, value(3), 1);
}

// Draws the slot evenly from 1 to 5, then the quality by the table's weights, and looks up a
// matching equipment row. The result varies from call to call, which is why the caller stores it.
int ActivityObj::GetEquipID(int activity) const {
    const int slot = Random::Range(1, 6);
    const std::string weights = DataActivity::Row(activity)[ActivityType::Equip].Text();
    const int quality = ActivityQuality(weights, Random::Range(1, Sum(Cell(weights, {}).Pieces('|'))));
    return FindEquip(slot, quality);
}

int ActivityObj::GetHeroID(int activity) const {
    const std::string weights = DataActivity::Row(activity)[ActivityType::Hero].Text();
    return ActivityHero(weights, Random::Range(1, Sum(Cell(weights, {}).Pieces('|'))));
}

void ActivityObj::OnClickPlayActivity() {
    // The window may have stayed open while the game was away and the time is asked again.
    if (!GameData::Instance().initGameTime) return;
    const std::string today = Today();
    const std::string key = Key("BattleNum_", index);
    const int used = RecordManager::GetCount(today, key);
    if (used >= ActivityWindow::kTriesADay) return UIManager::OpenTip("今日挑战次数已用完");
    // The try is spent before the scene changes, so leaving the match early does not give it back.
    RecordManager::SaveRecord(today, key, used + 1);
    // Relies on the four activity game types following each other in order: index 2 becomes
    // Activity0 + 2. The win window counts its OutputWay the same way.
    GameData::Instance().gameType = static_cast<GameType>(static_cast<int>(GameType::Activity0) + index);
    GameEntry::ChangeScene("GameScene");
}

void ActivityWindow::Describe(Description<ActivityWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Optional("activityTransform", &ActivityWindow::activityTransform);
    d.Field("activityObjParent", &ActivityWindow::activityObjParent);
    d.Optional("activityObj", &ActivityWindow::activityObj);
}

void ActivityWindow::OnOpen() {
    s_instance = this;
    InitUIScale();
    activityObjParent->DestroyChildren();
    const int level = UserData::Instance().GetLevel();
    // -1 means that no activity has run yet; NextActivity turns it into 0.
    int current = RecordManager::GetIntRecord(kRecord, "NowActivity", -1, {.least = -1, .most = kActivities - 1});
    const std::string today = Today();
    // The rotation moves once on a day when the window is opened; days without an opening do not
    // advance it. This must come before the cards are built, since they read the tries reset here
    // and need to know which activity is current.
    if (!RecordManager::GetBoolRecord(today, "GetActivity", false)) {
        current = NextActivity(current, level);
        RecordManager::SaveRecord(kRecord, "NowActivity", current);
        RecordManager::SaveRecord(today, "GetActivity", true);
        for (int i = 0; i < kActivities; ++i) RecordManager::SaveRecord(today, Key("BattleNum_", i), 0);
    }
    // Tomorrow's activity by the same rule as NextActivity: after 3, or when the following one is
    // locked, it is 0.
    int next = 0;
    if (current <= 2) next = level < UnlockLevel(current + 1) ? 0 : current + 1;
    for (int i = 0; i < kActivities; ++i)
        Instantiate(activityObj, activityObjParent.Get())
            .Require<ActivityObj>()
            .InitActivityObj(i, i == current, i == next);
}

// Sets the top margin both ways, so a panel that had the 60 of a full window goes back to 0 in a
// normal one. The panel is optional, and without it nothing changes.
void ActivityWindow::InitUIScale() {
    if (Box* panel = activityTransform.Get()) {
        Insets margin = panel->Margin();
        margin.top = GameEntry::GetFullWindow() ? 60 : 0;
        panel->SetMargin(margin);
    }
}

void ActivityWinWindow::Describe(Description<ActivityWinWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("rewardParent", &ActivityWinWindow::rewardParent);
    d.Optional("rewardObj", &ActivityWinWindow::rewardObj);
    d.Handler("OnClickOk", &ActivityWinWindow::OnClickOk);
}

// Shows the stored prizes one after another and credits each in the same step. The credit does not
// wait for the animation, so leaving the window early loses nothing.
void ActivityWinWindow::InitWindow(int index) {
    AudioPlayManager::PlaySFX2D("GameWin");
    rewardParent->DestroyChildren();
    const auto won = [index](int prize) {
        return RecordManager::GetBoolRecord(kRecord, fmt::format("isReward_{}_{}", prize, index), false);
    };
    const auto value = [index](int prize) {
        return RecordManager::GetIntRecord(kRecord, fmt::format("Reward_{}_{}", prize, index), 1);
    };
    const auto way = static_cast<OutputWay>(static_cast<int>(OutputWay::Activity0) + index);
    float delay = 0;
    const auto show = [this, &delay](int type, int id, int num) {
        Object& prize = Instantiate(rewardObj, rewardParent.Get());
        prize.Require<ActivityRewardObj>().InitReward(type, id, num);
        // Starts at no size, which keeps a prize invisible until its delay has passed.
        prize.SetLocalScale(0);
        // The diamonds, always first, sound as they appear; the others once they have grown.
        Tween& grow = Tweens::Scale(prize, 1.2f, 0.2f).SetDelay(delay);
        if (type == 0)
            AudioPlayManager::PlaySFX2D("ui_card_fly");
        else
            grow.OnComplete([] { AudioPlayManager::PlaySFX2D("ui_card_fly"); });
        Tweens::Scale(prize, 0.7f, 0.12f).SetDelay(delay + 0.2f);
        Tweens::Scale(prize, 1, 0.1f).SetDelay(delay + 0.32f);
        // One prize takes 0.2 + 0.12 + 0.1 = 0.42 seconds to grow, shrink and settle, so three
        // prizes start at 0, 0.42 and 0.84. A prize that was not won calls nothing and leaves no
        // gap.
        delay += 0.42f;
    };
    if (won(1)) {
        show(0, 0, value(1));
        UserData::Instance().AddDiamond(value(1), way);
    }
    if (won(2)) {
        show(1, value(2), 1);
        EquipData::Instance().AddEquip(value(2), 1, way);
    }
    if (won(3)) {
        show(2, value(3), 1);
        UserData::Instance().AddHeroDebris(static_cast<CharacterProfession>(value(3)), 1, way);
    }
}

void ActivityWinWindow::OnClickOk() {
    GameEntry::ChangeScene("LevelScene");
}

} // namespace game
