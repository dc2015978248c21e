#pragma once

// The money and items that moved while a test watched, as the profile announces them: each with its way and amount.
// A payout's test states what its way must have paid, and the balance after the claim.

#include "data/Enums.h"

#include <string>
#include <vector>

namespace game::kit {

enum class Money { Gold, Diamonds };

class MoneyLog {
public:
    MoneyLog();
    ~MoneyLog();
    MoneyLog(const MoneyLog&) = delete;
    MoneyLog& operator=(const MoneyLog&) = delete;

    /// What was paid by `way`, in sum. The lobby's fly-in credits its pieces under `Default`, so a way of its own
    /// counts each payout once.
    long long Paid(OutputWay way, Money money) const;
    long long Spent(ConsumeWay way, Money money) const;
    /// Items (shards, equipment) given by `way` or taken for `way`, in sum.
    long long Given(OutputWay way) const;
    long long Taken(ConsumeWay way) const;
    /// The ways that paid anything but `Default`, in order, for a test that allows no other.
    std::vector<OutputWay> PayingWays() const;
    void Clear();

private:
    struct Entry {
        int way;
        long long amount;
        std::string what;
    };
    std::vector<Entry> m_gains, m_costs, m_items, m_itemCosts;
};

} // namespace game::kit
