/*
 * Listens to the four profile events for money and items and writes each into its own list as way,
 * amount and name. The queries then sum a list by way, and for money also by the label that the
 * event carried.
 */
#include "kit/Money.h"

#include "data/profile/ProfileEvents.h"

#include <algorithm>
#include <numeric>

namespace game::kit {
namespace {

const char* Label(Money money) {
    // Must match the label in the events letter for letter, or the sums come out as zero without
    // any error.
    return money == Money::Gold ? "金币" : "钻石";
}

} // namespace

MoneyLog::MoneyLog() {
    // The handlers hold this pointer and are registered under it, so the destructor has to remove
    // all four, and a log cannot be copied.
    ProfileEvents::obtainMoney.Add(this, [this](OutputWay way, int amount, const std::string& label) {
        m_gains.push_back({static_cast<int>(way), amount, label});
    });
    ProfileEvents::costMoney.Add(this, [this](ConsumeWay way, int amount, const std::string& label) {
        m_costs.push_back({static_cast<int>(way), amount, label});
    });
    ProfileEvents::obtainItems.Add(this, [this](const std::string& name, int amount, OutputWay way) {
        m_items.push_back({static_cast<int>(way), amount, name});
    });
    ProfileEvents::costItems.Add(this, [this](const std::string& name, int amount, ConsumeWay way) {
        m_itemCosts.push_back({static_cast<int>(way), amount, name});
    });
}

MoneyLog::~MoneyLog() {
    ProfileEvents::obtainMoney.Remove(this);
    ProfileEvents::costMoney.Remove(this);
    ProfileEvents::obtainItems.Remove(this);
    ProfileEvents::costItems.Remove(this);
}

namespace {

template <class Entries>
long long Sum(const Entries& entries, int way, const char* what) {
    // A null name lets every entry of the way count; it is tested first, so the comparison never
    // sees it. The 0LL start keeps the sum in long long.
    return std::accumulate(entries.begin(), entries.end(), 0LL, [&](long long sum, const auto& entry) {
        return entry.way == way && (!what || entry.what == what) ? sum + entry.amount : sum;
    });
}

} // namespace

long long MoneyLog::Paid(OutputWay way, Money money) const {
    return Sum(m_gains, static_cast<int>(way), Label(money));
}

long long MoneyLog::Spent(ConsumeWay way, Money money) const {
    return Sum(m_costs, static_cast<int>(way), Label(money));
}

long long MoneyLog::Given(OutputWay way) const {
    return Sum(m_items, static_cast<int>(way), nullptr);
}

long long MoneyLog::Taken(ConsumeWay way) const {
    return Sum(m_itemCosts, static_cast<int>(way), nullptr);
}

std::vector<OutputWay> MoneyLog::PayingWays() const {
    std::vector<OutputWay> ways;
    // A way that paid twice is listed twice, and gains of items are not looked at.
    for (const Entry& gain : m_gains)
        if (gain.way != static_cast<int>(OutputWay::Default)) ways.push_back(static_cast<OutputWay>(gain.way));
    return ways;
}

void MoneyLog::Clear() {
    m_gains.clear();
    m_costs.clear();
    m_items.clear();
    m_itemCosts.clear();
}

} // namespace game::kit
