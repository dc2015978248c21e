/*
 * Checks how equipment is stored, listed, worn and merged, and what it adds to a hero's power. The
 * tests act on the shared EquipData instance and then compare the listed backpack, the slots and
 * the raw stored text. A worn item is noted twice, as the state of its entry and as the content of
 * a slot, so several tests look at both.
 */
#include "data/profile/EquipData.h"

#include "core/persistence/RecordManager.h"
#include "data/EditTable.h"
#include "data/profile/UserData.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Equipment : testing::Test {
    void Add(int id, int copies = 1) { equipment.AddEquip(id, copies, OutputWay::Default); }
    static std::string Stored() { return RecordManager::GetStringRecord("Equipment", "UserEquip", ""); }

    EquipData& equipment = EquipData::Instance();
};

TEST_F(Equipment, IsStoredInInsertionOrderAndListedByQuality) {
    Add(3);
    Add(12, 2);
    // Sorted as text, "12" would come before "3", so this also shows that the string keys are not
    // reordered.
    EXPECT_EQ(Stored(), R"({"3":{"num":1,"state":-1,"reserved":0},"12":{"num":2,"state":-1,"reserved":0}})");
    for (const int id : {13, 1, 4}) Add(id);
    std::vector<int> order;
    for (const EquipEntry& entry : equipment.GetBackpackEquip()) order.push_back(entry.id);
    EXPECT_THAT(order, ElementsAre(12, 4, 3, 13, 1));
}

TEST_F(Equipment, WearingMergingAndTakingOff) {
    Add(1);
    equipment.WearEquip(1);
    Add(1, 2);
    EXPECT_EQ(equipment.GetEquipInfo(1), (EquipEntry{1, 3, 1}));
    // Uses up three copies of item 1 for one of item 2. The entry of item 1 stays listed with 0
    // copies.
    equipment.UpStage(1, 3, 2);
    equipment.WearEquip(2);
    EXPECT_THAT(equipment.GetBackpackEquip(), ElementsAre(EquipEntry{2, 1, 1}, EquipEntry{1, 0, -1}));
    EXPECT_EQ(equipment.GetPosEquip(1), 2);
    equipment.TakeOffEquip(2);
    EXPECT_EQ(equipment.GetPosEquip(1), -1);
    EXPECT_FALSE(equipment.GetEquipInfo(2).IsWorn());
}

TEST_F(Equipment, RaisesTheHerosPowerAndNobodyElses) {
    // Both cells go into one call because EditTable starts from the shipped file each time, so a
    // second call for this table would undo the first.
    EditTable<DataConfigEquip, ConfigEquipType>("A1",
                                                {{ConfigEquipType::Attack, "0.2"}, {ConfigEquipType::AttackUp, "0.1"}});
    EditTable<DataHeroConfig, HeroConfigType>("A5",
                                              {{HeroConfigType::Damage, "100"}, {HeroConfigType::AttackSpeed, "1"}});
    EXPECT_FLOAT_EQ(equipment.GetEquipAddAttack(1, 0), 0.18f);
    EXPECT_FLOAT_EQ(equipment.GetFCByID(1, 1), 50);
    Add(1, 3);
    equipment.WearEquip(1);
    // The results fit a share of 0.2 * (1 + 0.1 * (copies - 1)): 0.18 for none, 0.2 for one and
    // 0.24 for three. Times 250, the last two give 50 and 60.
    EXPECT_FLOAT_EQ(equipment.GetEquipAttackFCByID(1), 60);
    EXPECT_FLOAT_EQ(UserData::Instance().GetFightingNum(100, 1, 0, 0, false), 250);
    EXPECT_FLOAT_EQ(UserData::Instance().GetFightingNum(100, 1, 0, 0, true), 310);
    // Without the flag no equipment counts, whichever call came before: no sums are kept from the last hero.
    EXPECT_FLOAT_EQ(UserData::Instance().GetFightingNum(100, 1, 0, 0, false), 250);
}

TEST_F(Equipment, UnknownItemsAddNothingAndAreNotLost) {
    equipment.SetEquip({{99, 2, 1}});
    equipment.SetPosEquip(1, 99);
    equipment.SetPosEquip(5, 33);
    EXPECT_EQ(equipment.GetHeroEquipAddAttack(), 0);
    EXPECT_THROW(Add(45), TableError);
    // This gain saves the backpack again, which would drop item 99 if the saved text held only the
    // listed entries.
    Add(1);
    EXPECT_THAT(equipment.GetBackpackEquip(), ElementsAre(EquipEntry{1, 1}));
    EXPECT_THAT(Stored(), HasSubstr(R"("99":{"num":2)"));
}

TEST_F(Equipment, ASlotWhoseItemIsNotHeldReadsEmpty) {
    // As after damage has cost the backpack's record: the slot still names an item that nobody holds.
    Add(2);
    equipment.WearEquip(2);
    equipment.SetEquip({});
    EXPECT_EQ(equipment.GetPosEquip(1), -1);
    EXPECT_EQ(equipment.GetHeroEquipAddLife(), 0);
}

} // namespace
} // namespace game
