#pragma once

// Chests, the shop, daily tasks, sign-in, activities, timed rewards, gift codes and tier rewards.

namespace game {

/// Makes their components known to markup and connects the advert payouts that they own.
void RegisterEconomyComponents();

/// Makes the payout service; the first scene must be loaded.
void StartEconomy();

} // namespace game
