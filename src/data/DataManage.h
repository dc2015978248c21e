#pragma once

// Carries values from a match to the lobby and between the parts of a match. Nothing here is stored.

#include "core/Singleton.h"

#include <string>
#include <vector>

namespace game {

class DataManage : public Singleton<DataManage> {
public:
    static constexpr int GribHeight = 9;

    /// Whether tables come from loose files. They never do: every platform loads them as resources.
    static bool GetIsLocalData() { return false; }

    /// A random name for a computer player.
    std::string GetRandmoName() const;

    bool isGameOver = false;
    /// The player's place in a lost match, counted from 0.
    int iRanking = 1;
    /// The lobby shows `addGoldNum` flying in when it next opens; the gold is saved already.
    bool changeLevelSceneAddGold = false;
    double addGoldNum = 0;
    /// Saves a claimed result's gold at once, in place of what the result owed, and leaves it to the lobby to show.
    void HandOffGold(double gold);
    /// The lobby opens on its soldiers page.
    bool AddSoldier = false;
    /// The lobby opens on its heroes page.
    bool AddHero = false;
    /// The computer players of the current match, in joining order.
    std::vector<std::string> userName;
};

} // namespace game
