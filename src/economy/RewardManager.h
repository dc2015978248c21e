#pragma once

// What a watched advert pays, and the paid openings that share those payouts: chests, diamonds, gold, hero shards,
// stamina, the doubled offline gold and the sign-in. An advert-paid shop item leaves its name in
// `GameData::ADChestName`; the advert's payout restarts that item's cooldown and counts the day's use.

#include "core/Game.h"
#include "core/Singleton.h"
#include "data/Enums.h"
#include "engine/scene/Component.h"

#include <string>

namespace game {

class RewardManager : public Component {
public:
    static inline Ref<RewardManager> Instance;
    /// Makes the persistent object.
    static void Init();
    /// Lets the advert service pay through the handlers below.
    static void ConnectPayouts();
    /// The instance, made when there is none yet.
    static RewardManager& Get();

    /// Free, diamond and daily-task openings; the advert payouts end the pending shop item as well.
    void Chest1Reward();
    void Chest2Reward();
    void Chest3Reward();
    void ADDiamond();
    void VideoBuyGold();
    void ADDebris();
    void ADLife();
    void ADOfflineGold();
    /// Pays today's sign-in card `num` times over; nothing when today is already signed in.
    void ADSigninDay(int num);
    /// Restarts the named item's cooldown and counts its use today; then nothing is pending.
    void ADRewardEnd(const std::string& chestName);
    void ADSoliderFreeGold();

    // Breakthrough skips, beside the soldier and hero gates.
    void UnLockSoldier1() { SoldierCountDown(CharacterProfession::Warrior); }
    void UnLockSoldier2() { SoldierCountDown(CharacterProfession::Archer); }
    void UnLockSoldier3() { SoldierCountDown(CharacterProfession::Knight); }
    void UnLockSoldier4() { SoldierCountDown(CharacterProfession::Mage); }
    void UnLockSoldier5() { SoldierCountDown(CharacterProfession::Giant); }
    /// Skips the gate of the hero chosen for battle.
    void UnLockHero();
    /// Ends the kind's gate, shows the breakthrough and reports it.
    void SoldierCountDown(CharacterProfession kind);
    /// Lets the advert service pay the breakthrough skips.
    static void ConnectGates();

private:
    /// The pending item of an advert of this kind; the mystery chest's lobby button leaves none, but is that chest.
    static std::string PendingItem(const char* fallback);
};

/// Claimed flags of the tier milestones.
class RewardData : public Singleton<RewardData> {
public:
    static constexpr const char* kRecord = "Reward";

    void SetReward(int index);
    bool GetReward(int index) const;
    int GetNowRewardLevel() const;
    void AddNowRewardLevel();
    void SetLevelReward();
    bool GetLevelReward() const;
};

} // namespace game
