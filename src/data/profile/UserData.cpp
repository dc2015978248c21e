/*
 * Reads and changes the player's gold, diamonds, stamina, name, switches and stars under fixed
 * record keys. An Add or Del method of a currency saves the new balance through the setter, then
 * reads it back for the announcement, so signals and analytics follow the save. A gain can also be
 * split: a Store method saves at once and the matching Announce method reports later. Gold owed
 * for a match waits under its own key until `PayMatchGold` settles it. Name length and star range
 * are enforced on reading, not on saving.
 */
#include "data/profile/UserData.h"

#include "core/NumberText.h"
#include "data/profile/ProfileEvents.h"
#include "data/profile/ProfileRecords.h"
#include "data/tables/Tables.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace profile;
using namespace RecordManager;

namespace {

/// A currency as the lobby and analytics know it.
struct Currency {
    const char* label;
    const char* flowType;
    Signal<>& changed;
};

constexpr Currency kGold{"金币", "1", ProfileEvents::coinChanged};
constexpr Currency kDiamonds{"钻石", "2", ProfileEvents::diamondChanged};

// Expects the gain to be saved already: `changed` carries no value, so a listener has to read the
// balance itself.
void AnnounceGain(const Currency& currency, double amount, double balance, OutputWay way) {
    currency.changed();
    ProfileEvents::obtainMoney(way, Saturate(amount), currency.label);
    ProfileEvents::moneyFlowEvent(currency.flowType, DoubleText(balance), DoubleText(amount), "1");
}

void AnnounceSpending(const Currency& currency, double amount, double balance, ConsumeWay way) {
    currency.changed();
    ProfileEvents::costMoney(way, Saturate(amount), currency.label);
    ProfileEvents::moneyFlowEvent(currency.flowType, DoubleText(balance), DoubleText(amount), "2");
}

/// Also drops the wide blank that Chinese input methods type.
std::string TrimName(std::string_view name) {
    constexpr std::u32string_view kBlanks = U" \t\n\v\f\r\u00a0\u3000";
    std::u32string letters = DecodeUtf8(name);
    // For a name of blanks only, the search gives npos and npos + 1 wraps to 0, so the whole text
    // is erased. The next search then finds nothing in the empty text and erases nothing more.
    letters.erase(letters.find_last_not_of(kBlanks) + 1);
    letters.erase(0, letters.find_first_not_of(kBlanks));
    return EncodeUtf8(letters);
}

constexpr const char* kOwedMatchGold = "MatchGoldOwed";
constexpr IntRange kNotNegative{.least = 0, .nearest = true};

/// A balance of gold under `key` of the user record; 0 when absent or damaged.
double ReadGold(const std::string& key) {
    const auto stored = FindRecord(kUserRecord, key);
    if (!stored) return 0;
    const auto gold = TryParse<double>(*stored);
    // The gold is written as a number, so anything else is damage; its copy is kept before a save replaces it.
    if (!gold || !std::isfinite(*gold)) {
        KeepUnreadable(kUserRecord, key);
        return 0;
    }
    return std::max(0.0, *gold);
}

} // namespace

double UserData::GetCoin() const {
    return ReadGold(EnumName(UserDataKey::Coin));
}

void UserData::SetCoin(double num) {
    SaveRecord(kUserRecord, EnumName(UserDataKey::Coin), num);
}

// The gain must be stored before `GetCoin` is read: from 100, a gain of 20 announces the amount 20
// and the balance 120.
void UserData::AddCoin(double num, OutputWay way) {
    StoreCoinGain(num);
    AnnounceGain(kGold, num, GetCoin(), way);
}

// From 30, a cost of 50 stores max(0, -20) = 0, so whether the player can pay is for the caller to
// check.
void UserData::DelCoin(double num, ConsumeWay way) {
    SetCoin(std::max(0.0, GetCoin() - num));
    AnnounceSpending(kGold, num, GetCoin(), way);
}

int UserData::GetDiamond() const {
    // Balances never go below zero, so a negative one is damage.
    return GetIntRecord(kUserRecord, EnumName(UserDataKey::Diamond), 0, kNotNegative);
}

void UserData::SetDiamond(int num) {
    SetUserValue(EnumName(UserDataKey::Diamond), num);
}

void UserData::AddDiamond(int num, OutputWay way) {
    StoreDiamondGain(num);
    AnnounceGain(kDiamonds, num, GetDiamond(), way);
}

void UserData::DelDiamond(int num, ConsumeWay way) {
    SetDiamond(std::max(0, Difference(GetDiamond(), num)));
    AnnounceSpending(kDiamonds, num, GetDiamond(), way);
}

void UserData::StoreCoinGain(double num) {
    SetCoin(GetCoin() + num);
}

double UserData::GetOwedMatchGold() const {
    return ReadGold(kOwedMatchGold);
}

void UserData::SetOwedMatchGold(double gold) {
    SaveRecord(kUserRecord, kOwedMatchGold, gold);
}

// Without the batch, a stop between the two saves could leave the gold paid and still owed, to be
// paid again at the next start. The debt is set to 0, not reduced by `gold`, so the two sums may
// differ.
void UserData::PayMatchGold(double gold) {
    const Batch together;
    StoreCoinGain(gold);
    if (GetOwedMatchGold() != 0) SetOwedMatchGold(0);
}

double UserData::PayOwedMatchGold() {
    // Kept in a local because the payment clears the record. With 40 owed and a balance of 100,
    // the announcement says 40 and 140; a second call finds 0 and announces nothing.
    const double owed = GetOwedMatchGold();
    if (owed <= 0) return 0;
    PayMatchGold(owed);
    AnnounceCoinGain(owed, GetCoin(), OutputWay::BattleFinish);
    return owed;
}

void UserData::StoreDiamondGain(int num) {
    SetDiamond(Sum(GetDiamond(), num));
}

void UserData::AnnounceCoinGain(double num, double shownBalance, OutputWay way) {
    AnnounceGain(kGold, num, shownBalance, way);
}

void UserData::AnnounceDiamondGain(int num, int shownBalance, OutputWay way) {
    AnnounceGain(kDiamonds, num, shownBalance, way);
}

int UserData::GetCurLife() const {
    return GetIntRecord(kUserRecord, EnumName(UserDataKey::CurLife2), maxLife, kNotNegative);
}

void UserData::SetCurLife(int num) {
    SetUserValue(EnumName(UserDataKey::CurLife2), num);
}

// The cap is applied here and not in `SetCurLife`: 98 and 5 give 100.
void UserData::AddCurLife(int num) {
    SetCurLife(std::min(maxLife, Sum(GetCurLife(), num)));
}

void UserData::DelCurLife(int num) {
    SetCurLife(std::max(0, Difference(GetCurLife(), num)));
}

std::string UserData::GetUserName() const {
    std::string name = GetStringRecord(kNameRecord, "Name", "我");
    // Cut after the last allowed character: every byte but a UTF-8 continuation byte starts one.
    std::size_t characters = 0;
    // The count is compared before it grows, so the start of the ninth character meets 8 and ends
    // the name there: nine characters of three bytes each are cut at byte 24.
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && characters++ == kNameLimit) {
            name.resize(i);
            break;
        }
    return name;
}

// A name of blanks only is saved empty, and a long one is saved whole.
void UserData::SetUserName(std::string_view name) {
    SaveRecord(kNameRecord, "Name", TrimName(name));
}

bool UserData::GetIsGuid1() const {
    return GetBoolRecord(kUserRecord, "IsGuid1", false);
}

void UserData::SetGuid1() {
    SaveRecord(kUserRecord, "IsGuid1", true);
}

bool UserData::GetZhenDong() const {
    return GetBoolRecord(kGameRecord, "ZhenDong", true);
}

void UserData::SetZhenDong(bool on) {
    SaveRecord(kGameRecord, "ZhenDong", on);
}

int UserData::GetUserValue(const std::string& key, int defaultValue) const {
    return GetIntRecord(kUserRecord, key, defaultValue);
}

void UserData::SetUserValue(const std::string& key, int value) {
    SaveRecord(kUserRecord, key, value);
}

int UserData::GetSoldierLowLevel() const {
    return GetIntRecord("SoldierBox", "SoldierLowLevel", 1);
}

// The upper end is 60 levels of 5 stars plus 20 levels of 7: 300 + 140 = 440. A stored 500 reads
// as 440, a stored -3 as 0.
int UserData::GetScore() const {
    // The result window never saves more than the last level's stars.
    return GetIntRecord(kGameRecord, "GameStar", 0, {.least = 0, .most = kMaxStars, .nearest = true});
}

void UserData::SetScore(int stars) {
    SaveRecord(kGameRecord, "GameStar", stars);
}

void UserData::AddScore(int score) {
    SaveRecord(kUserRecord, "RankScore", std::max(0, Sum(GetScore(), score)));
}

Standing UserData::GetStanding() const {
    return StandingOf(GetScore());
}

std::string UserData::GetRank() const {
    return DataConfigLevelG::Row(GetLevel())[ConfigLevelGType::Rank].Text();
}

} // namespace game
