#pragma once

// The player's equipment: what is owned, what the hero wears in its six slots, and what that is worth. An item id is
// a row number of `ConfigEquip`. The inventory lives only in its record, and queries return copies.

#include "core/Singleton.h"
#include "data/Enums.h"

#include <vector>

namespace game {

struct EquipEntry {
    static constexpr int kWorn = 1;
    static constexpr int kSpare = -1;

    int id = 0;
    /// Copies held. An item stays listed at 0.
    int num = 0;
    int state = kSpare;
    int reserved = 0;

    bool IsWorn() const { return state == kWorn; }
    bool operator==(const EquipEntry&) const = default;
};

using Inventory = std::vector<EquipEntry>;

class EquipData : public Singleton<EquipData> {
public:
    /// Slots are numbered from 1.
    static constexpr int kSlots = 6;
    static constexpr int kEmpty = -1;

    /// Best quality first; items of one quality in the order they were acquired.
    Inventory GetBackpackEquip() const;
    /// An item that was never owned has no copies.
    EquipEntry GetEquipInfo(int equipID) const;
    void SetEquip(const Inventory& inventory);
    void AddEquip(int id, int num, OutputWay way);
    /// Merges `num` copies into one of the next item.
    void UpStage(int id, int num, int nextStageID);
    void WearEquip(int id);
    void TakeOffEquip(int id);
    int GetPosEquip(int pos) const;
    void SetPosEquip(int pos, int id);

    // What one item adds when `num` copies are held, as a fraction.
    float GetEquipAddLife(int equipID, int num) const;
    float GetEquipAddAttack(int equipID, int num) const;
    float GetEquipAddAttackSpeed(int equipID, int num) const;
    float GetEquipAddRecovery(int equipID, int num) const;
    float GetEquipAddDeDamage(int equipID, int num) const;

    // The same, summed over the worn items.
    float GetHeroEquipAddLife() const;
    float GetHeroEquipAddAttack() const;
    float GetHeroEquipAddAttackSpeed() const;
    float GetHeroEquipAddRecovery() const;
    float GetHeroEquipAddDeDamage() const;

    /// The power that an owned item, with its held copies, gives the selected hero.
    float GetEquipAttackFCByID(int equipID) const;
    /// The power of the one statistic that belongs to the item's slot.
    float GetFCByID(int equipID, int num) const;

private:
    using AddOn = float (EquipData::*)(int, int) const;
    float WornSum(AddOn addOn) const;
};

} // namespace game
