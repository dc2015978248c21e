/*
 * Draws names from a table and passes match gold on to the lobby.
 */
#include "data/DataManage.h"

#include "data/profile/UserData.h"
#include "data/tables/Tables.h"
#include "engine/base/Random.h"

namespace game {

std::string DataManage::GetRandmoName() const {
    // The draw starts at 1, so row 0 is left out.
    const int number = engine::Random::Range(1, DataConfigName::RowCount() - 1);
    return DataConfigName::Row(number)[ConfigNameType::Name1].Text();
}

void DataManage::HandOffGold(double gold) {
    UserData::Instance().PayMatchGold(gold);
    changeLevelSceneAddGold = true;
    addGoldNum = gold;
}

} // namespace game
