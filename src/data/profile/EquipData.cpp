/*
 * Keeps the backpack and the six slots in the equipment record and computes what items add to the
 * hero. Each change reads the whole inventory, edits that copy and saves it back through
 * `SetEquip`; signals follow the save, so that receivers read the new state. Wearing is stored
 * twice, as the item's `state` and as the id in its slot, and `WearEquip` and `TakeOffEquip`
 * update both. Add-ons are computed from the table and the number of copies, and the hero totals
 * sum them over the slots.
 */
#include "data/profile/EquipData.h"

#include "core/OrderedMap.h"
#include "data/profile/ProfileEvents.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "data/tables/Tables.h"

namespace game {

using namespace profile;

namespace {

using Column = ConfigEquipType;
using StoredInventory = OrderedMap<int, OrderedMap<std::string, int>>;

constexpr const char* kInventoryKey = "UserEquip";

std::string SlotKey(int slot) {
    return "UserEquip_" + std::to_string(slot);
}

int SlotOf(int id) {
    return DataConfigEquip::Row(id)[Column::Type].Int();
}

/// An item that the table does not know ranks below all others.
int QualityOf(const EquipEntry& entry) {
    return DataConfigEquip::HasRow(entry.id) ? DataConfigEquip::Row(entry.id)[Column::Quality].Int() : -1;
}

/// In backpack order. Unknown items are included, so that saving a change does not lose them.
Inventory ReadInventory() {
    Inventory inventory;
    for (auto& [id, fields] : RecordManager::GetTRecord(kEquipRecord, kInventoryKey, StoredInventory{}))
        inventory.push_back({id, fields["num"], fields["state"], fields["reserved"]});
    // `AddCopies` appends new items at the end, so the sort has to be stable to leave the newest
    // one last within its quality.
    std::ranges::stable_sort(inventory, std::greater{}, QualityOf);
    return inventory;
}

// The pointer leads into the vector and may dangle once `AddCopies` appends an item. `UpStage`
// holds just a flag across such calls.
EquipEntry* Find(Inventory& inventory, int id) {
    const auto entry = std::ranges::find(inventory, id, &EquipEntry::id);
    return entry == inventory.end() ? nullptr : &*entry;
}

/// Returns whether the item was listed before.
bool AddCopies(Inventory& inventory, int id, int num) {
    // A negative `num` takes copies away, as `UpStage` does. The sum stops at the ends of the
    // `int` range instead of wrapping.
    EquipEntry* entry = Find(inventory, id);
    if (entry)
        entry->num = Sum(entry->num, num);
    else
        inventory.push_back({.id = id, .num = num});
    return entry != nullptr;
}

// An item that is not listed is passed over, so `WearEquip` may hand in `kEmpty` when the slot was
// free.
void SetState(Inventory& inventory, int id, int state) {
    if (EquipEntry* entry = Find(inventory, id)) entry->state = state;
}

// The first copy gives the base and each further one adds a share of it: base 0.1, growth 0.5 and
// 3 copies make 0.1 + 0.1 * 0.5 * 2 = 0.2.
float AddOnOf(int id, int copies, Column baseColumn, Column growthColumn) {
    const auto row = DataConfigEquip::Row(id);
    const float base = row[baseColumn].Float();
    return base + base * row[growthColumn].Float() * (static_cast<float>(copies) - 1);
}

/// The fighting power that each of an item's add-ons gives the selected hero.
struct PowerTerms {
    float attack, life, recovery, attackSpeed;
};

// The attack, life and recovery terms repeat the bonus parts of `FightingPower`, so their factors
// must change together with it. An attack add-on of 0.1 for a hero with 200 damage and 2 seconds
// between attacks is worth 0.1 * 200 / 2 * 10 * 0.25 = 25.
PowerTerms PowerOf(const EquipData& equipment, int id, int copies) {
    const UserData& user = UserData::Instance();
    const CharacterProfession kind = user.GetSelectHero();
    const UnitInfo hero = UnitAtLevel(kind, user.GetSoldierLevel(kind));
    return {.attack = equipment.GetEquipAddAttack(id, copies) * hero.Damage / hero.AttackSpeed * 10 * 0.25f,
            .life = equipment.GetEquipAddLife(id, copies) * hero.Life * 0.25f,
            .recovery = equipment.GetEquipAddRecovery(id, copies) * hero.Life * 0.25f * 10,
            .attackSpeed = equipment.GetEquipAddAttackSpeed(id, copies) * hero.Life * 0.25f};
}

} // namespace

Inventory EquipData::GetBackpackEquip() const {
    Inventory inventory = ReadInventory();
    // Unknown items vanish from this copy alone. Passing the result to `SetEquip` would drop them
    // from the record too, which is why the methods that save start from `ReadInventory`.
    std::erase_if(inventory, [](const EquipEntry& entry) { return !DataConfigEquip::HasRow(entry.id); });
    return inventory;
}

EquipEntry EquipData::GetEquipInfo(int equipID) const {
    Inventory inventory = GetBackpackEquip();
    const EquipEntry* entry = Find(inventory, equipID);
    return entry ? *entry : EquipEntry{.id = equipID};
}

// Replaces the stored inventory as a whole: an item absent from the argument is no longer owned.
// No signal is raised here; that is left to the callers.
void EquipData::SetEquip(const Inventory& inventory) {
    StoredInventory stored;
    for (const EquipEntry& entry : inventory)
        stored[entry.id] = {{"num", entry.num}, {"state", entry.state}, {"reserved", entry.reserved}};
    RecordManager::SaveRecord(kEquipRecord, kInventoryKey, stored);
}

void EquipData::AddEquip(int id, int num, OutputWay way) {
    // Read first, so that an unknown item fails before anything is saved.
    const std::string name = DataConfigEquip::Row(id)[Column::Item].Text();
    Inventory inventory = ReadInventory();
    AddCopies(inventory, id, num);
    SetEquip(inventory);
    ProfileEvents::equipChanged();
    ProfileEvents::proplog(EPropstate::get, id, num);
    ProfileEvents::obtainItems(name, num, way);
}

// With 5 copies and `num` 3 the item falls to 2 and the next one gains a copy. Both changes go
// into one save, so the stored inventory never shows half a merge.
void EquipData::UpStage(int id, int num, int nextStageID) {
    Inventory inventory = ReadInventory();
    const bool hadItem = Find(inventory, id) != nullptr;
    if (hadItem) AddCopies(inventory, id, -num);
    const bool hadNext = AddCopies(inventory, nextStageID, 1);
    // The log lines quote the new counts, so they follow the save.
    SetEquip(inventory);
    if (hadItem) ProfileEvents::proplog(EPropstate::propupdel, id, num);
    if (hadNext) ProfileEvents::proplog(EPropstate::get, nextStageID, 1);
    ProfileEvents::equipChanged();
}

void EquipData::WearEquip(int id) {
    const int slot = SlotOf(id);
    Inventory inventory = ReadInventory();
    // The old item is released before the new one is marked, so wearing the same item again still
    // ends as worn. It has to be looked up before `SetPosEquip` overwrites the slot.
    SetState(inventory, GetPosEquip(slot), EquipEntry::kSpare);
    SetState(inventory, id, EquipEntry::kWorn);
    SetEquip(inventory);
    SetPosEquip(slot, id);
    ProfileEvents::proplog(EPropstate::wear, id, 1);
}

// Meant for the item being worn: the slot is emptied without comparing its content with `id`.
void EquipData::TakeOffEquip(int id) {
    const int slot = SlotOf(id);
    Inventory inventory = ReadInventory();
    SetState(inventory, id, EquipEntry::kSpare);
    SetEquip(inventory);
    SetPosEquip(slot, kEmpty);
}

int EquipData::GetPosEquip(int pos) const {
    const std::string key = SlotKey(pos);
    const int id = RecordManager::GetIntRecord(kEquipRecord, key, kEmpty);
    if (id == kEmpty) return kEmpty;
    // Only an item of the table is ever worn.
    if (!DataConfigEquip::HasRow(id)) {
        RecordManager::KeepOutOfRange(kEquipRecord, key);
        return kEmpty;
    }
    // A worn item is one that is held; after damage to the backpack's record its slot reads empty.
    Inventory inventory = ReadInventory();
    // Being listed is enough, so an item with 0 copies left still occupies its slot.
    return Find(inventory, id) ? id : kEmpty;
}

// Writes the slot alone; the item's `state` has to be changed along with it.
void EquipData::SetPosEquip(int pos, int id) {
    RecordManager::SaveRecord(kEquipRecord, SlotKey(pos), id);
}

float EquipData::GetEquipAddLife(int equipID, int num) const {
    return AddOnOf(equipID, num, Column::Life, Column::LifeUp);
}

float EquipData::GetEquipAddAttack(int equipID, int num) const {
    return AddOnOf(equipID, num, Column::Attack, Column::AttackUp);
}

float EquipData::GetEquipAddAttackSpeed(int equipID, int num) const {
    return AddOnOf(equipID, num, Column::Speed, Column::SpeedUp);
}

float EquipData::GetEquipAddRecovery(int equipID, int num) const {
    return AddOnOf(equipID, num, Column::Recovery, Column::ReceveryUp);
}

float EquipData::GetEquipAddDeDamage(int equipID, int num) const {
    return AddOnOf(equipID, num, Column::Damage, Column::DamageUp);
}

float EquipData::GetHeroEquipAddLife() const {
    return WornSum(&EquipData::GetEquipAddLife);
}

float EquipData::GetHeroEquipAddAttack() const {
    return WornSum(&EquipData::GetEquipAddAttack);
}

float EquipData::GetHeroEquipAddAttackSpeed() const {
    return WornSum(&EquipData::GetEquipAddAttackSpeed);
}

float EquipData::GetHeroEquipAddRecovery() const {
    return WornSum(&EquipData::GetEquipAddRecovery);
}

float EquipData::GetHeroEquipAddDeDamage() const {
    return WornSum(&EquipData::GetEquipAddDeDamage);
}

// The inventory supplies the number of copies for each add-on. An empty slot reads `kEmpty`, finds
// no entry and adds nothing.
float EquipData::WornSum(AddOn addOn) const {
    Inventory inventory = GetBackpackEquip();
    float sum = 0;
    for (int slot = 1; slot <= kSlots; ++slot)
        if (const EquipEntry* worn = Find(inventory, GetPosEquip(slot))) sum += (this->*addOn)(worn->id, worn->num);
    return sum;
}

// Counts all four terms whatever the slot, unlike `GetFCByID`.
float EquipData::GetEquipAttackFCByID(int equipID) const {
    const PowerTerms power = PowerOf(*this, equipID, GetEquipInfo(equipID).num);
    return power.attack + power.life + power.recovery + power.attackSpeed;
}

// `num` comes from the caller, so the power can be asked for a number of copies that is not held.
float EquipData::GetFCByID(int equipID, int num) const {
    const PowerTerms power = PowerOf(*this, equipID, num);
    switch (SlotOf(equipID)) {
    case 1:
    case 5: return power.attack;
    case 2:
    case 3:
    case 4: return power.life;
    case 6: return power.recovery;
    default: return 0;
    }
}

} // namespace game
