/*
 * Holds the shared steps for closing windows, tying a window to an advert, showing tips and
 * filling reward pictures. The advert helper listens on the shown-advert event and closes through
 * the same guarded close as other callers.
 */
#include "economy/EconomyUi.h"

#include "data/tables/Tables.h"
#include "lobby/GameEntry.h"
#include "lobby/LevelScene.h"
#include "services/ADManager.h"

namespace game {

// The pointer is compared with the open windows before it is dereferenced; null is accepted.
void CloseIfOpen(UIWindowBase* window) {
    if (!window) return;
    const auto open = UIManager::OpenWindows();
    if (std::ranges::find(open, window) != open.end()) UIManager::CloseUIWindow(*window);
}

void ShowAdvertThenClose(UIWindowBase& window, ADType type) {
    // Drops the window's earlier listener, so pressing the button again does not stack a second
    // one.
    AdvertPayouts::shown.Remove(&window);
    AdvertPayouts::shown.Add(&window, [&window, type](ADType showing) {
        if (showing != type) return;
        // One showing is enough; the listener leaves before the window closes.
        AdvertPayouts::shown.Remove(&window);
        CloseIfOpen(&window);
    });
    // A reward paid inside the request has left the service free.
    if (ADManager::Get().ShowRewardVideoAD(type) && ADManager::Get().adType == ADType::None) CloseIfOpen(&window);
}

void ShowLobbyTip(const std::string& tip) {
    if (LevelScene* lobby = LevelScene::Instance())
        lobby->ShowTopTip(tip);
    else
        UIManager::OpenTip(tip);
}

void RewardItems::SetDebrisIcon(CharacterProfession hero) const {
    heroDebrisImg->LoadPicture(GameEntry::DebrisIconPath(hero));
}

std::string RewardItems::ShowEquip(int itemID) const {
    const auto row = DataConfigEquip::Row(itemID);
    equioIconImg->LoadPicture("Equip/" + row[ConfigEquipType::IconID].Text());
    equipBgImg->LoadPicture("LevelScene/equip_quality_" + row[ConfigEquipType::Quality].Text());
    return row[ConfigEquipType::Item].Text();
}

} // namespace game
