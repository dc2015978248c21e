#pragma once

// The fixed labels that analytics events carry for advert positions, gains and spendings.

#include "data/Enums.h"
#include "services/ADType.h"

#include <optional>
#include <string>

namespace game {

struct Labels {
    std::string first, second;
};

/// "ad_position_type" and "ad_position"; nothing for the types that send no click event.
std::optional<Labels> AdClickLabels(ADType type);
/// "method" and "method_type" of "get_coins" and of "get_items".
Labels CoinGainLabels(OutputWay way);
Labels ItemGainLabels(OutputWay way);
/// "method" and "method_type" of "cost_coins".
Labels CoinCostLabels(ConsumeWay way);

} // namespace game
