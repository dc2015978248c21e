/*
 * Turns table text, player level and clock readings into draws, pay amounts, table rows and record
 * keys. The two weighted draws read lists split at '|' but treat their limits differently: the
 * hero draw needs a running total above the draw, while the quality draw accepts equality. Nothing
 * here stores state; the table, random and user services are read at the moment of the call.
 */
#include "economy/EconomyRules.h"

#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Random.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kTreasureCapSeconds = 8 * kSecondsPerHour;
constexpr int kDaySeconds = 24 * kSecondsPerHour;

} // namespace

// With "1#30|2#70", draw 29 gives hero 1 (30 > 29) and draw 30 gives hero 2 (100 > 30). The strict
// comparison keeps an entry of weight 0 from being picked for a draw of 0 or more.
int PickWeightedHero(const std::string& list, int draw) {
    int hero = static_cast<int>(CharacterProfession::DW);
    int total = 0;
    for (const Cell& entry : Cell(list, {}).Pieces('|')) {
        total += entry.Part(1).Int();
        if (total > draw) return entry.Part(0).Int();
    }
    return hero;
}

// Sums the weights first, so they may total any positive number, not just 100.
int DrawHeroShard() {
    const std::string list = DataConfigBox::Row(21)[ConfigBoxType::QualityWeight].Text();
    int sum = 0;
    for (const Cell& entry : Cell(list, {}).Pieces('|')) sum += entry.Part(1).Int();
    return PickWeightedHero(list, Random::Range(0, sum));
}

// With "70|25|5", q = 70 gives 0, 71 to 95 give 1 and 96 gives 2. The third weight is not read:
// whatever lies past the first two is quality 2. The text must hold at least two parts.
int QualityOfDraw(const std::string& weights, int q) {
    const auto parts = Cell(weights, {}).Pieces('|');
    const int w0 = parts.at(0).Int();
    const int w1 = parts.at(1).Int();
    if (q <= w0) return 0;
    return q <= w0 + w1 ? 1 : 2;
}

int FindEquip(int slot, int quality) {
    for (const auto row : DataConfigEquip::Rows())
        if (row[ConfigEquipType::Type].Int() == slot && row[ConfigEquipType::Quality].Int() == quality)
            return row.Number();
    return 0;
}

// At level 12 the band is 2, so an hour buys 6000 gold and 6 diamonds; two hours give 12000 and
// 12, and the caps are 48000 and 48. The caps equal eight hours at the hourly rates, so changing a
// rate means changing its cap too.
OnlineTreasure OnlineTreasureFor(int seconds, int level) {
    OnlineTreasure pay;
    const int band = level / 5;
    pay.goldCap = level * 4000.0;
    pay.diamondCap = band * 16 + 16;
    if (seconds >= kTreasureCapSeconds) {
        pay.gold = pay.goldCap;
        pay.diamonds = pay.diamondCap;
        return pay;
    }
    const float hours = static_cast<float>(seconds) / kSecondsPerHour;
    pay.gold = static_cast<double>(hours * static_cast<float>(level * 500));
    // The cast drops fractions: five minutes at level 12 is half a diamond and pays 0.
    pay.diamonds = static_cast<int>(hours * static_cast<float>(band * 2 + 2));
    return pay;
}

// Seven claims with today's among them still show week 0; the next day, before claiming, they show
// week 1 from row 8. From 21 unclaimed-today claims on, the first row stays 22 while the week
// keeps rising.
SigninWeek SigninWeekOf(int claimed, bool claimedToday) {
    SigninWeek week;
    week.week = claimed / 7;
    // The week just completed stays on show for the rest of its last day.
    if (claimed % 7 == 0 && claimedToday && week.week > 0) --week.week;
    week.firstRow = 1 + 7 * std::min(week.week, 3);
    return week;
}

std::vector<std::string> SplitCodes(const std::string& text) {
    std::vector<std::string> codes;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) codes.push_back(std::move(line));
        // For a last line without a newline, end is the text size, so start passes it and the loop
        // stops.
        start = end + 1;
    }
    return codes;
}

std::string TimeToMidnight() {
    const CalendarTime now = UserData::Instance().GetDateTime();
    // Ranges from 86400 at midnight itself, shown as 24:00:00, down to 1 second.
    const int left = kDaySeconds - (now.hour * kSecondsPerHour + now.minute * 60 + now.second);
    return fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour, left % kSecondsPerHour / 60, left % 60);
}

// The day text in the key gives a new day a fresh counter without any reset.
std::string TodayKey(const std::string& stem) {
    return stem + "_" + UserData::Instance().GetDay();
}

} // namespace game
